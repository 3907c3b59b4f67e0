#pragma once

// A game: the position, the move number, the game record and the piece a
// pawn becomes; its rules, move execution and record operations.

#include "chess/GameEnd.h"
#include "chess/GameRecord.h"
#include "chess/Move.h"
#include "chess/MoveListener.h"
#include "chess/Position.h"
#include "chess/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace chess {

class TGame {
 public:
  // --- State ---------------------------------------------------------------------
  const TPosition& Position() const { return FPosition; }
  std::string Placement() const { return FPosition.Placement(); }
  // Sets the placement alone (TPosition::SetPlacement); nothing else changes.
  void SetPlacement(std::string_view text) { FPosition.SetPlacement(text); }
  bool WhiteToMove() const { return FPosition.WhiteToMove; }
  void SetWhiteToMove(bool value) { FPosition.WhiteToMove = value; }
  // The full-move number: 1 at the start of the record.
  int CurrentMove() const { return FCurrentMove; }
  Square EnPassant() const { return FPosition.EnPassant; }
  // Only squares a double step can pass over, on ranks 6 and 3; any other
  // value is ignored.
  static bool IsEnPassantSquare(Square s) { return (s >= A6 && s <= H6) || (s >= A3 && s <= H3); }
  void SetEnPassant(Square value);
  int HalfMoveClock() const { return FPosition.HalfMoveClock; }
  CastleSet CastlingAllowed() const { return FPosition.Castling; }
  void SetCastlingAllowed(CastleSet value) { FPosition.Castling = value; }
  char PromotionPiece() const { return FPromotionPiece; }
  void SetPromotionPiece(char value) { FPromotionPiece = value; }
  int PieceColor(Square s) const { return FPosition.PieceColor(s); }

  // The start position and a fresh record; the promotion piece stays.
  void Reset();

  // Starts a fresh record at position, its first move numbered
  // fullMoveNumber in the game's own numbering.
  void SetUp(const TPosition& position, int fullMoveNumber);
  // SetUp from a FEN (ReadFen). A malformed text or a position no game can
  // reach is refused with its reason, the game left unchanged.
  TResult<void> LoadFen(std::string_view fen);
  // The position as FEN, with its half-move clock and full-move number
  // CurrentMove.
  std::string Fen() const;
  // The number the record's first move carries in the game's own numbering:
  // the full-move number of the FEN it started from, 1 for the start. Move m
  // of the record is move FirstMoveNumber() + m - 1 of the game.
  int FirstMoveNumber() const { return FFirstMoveNumber; }
  // The full-move number of the shown position in the game's own numbering.
  int MoveNumber() const { return FFirstMoveNumber + FCurrentMove - 1; }

  // --- Rules -------------------------------------------------------------------------
  // The rules of the position (Rules.h); the record's repetitions and its end
  // play no part.
  bool IsLegalMove(Square from, Square to) const;
  bool WhiteInCheckAfter(Square from, Square to) const;
  bool BlackInCheckAfter(Square from, Square to) const;
  bool HasLegalMove() const;
  // The shown position has been recorded at least twice before it, the same
  // by the rules of chess (TGameRecord::IsRepeated).
  bool IsThreefoldRepetition() const { return FRecord.IsRepeated(FCurrentMove, FPosition.WhiteToMove); }
  // The record ends at move 256: no move may lead past it.
  bool RecordFull() const { return TGameRecord::IsLastSlot(FCurrentMove, FPosition.WhiteToMove); }
  // Whether and how the game is over at the shown position (GameEnd.h).
  TGameOutcome Outcome() const;
  // The same at the record's end, whatever position is shown.
  TGameOutcome FinalOutcome() const;
  // The side to move at the record's end ran out of time: the game is over
  // there (OutOfTimeOutcome) until a move or a fresh record. Ignored while an
  // earlier position is shown or the game is over.
  void RunOutOfTime();

  // --- Move execution ------------------------------------------------------------------
  // Judges, records and makes the move, telling the listener each step. False,
  // with nothing changed and nothing told, for an illegal move or one that
  // would lead past the record's end. A game over by repetition, the fifty-move
  // rule or a dead position goes on: whether to stop is the caller's choice.
  bool ExecuteMove(Square from, Square to, TMoveListener& listener = TMoveListener::Silent());
  // The same, the pawn of a promotion becoming move.Promotion, or a queen;
  // that piece stays in force for later promotions.
  bool ExecuteMove(const TMove& move);
  // The pawn on s, on rank 8 or 1, becomes the promotion piece.
  void PromotePawn(Square s, TMoveListener& listener = TMoveListener::Silent());

  // --- Game record -----------------------------------------------------------------------
  const TGameRecord& Record() const { return FRecord; }
  // Shows the recorded position (moveNumber, whiteToMove); false, with nothing
  // changed, for one outside the record or not recorded.
  bool GotoMove(int moveNumber, bool whiteToMove);
  // Shows the position one half-move before the shown one.
  bool UndoMove();
  // Appends one line per recorded half-move: "1. E2-E4", and Black's after 14
  // blanks.
  void GetMoveList(std::vector<std::string>& list) const;
  // The recorded half-moves, a promotion with the piece the pawn became.
  std::vector<TMove> RecordedMoves() const;
  // The first and the last position of the record: the shown position while
  // no half-move is recorded.
  TPosition FirstPosition() const;
  TPosition LastPosition() const;

 private:
  bool AtRecordEnd() const {
    return FCurrentMove == FRecord.LastMove() && FPosition.WhiteToMove == FRecord.LastWhiteToMove();
  }

  TPosition FPosition;
  int FCurrentMove = 1;
  int FFirstMoveNumber = 1;
  TGameRecord FRecord;
  char FPromotionPiece = 'q';
  bool FOutOfTime = false;  // at the record's end
};

}  // namespace chess
