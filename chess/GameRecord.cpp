// The game record's slots and markers.

#include "chess/GameRecord.h"

#include "chess/Game.h"
#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <algorithm>

namespace chess {

// Only the bounds are reset and the slots keep their old contents; OpenEnd clears the first slot
// so it reads as unwritten.
void TGameRecord::Start(int move, bool white) {
  FFirstMove = move;
  FFirstWhiteToMove = white;
  OpenEnd(move, white);
}

bool TGameRecord::Contains(int move, bool white) const {
  // Plies order (m, Black) after (m, White). For example, (5, Black) is ply 11 and lies inside a
  // record from (3, White), ply 6, to (7, White), ply 14.
  const std::int64_t ply = Ply(move, white);
  return ply >= Ply(FFirstMove, FFirstWhiteToMove) && ply <= Ply(FLastMove, FLastWhiteToMove);
}

int TGameRecord::HalfMoves() const {
  // From (1, White), ply 2, to (3, Black), ply 7, gives five half-moves.
  return static_cast<int>(Ply(FLastMove, FLastWhiteToMove) - Ply(FFirstMove, FFirstWhiteToMove));
}

TPosition TGameRecord::PositionAt(int move, bool white) const {
  const MoveInfo& slot = Slot(move, white);
  TPosition position;
  // The slot stores the 64 squares from A8 to H1 in board order. The side to move is not stored;
  // it comes from the slot's own name.
  std::copy(slot.Position.begin(), slot.Position.end(), position.Board + A8);
  position.WhiteToMove = white;
  position.Castling = slot.Castling;
  position.EnPassant = slot.EnPassant;
  position.HalfMoveClock = slot.HalfMoveClock;
  return position;
}

void TGameRecord::WritePosition(int move, bool white, const TPosition& position) {
  MoveInfo& slot = SlotToWrite(move, white);
  std::copy(position.Board + A8, position.Board + H1 + 1, slot.Position.begin());
  slot.Castling = position.Castling;
  slot.EnPassant = position.EnPassant;
  slot.HalfMoveClock = position.HalfMoveClock;
  // Every write changes the version, so an IsRepeated memo made before it is never reused.
  ++FVersion;
}

void TGameRecord::RecordHalfMove(int move, bool white, const TPosition& position, Square from, Square to) {
  WritePosition(move, white, position);
  // The position goes first so the slot reads as written; the squares of the half-move played from
  // it follow.
  MoveInfo& slot = SlotToWrite(move, white);
  slot.FromSquare = from;
  slot.ToSquare = to;
}

void TGameRecord::OpenEnd(int move, bool white) {
  // Zeroing the position makes Written() false, so GotoMove and IsRepeated ignore whatever an
  // abandoned line left in this slot.
  SlotToWrite(move, white).Position = {};
  FLastMove = move;
  FLastWhiteToMove = white;
  ++FVersion;
}

void TGameRecord::CloseEnd(int move, bool white, const TPosition& position) {
  WritePosition(move, white, position);
  FLastMove = move;
  FLastWhiteToMove = white;
  ++FVersion;
}

bool TGameRecord::IsRepeated(int move, bool white) const {
  // The memo holds a single answer; asking about another position, or asking after any write,
  // recomputes it.
  if (FMemo.Move == move && FMemo.WhiteToMove == white && FMemo.Version == FVersion) return FMemo.Repeated;
  int count = 0;
  // A position outside the record, or a slot not yet written such as a freshly opened end, counts
  // nothing.
  if (Contains(move, white) && Slot(move, white).Written()) {
    // Earlier slots are compared first by raw board, which is cheap, and only then by
    // SameRepetitionPosition on full positions.
    const TPosition current = PositionAt(move, white);
    // Only the same side's positions, a full move apart, can be the same.
    for (int m = move - 1; Contains(m, white); --m)
      if (Slot(m, white).Position == Slot(move, white).Position &&
          SameRepetitionPosition(PositionAt(m, white), current))
        ++count;
  }
  // Two earlier matches make this the third occurrence. For example, the same White-to-move
  // position at moves 6, 8 and 10 gives count 2 at move 10, so it is repeated.
  FMemo = {move, white, FVersion, count >= 2};
  return FMemo.Repeated;
}

bool TGame::GotoMove(int moveNumber, bool whiteToMove) {
  // Positions outside the record, and an end still open, are refused, so FPosition never becomes
  // an empty board.
  if (!FRecord.Contains(moveNumber, whiteToMove) || !FRecord.Slot(moveNumber, whiteToMove).Written())
    return false;
  FCurrentMove = moveNumber;
  FPosition = FRecord.PositionAt(moveNumber, whiteToMove);
  return true;
}

bool TGame::UndoMove() {
  // Steps back one half-move: from (m, White) to (m - 1, Black), and from (m, Black) to (m,
  // White). At the record's first position Contains refuses the step.
  return FPosition.WhiteToMove ? GotoMove(FCurrentMove - 1, false) : GotoMove(FCurrentMove, true);
}

namespace {

// The record's positions before the end, in game order.
template <class Visit>
void ForEachHalfMove(const TGameRecord& record, Visit visit) {
  // The end itself is excluded because its slot holds no half-move yet.
  const std::int64_t end = Ply(record.LastMove(), record.LastWhiteToMove());
  // Each ply halves back into a name; for example, ply 7 gives move 3 with Black to move.
  for (std::int64_t ply = Ply(record.FirstMove(), record.FirstWhiteToMove()); ply < end; ++ply)
    visit(static_cast<int>(ply / 2), ply % 2 == 0);
}

std::string UpperCaseName(Square s) {
  std::string name = SquareName(s);
  for (char& c : name) c = UpperCase(c);
  return name;
}

}  // namespace

void TGame::GetMoveList(std::vector<std::string>& list) const {
  ForEachHalfMove(FRecord, [&](int move, bool white) {
    const MoveInfo& slot = FRecord.Slot(move, white);
    // White's half-move carries its number, such as "12. E2-E4"; Black's is padded with 14 spaces
    // instead.
    const std::string number = white ? std::to_string(move) + ". " : std::string(14, ' ');
    list.push_back(number + UpperCaseName(slot.FromSquare) + "-" + UpperCaseName(slot.ToSquare));
  });
}

// The piece a pawn became stands on its square in the next slot.
std::vector<TMove> TGame::RecordedMoves() const {
  std::vector<TMove> moves;
  ForEachHalfMove(FRecord, [&](int move, bool white) {
    const MoveInfo& slot = FRecord.Slot(move, white);
    TMove played{slot.FromSquare, slot.ToSquare, 0};
    // The mover's letter is read from the slot's own board, the position before the half-move.
    if (IsPromotion(slot.Position[played.From - A8], played.To)) {
      // This is the following slot; for the last half-move it is the end, which CloseEnd has
      // written.
      const MoveInfo& next = white ? FRecord.Slot(move, false) : FRecord.Slot(move + 1, true);
      played.Promotion = LowerCase(next.Position[played.To - A8]);
    }
    moves.push_back(played);
  });
  return moves;
}

TPosition TGame::FirstPosition() const {
  // With no half-move recorded, the only slot is the end, which Start leaves unwritten, so the
  // live position is used instead.
  if (FRecord.HalfMoves() == 0) return FPosition;
  return FRecord.PositionAt(FRecord.FirstMove(), FRecord.FirstWhiteToMove());
}

TPosition TGame::LastPosition() const {
  if (FRecord.HalfMoves() == 0) return FPosition;
  return FRecord.PositionAt(FRecord.LastMove(), FRecord.LastWhiteToMove());
}

}  // namespace chess
