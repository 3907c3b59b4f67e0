#pragma once

// What an engine's "info" line says of its search: the depth reached and the
// score, from the view of the side to move, as UCI words them.

#include <optional>
#include <string_view>

namespace uci {

// "score cp 35" or "score mate -2", from the side to move's view: centipawns,
// or moves until mate, negative when the side to move is mated (0: it is
// mated on the board).
struct TInfoScore {
  bool Mate = false;
  int Value = 0;
  friend bool operator==(const TInfoScore&, const TInfoScore&) = default;
};

struct TInfo {
  std::optional<int> Depth;
  std::optional<TInfoScore> Score;
};

// The depth and exact score of an "info" line; nullopt for any other line. A
// bound ("lowerbound", "upperbound") is no exact score and is left out, as is
// a number that does not read in full.
std::optional<TInfo> InfoOf(std::string_view line);

}  // namespace uci
