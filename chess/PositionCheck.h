#pragma once

// The validity check of a position: what a position must hold for a game to
// be played from it. Every reader of a position refuses one that fails it.

#include "chess/Position.h"
#include "chess/Result.h"

namespace chess {

inline constexpr int kMaxPiecesPerSide = 16;
inline constexpr int kMaxPawnsPerSide = 8;

// Refused, with the first fault in words ("Black has no king", "White pawn
// on a1", "the side not to move is in check"), unless each side has exactly
// one king, at most kMaxPiecesPerSide pieces (king and pawns included) and
// at most kMaxPawnsPerSide pawns, no pawn stands on the first or last rank,
// and the side not to move is not in check. The castling rights and the
// en-passant square are not judged.
TResult<void> CheckPosition(const TPosition& position);

}  // namespace chess
