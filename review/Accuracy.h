#pragma once

// Accuracy, as lichess measures it: of one move from the mover's Win% before
// and after it, and of each side over a game.

#include "review/Score.h"

#include <optional>
#include <vector>

namespace review {

// A move's accuracy in per cent from the mover's Win% before and after it:
// 100 when it lost nothing, else 103.1668100711649 * exp(-0.04354415386753951
// * loss) - 3.166924740191411, plus lichess's bonus of 1 for the analysis'
// uncertainty, held within 0..100.
double MoveAccuracy(double winBefore, double winAfter);

// Each side's accuracy in per cent; none for a side that made no move.
struct TAccuracy {
  std::optional<double> White;
  std::optional<double> Black;
};

// The accuracy of each side over a game, from the evaluation of each position
// (WinPercent of each, the start first, one more than the half-moves), the
// first half-move made by White when whiteFirst. As lichess combines them: the
// mean of two means of the side's MoveAccuracy,
// - weighted by volatility: move i (from 0) weighs the standard deviation of
//   the Win% of the positions i - w + 2 .. i + 1, a window of w = half-moves /
//   10 held within 2..8, the first w positions for the first moves; each
//   weight held within 0.5..12;
// - harmonic, each accuracy taken as at least 1.
// The start position's own evaluation stands where lichess puts its fixed
// first evaluation.
TAccuracy GameAccuracy(const std::vector<TScore>& scores, bool whiteFirst);

}  // namespace review
