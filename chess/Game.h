#pragma once

// A game: the position, the move number, the game record and the piece a
// pawn becomes; its rules, move execution and record operations.

#include "chess/GameRecord.h"
#include "chess/Move.h"
#include "chess/MoveListener.h"
#include "chess/Position.h"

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
  CastleSet CastlingAllowed() const { return FPosition.Castling; }
  void SetCastlingAllowed(CastleSet value) { FPosition.Castling = value; }
  char PromotionPiece() const { return FPromotionPiece; }
  void SetPromotionPiece(char value) { FPromotionPiece = value; }
  int PieceColor(Square s) const { return FPosition.PieceColor(s); }

  // The start position and a fresh record; the promotion piece stays.
  void Reset();

  // Sets placement, side to move, castling rights and en-passant square from
  // a FEN and starts a fresh record there at move 1. A malformed text is
  // refused with a reason in *error and the game left unchanged.
  bool LoadFen(std::string_view fen, std::string* error = nullptr);
  // The position as FEN, with half-move clock 0 and full-move number
  // CurrentMove.
  std::string Fen() const;
  // The number the record's first move carries in the game's own numbering:
  // the full-move number of the FEN it started from, 1 for the start. Move m
  // of the record is move FirstMoveNumber() + m - 1 of the game.
  int FirstMoveNumber() const { return FFirstMoveNumber; }
  // The full-move number of the shown position in the game's own numbering.
  int MoveNumber() const { return FFirstMoveNumber + FCurrentMove - 1; }

  // --- Rules -------------------------------------------------------------------------
  // The rules of the position, refused altogether once the shown position has
  // occurred three times.
  bool IsLegalMove(Square from, Square to) const;
  bool WhiteInCheckAfter(Square from, Square to) const;
  bool BlackInCheckAfter(Square from, Square to) const;
  bool HasLegalMove() const;
  // The placement of the shown position has been recorded at least twice
  // before it.
  bool IsThreefoldRepetition() const { return FRecord.IsRepeated(FCurrentMove, FPosition.WhiteToMove); }
  // The record ends at move 256: no move may lead past it.
  bool RecordFull() const { return !FPosition.WhiteToMove && FCurrentMove >= TGameRecord::kMoves; }

  // --- Move execution ------------------------------------------------------------------
  // Judges, records and makes the move, telling the listener each step. False,
  // with nothing changed and nothing told, for an illegal move or one that
  // would lead past the record's end.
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
  TPosition FPosition;
  int FCurrentMove = 1;
  int FFirstMoveNumber = 1;
  TGameRecord FRecord;
  char FPromotionPiece = 'q';
};

}  // namespace chess
