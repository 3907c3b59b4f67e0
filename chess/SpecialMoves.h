#pragma once

// What pawn moves do beyond their own two squares: the en-passant capture
// takes the pawn beside the mover, the double step leaves an en-passant
// square, and a pawn on the last rank becomes another piece. Move execution
// makes them, and the king-safety test makes them on its copy.

#include "chess/Pieces.h"
#include "chess/Square.h"

namespace chess {

// The square of the pawn that pawn, stepping diagonally from -> to onto the
// en-passant square, takes; None when the move takes nothing en passant. The
// taken pawn must stand beside the mover, so a hand-set en-passant square can
// never make a move remove anything else.
constexpr Square EnPassantVictim(const char* board, char pawn, Square from, Square to, Square enPassant) {
  if (to != enPassant || to == None || FileOf(from) == FileOf(to)) return None;
  const bool white = pawn == 'P';
  if (!white && pawn != 'p') return None;
  if (RankOf(to) != (white ? 6 : 3)) return None;
  const Square victim = SquareAt(FileOf(to), white ? 5 : 4);
  return board[victim] == (white ? 'p' : 'P') ? victim : None;
}

// The square a pawn passes over with a double step, None for any other move;
// set after every double step, whether or not a pawn could take there.
constexpr Square DoubleStepPassed(char piece, Square from, Square to) {
  const bool doubleStep = (piece == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                          (piece == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  return doubleStep ? static_cast<Square>((from + to) / 2) : None;
}

constexpr bool IsPromotion(char piece, Square to) {
  return (piece == 'P' || piece == 'p') && (RankOf(to) == 8 || RankOf(to) == 1);
}

// The letter a pawn becomes on s: the colour follows from the rank alone
// (rank 8 White, rank 1 Black), and a letter that names no piece a pawn may
// become gives a queen, so that the board never holds a stranger.
constexpr char PromotedLetter(char chosen, Square s) {
  const char upper = IsPromotionLetter(chosen) ? UpperCase(chosen) : 'Q';
  return RankOf(s) == 1 ? LowerCase(upper) : upper;
}

}  // namespace chess
