// The game record: every position of the game with the half-move played from
// it, and the operations that show an earlier position or list the moves.

#include "board/ChessBrd.h"

#include <algorithm>
#include <cstdint>

namespace {

// "E2": upper-case file letter and rank digit.
std::string SquareName(Square s) {
  return {static_cast<char>('A' + TChessBrd::FileOf(s) - 1), static_cast<char>('0' + TChessBrd::RankOf(s))};
}

// Positions in game order: (m, White) < (m, Black) < (m + 1, White). Wide
// enough for any move number a caller may ask for.
std::int64_t Ply(int moveNumber, bool whiteToMove) {
  return 2 * std::int64_t{moveNumber} + (whiteToMove ? 0 : 1);
}

}  // namespace

bool TChessBrd::InRecord(int moveNumber, bool whiteToMove) const {
  const std::int64_t ply = Ply(moveNumber, whiteToMove);
  return ply >= Ply(FFirstMove, FFirstWhiteToMove) && ply <= Ply(FLastMove, FLastWhiteToMove);
}

// A fresh record that holds only the shown position, not yet recorded: what
// an earlier game left in the slots is never read again.
void TChessBrd::StartRecord() {
  FFirstMove = FCurrentMove;
  FFirstWhiteToMove = FWhiteToMove;
  OpenRecordEnd();
}

// The shown position and the half-move about to be played from it.
void TChessBrd::RecordHalfMove(Square from, Square to) {
  MoveInfo& slot = Slot(FCurrentMove, FWhiteToMove);
  std::copy(FBoard + A8, FBoard + H1 + 1, slot.Position.begin());
  slot.Castling = FCastlingAllowed;
  slot.EnPassant = FEnPassant;
  slot.FromSquare = from;
  slot.ToSquare = to;
  ++FRecordVersion;
}

// The record ends at the shown position, which is not recorded yet: until it
// is, its slot must not show a position of an abandoned line.
void TChessBrd::OpenRecordEnd() {
  Slot(FCurrentMove, FWhiteToMove).Position = {};
  FLastMove = FCurrentMove;
  FLastWhiteToMove = FWhiteToMove;
  ++FRecordVersion;
}

// The record ends at the shown position, now recorded.
void TChessBrd::CloseRecordEnd() {
  MoveInfo& slot = Slot(FCurrentMove, FWhiteToMove);
  std::copy(FBoard + A8, FBoard + H1 + 1, slot.Position.begin());
  slot.Castling = FCastlingAllowed;
  slot.EnPassant = FEnPassant;
  FLastMove = FCurrentMove;
  FLastWhiteToMove = FWhiteToMove;
  ++FRecordVersion;
}

bool TChessBrd::GotoMove(int moveNumber, bool whiteToMove) {
  StopThinking();
  if (!InRecord(moveNumber, whiteToMove)) return false;
  const MoveInfo& slot = Slot(moveNumber, whiteToMove);
  if (!slot.Written()) return false;

  FCurrentMove = moveNumber;
  FWhiteToMove = whiteToMove;
  const std::string previous = Position();
  std::copy(slot.Position.begin(), slot.Position.end(), FBoard + A8);
  FEnPassant = slot.EnPassant;
  FCastlingAllowed = slot.Castling;
  RedrawChangedSquares(previous);
  return true;
}

bool TChessBrd::UndoMove() {
  return FWhiteToMove ? GotoMove(FCurrentMove - 1, false) : GotoMove(FCurrentMove, true);
}

void TChessBrd::GetMoveList(std::vector<std::string>& list) const {
  for (std::int64_t ply = Ply(FFirstMove, FFirstWhiteToMove); ply < Ply(FLastMove, FLastWhiteToMove); ++ply) {
    const int move = static_cast<int>(ply / 2);
    const bool white = ply % 2 == 0;
    const MoveInfo& slot = Slot(move, white);
    const std::string number = white ? std::to_string(move) + ". " : std::string(14, ' ');
    list.push_back(number + SquareName(slot.FromSquare) + "-" + SquareName(slot.ToSquare));
  }
}
