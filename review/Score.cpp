// Evaluations: the curve, the text forms and their reading.

#include "review/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace review {

namespace {

bool AllDigits(std::string_view text) {
  // Empty text is refused, so "#" or "#-" alone reads as nothing.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A leading sign taken off text: whether it was a minus.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  // Only one sign is taken; a second one stays in text for the caller to refuse.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

std::optional<TScore> ReadMate(std::string_view text) {
  const bool blackMates = TakeSign(text);
  int moves = 0;
  // A second sign or a decimal point fails here, so "#--2" and "#2.5" give none.
  if (!AllDigits(text)) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moves);
  // Digits that overflow int make from_chars report an error. Counts above kMaxMateMoves are
  // refused rather than clamped.
  if (error != std::errc() || moves > kMaxMateMoves) return std::nullopt;
  // A minus means Black mates: "#-2" gives MateIn(2, false).
  return MateIn(moves, !blackMates);
}

std::optional<TScore> ReadPawns(std::string_view text) {
  const bool negative = TakeSign(text);
  // from_chars would accept a minus of its own, so a second sign is refused here, keeping "--1"
  // and "+-1" out.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  double pawns = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), pawns, std::chars_format::fixed);
  // Trailing text such as "0.35x" or "1e3" leaves end short of the text's end. The bound is tested
  // before rounding, so 1000.004 pawns (100000.4 centipawns) is refused.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(pawns) ||
      pawns * 100 > kMaxCentipawns)
    return std::nullopt;
  // 1.125 pawns gives 112.5, which rounds away from zero to 113.
  const int centipawns = static_cast<int>(std::lround(pawns * 100));
  // The sign is applied after rounding, so "-1.125" gives -113, mirroring "1.125".
  return Centipawns(negative ? -centipawns : centipawns);
}

}  // namespace

TScore Flipped(TScore score) {
  switch (score.Kind) {
    case TScore::TKind::WhiteMates:
      // A mate keeps its count; only its winner changes.
      return MateIn(score.Value, false);
    case TScore::TKind::BlackMates:
      return MateIn(score.Value, true);
    default:
      return Centipawns(-score.Value);
  }
}

TScore FromSideToMove(bool mate, int value, bool whiteToMove) {
  // Negative values mean the mover is mated. Flooring at -kMaxMateMoves before std::abs keeps
  // abs(INT_MIN) from being taken. With White to move, mate -3 gives MateIn(3, false), and 0 gives
  // MateIn(0, false), the mover mated on the board.
  const TScore moverView =
      mate ? MateIn(std::abs(std::max(value, -kMaxMateMoves)), value > 0) : Centipawns(value);
  // With Black to move, Flipped swaps the winner, so a mover's mate in 2 becomes MateIn(2, false).
  return whiteToMove ? moverView : Flipped(moverView);
}

// The curve is odd-symmetric: 0 gives 0, and 1000 centipawns gives about 0.95.
double WinningChances(int centipawns) { return 2 / (1 + std::exp(-0.00368208 * centipawns)) - 1; }

double WinPercent(TScore score) {
  // A mate takes the full ceiling, so a White mate reads as about 97.5. Centipawns are clamped, so
  // +3000 reads as +1000.
  const int ceiled = score.Kind == TScore::TKind::WhiteMates ? kWinPercentCeiling
                     : score.Kind == TScore::TKind::BlackMates
                         ? -kWinPercentCeiling
                         : std::clamp(score.Value, -kWinPercentCeiling, kWinPercentCeiling);
  return 50 + 50 * WinningChances(ceiled);
}

std::string ScoreText(TScore score) {
  if (score.IsMate())
    return (score.Kind == TScore::TKind::WhiteMates ? "#" : "#-") + std::to_string(score.Value);
  char text[32];
  const long long magnitude = std::llabs(score.Value);
  // Sign and magnitude are split so that -35 prints "-0.35"; dividing the signed value alone would
  // lose the minus, giving "0.-35".
  const char* sign = score.Value > 0 ? "+" : score.Value < 0 ? "-" : "";
  // The remainder always takes two digits: 205 gives "+2.05".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", sign, magnitude / 100, magnitude % 100);
  return text;
}

std::string EvalArgument(TScore score) {
  const std::string text = ScoreText(score);
  // Only the plus of a positive centipawn score is dropped; mate text never starts with '+'.
  return text.starts_with('+') ? text.substr(1) : text;
}

std::optional<TScore> ReadScore(std::string_view text) {
  // Everything after the first comma must be digits. "0.35,20" reads as 0.35, while "0.35," or
  // "0.35,x" gives none.
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    if (!AllDigits(text.substr(comma + 1))) return std::nullopt;
    text = text.substr(0, comma);
  }
  // Mate text goes to ReadMate without its "#"; everything else is read as pawns.
  if (text.starts_with('#')) return ReadMate(text.substr(1));
  return ReadPawns(text);
}

}  // namespace review
