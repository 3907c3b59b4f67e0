#pragma once

// The limits of a "go" command, and the time a search may take under them.

#include "chess/Move.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace uci {

using Milliseconds = std::chrono::milliseconds;
using Microseconds = std::chrono::microseconds;

struct TGoLimits {
  int Depth = 0;  // 0: not given
  std::optional<std::uint64_t> Nodes;
  std::optional<Milliseconds> MoveTime;
  std::optional<Milliseconds> Time[2];  // the clocks of White and Black
  Milliseconds Increment[2] = {};
  int MovesToGo = 0;  // 0: not given, the rest of the game is on the clock
  bool Infinite = false;
  // Searching on the opponent's time: no move before ponderhit or stop, and
  // the time limits count from ponderhit.
  bool Ponder = false;
  // The root moves to search, as written; every move when empty.
  std::vector<chess::TMove> SearchMoves;
};

// Reads the words after "go". Unknown words and words that should be numbers
// but are not are skipped, as the protocol asks; searchmoves takes the words
// after it while they read as moves. Times are brought within
// LongestTime either way, so that a huge one means a very long time.
TGoLimits ReadGoLimits(std::string_view words);
inline constexpr Milliseconds LongestTime = std::chrono::hours(24 * 365);

// Time allowed for the move, from movetime or the clock; nullopt when no time
// is given. A search stops at the end of an iteration when the next one would
// not finish within it, and cancels the iteration still running, depth 1
// included, when it is spent. The pipe to the GUI and the GUI's own work
// take some of the clock, so the budget never reaches the last ClockReserve of it.
std::optional<Milliseconds> TimeBudget(const TGoLimits& limits, bool whiteToMove);
inline constexpr Milliseconds ClockReserve{50};

// Whether one more iteration, started after `elapsed`, can finish by `target`,
// judged by how much longer the last iteration took than the one before it.
bool NextIterationFits(Microseconds elapsed, Microseconds last, Microseconds previous, Milliseconds target);

}  // namespace uci
