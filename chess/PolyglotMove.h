#pragma once

// Moves as Polyglot books hold them: 16 bits of to-file, to-row, from-file,
// from-row (3 bits each, counted from 0) and the promotion piece (1 knight, 2
// bishop, 3 rook, 4 queen); castling as the king taking its own rook (e1h1,
// e1a1, e8h8, e8a8).

#include "chess/Move.h"
#include "chess/Position.h"

#include <cstdint>
#include <optional>

namespace chess {

// The code of a legal move of the side to move; a promotion without a piece
// gives a queen.
std::uint16_t PolyglotMoveCode(const TPosition& position, const TMove& move);

// The legal move of the side to move that code stands for, castling as the
// king's two-square step; nothing when code names no legal move there: an
// illegal move, a promotion without its piece, a piece given to a move that
// promotes nothing, or bits beyond the format's.
std::optional<TMove> ReadPolyglotMove(const TPosition& position, std::uint16_t code);

}  // namespace chess
