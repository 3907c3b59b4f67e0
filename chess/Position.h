#pragma once

// A position: the placement, the side to move, the castling rights, the
// en-passant square and the half-move clock. The placement is laid out as the
// engine reads it.

#include "chess/Castling.h"
#include "chess/Move.h"
#include "chess/Pieces.h"
#include "chess/Square.h"

#include <string>
#include <string_view>

namespace chess {

struct TPosition {
  // Indexed by Square: '_' in None's cell, so that None reads as no piece,
  // the squares A8..H1, and a closing zero.
  char Board[66];
  bool WhiteToMove = true;
  CastleSet Castling = AllCastling;
  Square EnPassant = None;
  // Half-moves since the last capture or pawn move.
  int HalfMoveClock = 0;

  // The start position.
  TPosition();

  // The 64 letters of A8..H1.
  std::string Placement() const { return std::string(Board + A8, 64); }
  // Character i goes to square i: a character that is no piece letter or
  // blank leaves its square blank and shifts nothing; a zero character ends
  // the text. "init" and "newgame", in any case, give the start placement.
  void SetPlacement(std::string_view text);

  int PieceColor(Square s) const { return chess::PieceColor(OnBoard(s) ? Board[s] : '_'); }

  // Makes a legal move whole, as move execution leaves it, without events or
  // record: a promotion gives the move's piece, or a queen.
  void Play(const TMove& move);
};

// The half-move clock after mover has moved, taking taken (a blank for none):
// a capture or a pawn move starts it again.
constexpr int NextHalfMoveClock(int clock, char mover, char taken) {
  return taken != kBlank || UpperCase(mover) == 'P' ? 0 : clock + 1;
}

}  // namespace chess
