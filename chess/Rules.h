#pragma once

// The rules of a position: whether a move is legal, judged square by square
// on demand, without a list of moves, and when two positions are the same for
// the repetition rule. The repetition test needs the game record and is the
// game's (Game.h).

#include "chess/Position.h"

namespace chess {

// The side to move may play the piece on from to to: both squares on the
// board, the mover's own piece on from, no own piece on to, the piece's
// movement rule, and the mover's king not attacked afterwards.
bool IsLegal(const TPosition& position, Square from, Square to);

// Whether king ('K' or 'k') is attacked once the piece on from stands on to,
// the move made in full (the rook of a castling move, the pawn taken en
// passant). A side without a king is never in check.
bool KingAttackedAfter(const TPosition& position, char king, Square from, Square to);

// Whether the first king letter found on board is attacked.
bool KingAttacked(const char* board, char king);

bool HasLegalMove(const TPosition& position);

// The en-passant square when a pawn of the side to move may legally take
// there, else None.
Square EnPassantCapture(const TPosition& position);

// The same position by the rules of chess: the same placement, side to move,
// castling rights that can still be used, and en-passant capture.
bool SameRepetitionPosition(const TPosition& a, const TPosition& b);

}  // namespace chess
