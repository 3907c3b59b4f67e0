// Accuracy: lichess's per-move curve, and its volatility-weighted and
// harmonic means per side.

#include "review/Accuracy.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace review {

namespace {

// The population standard deviation.
double StandardDeviation(std::span<const double> values) {
  double mean = 0;
  for (const double value : values) mean += value;
  mean /= static_cast<double>(values.size());
  double variance = 0;
  for (const double value : values) variance += (value - mean) * (value - mean);
  return std::sqrt(variance / static_cast<double>(values.size()));
}

// One side's two means, gathered move by move.
class TSideMeans {
 public:
  void Add(double accuracy, double weight) {
    FWeighted += accuracy * weight;
    FWeights += weight;
    FReciprocals += 1 / std::max(1.0, accuracy);
    ++FMoves;
  }
  std::optional<double> Accuracy() const {
    if (FMoves == 0) return std::nullopt;
    return (FWeighted / FWeights + FMoves / FReciprocals) / 2;
  }

 private:
  double FWeighted = 0;
  double FWeights = 0;
  double FReciprocals = 0;
  int FMoves = 0;
};

}  // namespace

double MoveAccuracy(double winBefore, double winAfter) {
  if (winAfter >= winBefore) return 100;
  const double curve =
      103.1668100711649 * std::exp(-0.04354415386753951 * (winBefore - winAfter)) - 3.166924740191411;
  return std::clamp(curve + 1, 0.0, 100.0);
}

TAccuracy GameAccuracy(const std::vector<TScore>& scores, bool whiteFirst) {
  if (scores.size() < 2) return {};
  std::vector<double> wins(scores.size());
  std::transform(scores.begin(), scores.end(), wins.begin(), WinPercent);
  const std::size_t moves = wins.size() - 1;
  const std::size_t window = std::clamp<std::size_t>(moves / 10, 2, 8);
  TSideMeans white, black;
  for (std::size_t i = 0; i < moves; ++i) {
    const std::size_t first = i + 2 >= window ? i + 2 - window : 0;
    const double weight = std::clamp(StandardDeviation(std::span(wins).subspan(first, window)), 0.5, 12.0);
    const bool whiteMoved = (i % 2 == 0) == whiteFirst;
    const double before = whiteMoved ? wins[i] : 100 - wins[i];
    const double after = whiteMoved ? wins[i + 1] : 100 - wins[i + 1];
    (whiteMoved ? white : black).Add(MoveAccuracy(before, after), weight);
  }
  return {white.Accuracy(), black.Accuracy()};
}

}  // namespace review
