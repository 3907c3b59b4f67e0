#include "app/TakeBack.h"

#include "board/ChessBrd.h"

#include <vector>

namespace {

bool ComputerPlays(const TChessBrd& board, bool white) {
  return white ? board.ComputerPlaysWhite() : board.ComputerPlaysBlack();
}

}  // namespace

int TakeBackPlayersMove(TChessBrd& board) {
  const chess::TGame& game = board.Game();
  std::vector<chess::TMove> moves = game.RecordedMoves();
  // The side to move at the record's end made the reply when the computer
  // plays it; otherwise the player's own move is the last.
  const bool endWhiteToMove = game.LastPosition().WhiteToMove;
  const int halfMoves = ComputerPlays(board, endWhiteToMove) ? 1 : 2;
  if (int(moves.size()) < halfMoves) return 0;
  moves.resize(moves.size() - halfMoves);

  chess::TGame kept;
  kept.SetUp(game.FirstPosition(), game.FirstMoveNumber());
  for (const chess::TMove& move : moves) kept.ExecuteMove(move);
  board.SetGame(kept);  // the board's promotion piece stays
  return halfMoves;
}
