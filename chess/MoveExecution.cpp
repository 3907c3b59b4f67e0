// Move execution, the state half: the one way a move changes the game, with
// its steps and events in a fixed order. The same move made whole on a bare
// position (TPosition::Play) comes from the same steps.

#include "chess/Game.h"
#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

namespace chess {

namespace {

// Sum of the mating-material weights of one side's pieces; kings count 0.
int MatingMaterial(const char* board, bool white) {
  int sum = 0;
  for (int s = A8; s <= H1; ++s) {
    const char c = board[s];
    if (PieceColor(c) != (white ? 1 : 0)) continue;
    switch (UpperCase(c)) {
      case 'P':
      case 'R':
      case 'Q':
        sum += 5;
        break;
      case 'B':
        sum += 3;
        break;
      case 'N':
        sum += 2;
        break;
      default:
        break;
    }
  }
  return sum;
}

// Writes the move's promotion piece, a queen when it names none.
class TPromotionChoice final : public TMoveListener {
 public:
  explicit TPromotionChoice(char piece) : FPiece(piece) {}
  void Promotion(Square, Square, char& piece) override { piece = FPiece ? FPiece : 'q'; }

 private:
  const char FPiece;
};

}  // namespace

TMoveListener& TMoveListener::Silent() {
  static TMoveListener silent;
  return silent;
}

bool TGame::ExecuteMove(Square from, Square to, TMoveListener& listener) {
  if (!IsLegalMove(from, to) || RecordFull()) return false;

  FRecord.RecordHalfMove(FCurrentMove, FPosition.WhiteToMove, FPosition, from, to);
  FOutOfTime = false;
  listener.MoveStarting(from, to);
  char* board = FPosition.Board;
  const char mover = board[from];
  const char taken = board[to];
  board[to] = board[from];
  board[from] = kBlank;
  listener.SquareChanged(to);

  if (!FPosition.WhiteToMove) ++FCurrentMove;
  FPosition.WhiteToMove = !FPosition.WhiteToMove;
  FRecord.OpenEnd(FCurrentMove, FPosition.WhiteToMove);

  listener.LegalMove(from, to);
  if (taken != kBlank) listener.Capture(from, to, taken);

  if (IsPromotion(board[to], to)) {
    listener.Promotion(from, to, FPromotionPiece);
    PromotePawn(to, listener);
  }

  if (const Square victim = EnPassantVictim(board, board[to], from, to, FPosition.EnPassant)) {
    listener.Capture(from, to, board[victim]);
    board[victim] = kBlank;
    listener.SquareChanged(victim);
  }

  FPosition.EnPassant = DoubleStepPassed(board[to], from, to);
  FPosition.HalfMoveClock = NextHalfMoveClock(FPosition.HalfMoveClock, mover, taken);

  if (const TCastling* castling = CastlingFor(board[to], from, to)) {
    board[castling->RookTo] = castling->Rook;
    board[castling->RookFrom] = kBlank;
    listener.SquareChanged(castling->RookFrom);
    listener.SquareChanged(castling->RookTo);
    listener.Castle(from, to);
  }

  FPosition.Castling &= ~RightsLostBy(from, to);

  // Judged on the finished board, so that a check by a castling rook or one
  // uncovered by a pawn taken en passant counts like any other.
  const bool check = WhiteInCheckAfter(to, to) || BlackInCheckAfter(to, to);
  const bool canMove = HasLegalMove();
  bool draw = false;
  if (check) {
    listener.Check(from, to);
    if (!canMove) listener.Mate(from, to);
  } else if (!canMove) {
    listener.StaleMate(from, to);
    draw = true;
  }

  if (MatingMaterial(board, true) < 5 && MatingMaterial(board, false) < 5) {
    listener.NoMatingMaterial();
    draw = true;
  }

  FRecord.CloseEnd(FCurrentMove, FPosition.WhiteToMove, FPosition);
  if (IsThreefoldRepetition()) {
    listener.ThreefoldPosition();
    draw = true;
  }
  if (draw) listener.Draw();
  listener.MoveDone();
  return true;
}

bool TGame::ExecuteMove(const TMove& move) {
  TPromotionChoice choice(move.Promotion);
  return ExecuteMove(move.From, move.To, choice);
}

void TGame::PromotePawn(Square s, TMoveListener& listener) {
  if (!OnBoard(s) || (RankOf(s) != 8 && RankOf(s) != 1)) return;
  FPosition.Board[s] = PromotedLetter(FPromotionPiece, s);
  listener.SquareChanged(s);
}

void TPosition::Play(const TMove& move) {
  const char piece = Board[move.From];
  HalfMoveClock = NextHalfMoveClock(HalfMoveClock, piece, Board[move.To]);
  if (const Square victim = EnPassantVictim(Board, piece, move.From, move.To, EnPassant))
    Board[victim] = kBlank;
  if (const TCastling* castling = CastlingFor(piece, move.From, move.To)) {
    Board[castling->RookTo] = castling->Rook;
    Board[castling->RookFrom] = kBlank;
  }
  Board[move.To] = IsPromotion(piece, move.To) ? PromotedLetter(move.Promotion, move.To) : piece;
  Board[move.From] = kBlank;
  EnPassant = DoubleStepPassed(piece, move.From, move.To);
  Castling &= ~RightsLostBy(move.From, move.To);
  WhiteToMove = !WhiteToMove;
}

}  // namespace chess
