#pragma once

// The two moves that change a square besides their own two: castling moves
// the rook, an en-passant capture takes the pawn beside the mover. Move
// execution makes them, and the king-safety test makes them on its copy.

#include "board/ChessBrd.h"

struct CastlingRook {
  char King;
  Square KingFrom;
  Square KingTo;
  Square From;
  Square To;
  char Rook;
};

constexpr CastlingRook kCastlingRooks[] = {
    {'K', E1, G1, H1, F1, 'R'},
    {'K', E1, C1, A1, D1, 'R'},
    {'k', E8, G8, H8, F8, 'r'},
    {'k', E8, C8, A8, D8, 'r'},
};

// The rook that moves with king from -> to, or nullptr when that is no castling.
inline const CastlingRook* CastlingRookFor(char king, Square from, Square to) {
  for (const CastlingRook& castling : kCastlingRooks)
    if (castling.King == king && castling.KingFrom == from && castling.KingTo == to) return &castling;
  return nullptr;
}

// The square of the pawn that pawn, stepping diagonally from -> to onto the
// en-passant square, takes; None when the move takes nothing en passant. The
// taken pawn must stand beside the mover, so a hand-set en-passant square can
// never make a move remove anything else.
inline Square EnPassantVictim(const char* board, char pawn, Square from, Square to, Square enPassant) {
  if (to != enPassant || to == None || TChessBrd::FileOf(from) == TChessBrd::FileOf(to)) return None;
  const bool white = pawn == 'P';
  if (!white && pawn != 'p') return None;
  if (TChessBrd::RankOf(to) != (white ? 6 : 3)) return None;
  const Square victim = TChessBrd::SquareAt(TChessBrd::FileOf(to), white ? 5 : 4);
  return board[victim] == (white ? 'p' : 'P') ? victim : None;
}
