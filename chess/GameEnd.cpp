// Whether and how a game is over.

#include "chess/GameEnd.h"

#include "chess/Game.h"
#include "chess/Rules.h"

namespace chess {

namespace {

// Half-moves, not full moves: fifty moves by each side make 100, so a clock of 100 or more ends
// the game.
constexpr int kFiftyMoveHalfMoves = 100;

int SquareColor(Square s) { return (FileOf(s) + RankOf(s)) % 2; }

}  // namespace

bool IsDeadPosition(const TPosition& position) {
  int pieces = 0, bishops = 0, knights = 0;
  bool bishopColorSeen[2] = {false, false};
  // Kings are skipped, so pieces counts every other piece of both sides together, pawns included.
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
  // A lone bishop or knight cannot mate, but a lone rook, queen or pawn can.
  if (pieces == 1) return bishops == 1 || knights == 1;
  // Two or more pieces make a dead position only when all are bishops and no two of them stand on
  // squares of different colours.
  return bishops == pieces && !(bishopColorSeen[0] && bishopColorSeen[1]);
}

bool CanMate(const TPosition& position, bool white) {
  int ownKnights = 0, ownBishops = 0, ownOthers = 0, theirNonBishops = 0;
  bool bishopOn[2][2] = {};  // [own][square colour]
  for (int s = A8; s <= H1; ++s) {
    const char piece = position.Board[s];
    const char upper = UpperCase(piece);
    if (upper == kBlank || upper == 'K') continue;
    // bishopOn[1] holds this side's bishops and bishopOn[0] the other side's, since own indexes
    // the array as 0 or 1.
    const bool own = (PieceColor(piece) == 1) == white;
    if (upper == 'B') {
      bishopOn[own][SquareColor(static_cast<Square>(s))] = true;
      ownBishops += own;
    } else if (!own) {
      ++theirNonBishops;
    } else {
      (upper == 'N' ? ownKnights : ownOthers) += 1;
    }
  }
  const int own = ownKnights + ownBishops + ownOthers;
  if (own == 0) return false;
  // A lone knight needs something of the other side's to hem its king in: any non-bishop, pawns
  // included, or a bishop of either colour.
  if (own == 1 && ownKnights == 1) return theirNonBishops > 0 || bishopOn[0][0] || bishopOn[0][1];
  if (own == ownBishops && !(bishopOn[1][0] && bishopOn[1][1])) {
    // The king can only be held on the bishops' colour by pieces on the other.
    const int color = bishopOn[1][0] ? 0 : 1;
    // A non-bishop of the other side may stand on either colour; its bishops count only off the
    // colour in color.
    return theirNonBishops > 0 || bishopOn[0][1 - color];
  }
  return true;
}

TGameOutcome OutOfTimeOutcome(const TPosition& position) {
  const bool white = position.WhiteToMove;
  // The side that did not run out wins if it could still mate. For example, if White is to move
  // and Black can mate, the winner is 0; otherwise -1 gives a draw.
  const int winner = CanMate(position, !white) ? (white ? 0 : 1) : -1;
  return {white ? GameEnd::WhiteOutOfTime : GameEnd::BlackOutOfTime, winner};
}

TGameOutcome OutcomeOf(const TPosition& position, bool threefoldRepetition, bool recordFull) {
  if (!HasLegalMove(position)) {
    // With no legal move, the side to move is mated if its king is attacked, and the other side
    // wins.
    if (KingAttacked(position.Board, position.WhiteToMove ? 'K' : 'k'))
      return {GameEnd::Checkmate, position.WhiteToMove ? 0 : 1};
    return {GameEnd::Stalemate};
  }
  // Mate and stalemate are tested before the draws, so a mating move that also repeats a position
  // still counts as mate.
  if (threefoldRepetition) return {GameEnd::ThreefoldRepetition};
  if (IsDeadPosition(position)) return {GameEnd::DeadPosition};
  if (position.HalfMoveClock >= kFiftyMoveHalfMoves) return {GameEnd::FiftyMoveRule};
  if (recordFull) return {GameEnd::RecordEnd};
  return {};
}

TGameOutcome TGame::Outcome() const {
  // Running out of time counts only while AtRecordEnd holds. Stepping back to an earlier position
  // shows that position's outcome instead.
  if (FOutOfTime && AtRecordEnd()) return OutOfTimeOutcome(FPosition);
  return OutcomeOf(FPosition, IsThreefoldRepetition(), RecordFull());
}

TGameOutcome TGame::FinalOutcome() const {
  // Unlike Outcome, this judges the record's end whatever position is shown, and asks the record
  // itself about repetition and fullness.
  if (FOutOfTime) return OutOfTimeOutcome(LastPosition());
  const int move = FRecord.LastMove();
  const bool white = FRecord.LastWhiteToMove();
  return OutcomeOf(LastPosition(), FRecord.IsRepeated(move, white), TGameRecord::IsLastSlot(move, white));
}

void TGame::RunOutOfTime() {
  // A game already over by the rules cannot then be lost on time.
  if (AtRecordEnd() && !Outcome().Over()) FOutOfTime = true;
}

}  // namespace chess
