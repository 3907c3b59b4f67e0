// Whether and how a game is over.

#include "chess/GameEnd.h"

#include "chess/Game.h"
#include "chess/Rules.h"

namespace chess {

namespace {

constexpr int kFiftyMoveHalfMoves = 100;

int SquareColor(Square s) { return (FileOf(s) + RankOf(s)) % 2; }

}  // namespace

bool IsDeadPosition(const TPosition& position) {
  int pieces = 0, bishops = 0, knights = 0;
  bool bishopColorSeen[2] = {false, false};
  for (int s = A8; s <= H1; ++s) {
    const char upper = UpperCase(position.Board[s]);
    if (upper == kBlank || upper == 'K') continue;
    ++pieces;
    if (upper == 'N') ++knights;
    if (upper == 'B') {
      ++bishops;
      bishopColorSeen[SquareColor(static_cast<Square>(s))] = true;
    }
  }
  if (pieces == 0) return true;
  if (pieces == 1) return bishops == 1 || knights == 1;
  return bishops == pieces && !(bishopColorSeen[0] && bishopColorSeen[1]);
}

TGameOutcome OutcomeOf(const TPosition& position, bool threefoldRepetition, bool recordFull) {
  if (!HasLegalMove(position)) {
    if (KingAttacked(position.Board, position.WhiteToMove ? 'K' : 'k'))
      return {GameEnd::Checkmate, position.WhiteToMove ? 0 : 1};
    return {GameEnd::Stalemate};
  }
  if (threefoldRepetition) return {GameEnd::ThreefoldRepetition};
  if (IsDeadPosition(position)) return {GameEnd::DeadPosition};
  if (position.HalfMoveClock >= kFiftyMoveHalfMoves) return {GameEnd::FiftyMoveRule};
  if (recordFull) return {GameEnd::RecordEnd};
  return {};
}

TGameOutcome TGame::Outcome() const { return OutcomeOf(FPosition, IsThreefoldRepetition(), RecordFull()); }

TGameOutcome TGame::FinalOutcome() const {
  const int move = FRecord.LastMove();
  const bool white = FRecord.LastWhiteToMove();
  return OutcomeOf(LastPosition(), FRecord.IsRepeated(move, white), TGameRecord::IsLastSlot(move, white));
}

}  // namespace chess
