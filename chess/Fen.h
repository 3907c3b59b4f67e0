#pragma once

// FEN: the one reader and writer of the text form of a position.

#include "chess/Position.h"
#include "chess/Result.h"

#include <string>
#include <string_view>

namespace chess {

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A position read from a FEN, with the number of its full move.
struct TFen {
  TPosition Position;
  int FullMoveNumber = 1;
};

// The largest half-move clock and full-move number a FEN may give.
inline constexpr int kFenNumberLimit = 9999;

// Reads placement, side to move, castling rights, en-passant square,
// half-move clock (0 when missing) and full-move number (1 when missing or
// 0). A right counts only while its king and rook stand on their start
// squares; an en-passant square counts only when the side not to move can
// just have passed over it with a double step. Refused with what is wrong: a
// malformed text, or a position that fails CheckPosition (PositionCheck.h).
TResult<TFen> ReadFen(std::string_view text);

// Writes only rights whose king and rook are in place and an en-passant
// square only when the side not to move can just have passed over it.
std::string WriteFen(const TPosition& position, int fullMoveNumber);

}  // namespace chess
