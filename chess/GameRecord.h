#pragma once

// The game record: every position of the game with the half-move played from
// it, in slots of move number 1..256, White then Black.

#include "chess/Castling.h"
#include "chess/Position.h"
#include "chess/Square.h"

#include <array>
#include <cstdint>

namespace chess {

// One slot of the game record: a position and the half-move played from it.
struct MoveInfo {
  std::array<char, 64> Position{};  // all zero until first written: the empty text
  CastleSet Castling = 0;
  Square FromSquare = None;
  Square ToSquare = None;
  Square EnPassant = None;
  int HalfMoveClock = 0;
  bool Written() const { return Position[0] != 0; }
};

// Positions are named by (move number, side to move) and follow each other as
// (m, White), (m, Black), (m + 1, White). The record runs from its first
// position to its end, the position after the latest half-move; every slot
// before the end holds its position and the half-move played from it.
class TGameRecord {
 public:
  static constexpr int kMoves = 256;
  // The slot of Black's move 256: no move may be played from it.
  static constexpr bool IsLastSlot(int move, bool white) { return !white && move >= kMoves; }

  // A fresh record that holds only (move, white), not yet recorded: what an
  // earlier game left in the slots is never read again.
  void Start(int move, bool white);
  bool Contains(int move, bool white) const;
  // The slot of a position inside the record.
  const MoveInfo& Slot(int move, bool white) const { return FSlots[move - 1][white ? 0 : 1]; }
  // A recorded position as it stood, with its side to move.
  TPosition PositionAt(int move, bool white) const;

  // The position (move, white) and the half-move about to be played from it.
  void RecordHalfMove(int move, bool white, const TPosition& position, Square from, Square to);
  // The record ends at (move, white), not yet recorded: until it is, its slot
  // must not show a position of an abandoned line.
  void OpenEnd(int move, bool white);
  // The record ends at (move, white), now recorded.
  void CloseEnd(int move, bool white, const TPosition& position);

  // Whether the position recorded for (move, white) was recorded at least
  // twice before, the same by the rules of chess (SameRepetitionPosition). A
  // position outside the record, or not yet recorded, repeats nothing.
  bool IsRepeated(int move, bool white) const;

  int FirstMove() const { return FFirstMove; }
  bool FirstWhiteToMove() const { return FFirstWhiteToMove; }
  int LastMove() const { return FLastMove; }
  bool LastWhiteToMove() const { return FLastWhiteToMove; }
  // Half-moves recorded, from the first position to the end.
  int HalfMoves() const;

 private:
  MoveInfo& SlotToWrite(int move, bool white) { return FSlots[move - 1][white ? 0 : 1]; }
  void WritePosition(int move, bool white, const TPosition& position);

  MoveInfo FSlots[kMoves][2];
  int FFirstMove = 1;
  bool FFirstWhiteToMove = true;
  int FLastMove = 1;
  bool FLastWhiteToMove = true;
  // The repetition test's answer for one position and record version: every
  // candidate move of a position asks it again.
  unsigned FVersion = 0;
  struct RepetitionMemo {
    int Move = 0;
    bool WhiteToMove = true;
    unsigned Version = 0;
    bool Repeated = false;
  };
  mutable RepetitionMemo FMemo;
};

// Positions in game order as one number: (m, White) < (m, Black) < (m + 1,
// White). Wide enough for any move number a caller may ask for.
constexpr std::int64_t Ply(int move, bool white) { return 2 * std::int64_t{move} + (white ? 0 : 1); }

}  // namespace chess
