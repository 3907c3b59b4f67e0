#pragma once

// FEN: the one reader and writer of the text form of a position.

#include "chess/Position.h"

#include <string>
#include <string_view>

namespace chess {

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads placement, side to move, castling rights and en-passant square, and
// the full-move number (1 when missing); the half-move clock is checked but
// not kept. A right counts only while its king and rook stand on their start
// squares. Returns what is wrong, or the empty text; on failure position and
// fullMoveNumber are unchanged.
std::string ReadFen(std::string_view text, TPosition& position, int& fullMoveNumber);

// Writes only rights whose king and rook are in place and an en-passant
// square only when the side not to move can just have passed over it; the
// half-move clock is 0.
std::string WriteFen(const TPosition& position, int fullMoveNumber);

}  // namespace chess
