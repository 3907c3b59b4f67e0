#pragma once

// Whether and how a game is over: mate, stalemate, threefold repetition, a
// dead position, the fifty-move rule, the end of the game record, or a side
// out of time.

#include "chess/Position.h"

#include <cstdint>

namespace chess {

enum class GameEnd : std::uint8_t {
  NotOver,
  Checkmate,
  Stalemate,
  ThreefoldRepetition,
  DeadPosition,    // no sequence of legal moves can lead to a mate
  FiftyMoveRule,   // 100 half-moves without a capture or a pawn move
  RecordEnd,       // the game record holds no further move
  WhiteOutOfTime,  // White's clock ran out
  BlackOutOfTime,
};

struct TGameOutcome {
  GameEnd End = GameEnd::NotOver;
  // The winner as PieceColor gives it, 1 White and 0 Black; -1 for no winner.
  // Only a mate has one, and a side out of time against one that can mate.
  int Winner = -1;

  bool Over() const { return End != GameEnd::NotOver; }
  friend bool operator==(const TGameOutcome&, const TGameOutcome&) = default;
};

// Nothing but kings, a king with one bishop or one knight against a bare
// king, or kings with bishops that all stand on squares of one colour.
bool IsDeadPosition(const TPosition& position);

// Whether the side could still mate by some sequence of legal moves, the
// other side's pieces helping: not with a bare king, nor with a knight or
// bishop against a bare king, nor with bishops on one colour against a king
// with at most bishops of that colour.
bool CanMate(const TPosition& position, bool white);

// The side to move in position ran out of time: it loses, or draws when the
// other side cannot mate.
TGameOutcome OutOfTimeOutcome(const TPosition& position);

// The outcome of position, given what only the game record knows: whether it
// is a threefold repetition and whether the record is full. The first that
// holds of mate, stalemate, repetition, dead position, fifty-move rule and
// record's end.
TGameOutcome OutcomeOf(const TPosition& position, bool threefoldRepetition, bool recordFull);

}  // namespace chess
