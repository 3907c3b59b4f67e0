#pragma once

// The Polyglot key of a position: the 64-bit hash by which Polyglot opening
// books are sorted and searched.

#include "chess/Position.h"

#include <cstdint>

namespace chess {

// The exclusive or of the format's random numbers for each piece on its
// square, each castling right that can still be used (UsableRights), the
// en-passant file when a pawn of the side to move stands beside the pawn that
// has just made a double step (whether or not taking it would be legal), and
// White to move.
std::uint64_t PolyglotKey(const TPosition& position);

}  // namespace chess
