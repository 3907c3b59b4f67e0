// The validity check of a position.

#include "chess/PositionCheck.h"

#include "chess/Rules.h"

#include <string>

namespace chess {

namespace {

std::string SideName(bool white) { return white ? "White" : "Black"; }

// One king, and no more pieces or pawns than a game can give a side.
TResult<void> CheckForce(const char* board, bool white) {
  int kings = 0, pawns = 0, pieces = 0;
  for (int s = A8; s <= H1; ++s) {
    if (PieceColor(board[s]) != int(white)) continue;
    ++pieces;
    kings += UpperCase(board[s]) == 'K';
    pawns += UpperCase(board[s]) == 'P';
  }
  const std::string side = SideName(white);
  if (kings == 0) return TFailure{side + " has no king"};
  if (kings > 1) return TFailure{side + " has " + std::to_string(kings) + " kings"};
  if (pieces > kMaxPiecesPerSide)
    return TFailure{side + " has " + std::to_string(pieces) + " pieces, more than " +
                    std::to_string(kMaxPiecesPerSide)};
  if (pawns > kMaxPawnsPerSide)
    return TFailure{side + " has " + std::to_string(pawns) + " pawns, more than " +
                    std::to_string(kMaxPawnsPerSide)};
  return {};
}

// A pawn can neither stand on its own first rank nor stay on its last.
TResult<void> CheckPawnRanks(const char* board) {
  for (const int rank : {8, 1})
    for (int file = 1; file <= 8; ++file) {
      const Square s = SquareAt(file, rank);
      if (UpperCase(board[s]) == 'P')
        return TFailure{SideName(board[s] == 'P') + " pawn on " + SquareName(s)};
    }
  return {};
}

}  // namespace

TResult<void> CheckPosition(const TPosition& position) {
  const char* board = position.Board;
  for (const bool white : {true, false})
    if (TResult<void> force = CheckForce(board, white); !force) return force;
  if (TResult<void> ranks = CheckPawnRanks(board); !ranks) return ranks;
  if (KingAttacked(board, position.WhiteToMove ? 'k' : 'K'))
    return TFailure{"the side not to move is in check"};
  return {};
}

}  // namespace chess
