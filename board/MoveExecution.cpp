// Move execution: the one way a move changes the game, with its events in a
// fixed order.

#include "board/ChessBrd.h"
#include "board/SpecialMoves.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

// Fires an assigned event. The handler runs from a copy, so that one which
// reassigns its own event does not destroy itself while it runs.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
  if (!event) return;
  const Event handler = event;
  handler(std::forward<Args>(args)...);
}

// Sum of the mating-material weights of one side's pieces; kings count 0.
int MatingMaterial(const char* board, bool white) {
  int sum = 0;
  for (int s = A8; s <= H1; ++s) {
    const char c = board[s];
    if ((c >= 'A' && c <= 'Z') != white) continue;
    switch (c & ~0x20) {  // the letter in upper case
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

// The castling rights that a move from or to s ends: the king leaves home, or
// a rook leaves its corner or is taken there. Another rook that later reaches
// the corner has not stood there from the start and gives no right back.
CastleSet RightsEndedBy(Square s) {
  switch (s) {
    case A1:
      return WhiteQueenSide;
    case E1:
      return WhiteQueenSide | WhiteKingSide;
    case H1:
      return WhiteKingSide;
    case A8:
      return BlackQueenSide;
    case E8:
      return BlackQueenSide | BlackKingSide;
    case H8:
      return BlackKingSide;
    default:
      return 0;
  }
}

}  // namespace

bool TChessBrd::ExecuteMove(Square from, Square to) {
  FGameOver = false;
  if (!IsLegalMove(from, to)) return false;
  // The record ends at move 256: no move may lead past it.
  if (!FWhiteToMove && FCurrentMove >= kRecordMoves) return false;
  const std::string before = Position();

  RecordHalfMove(from, to);
  DrawSquare(from);
  if (FAnimateMoves && (from != FDragFrom || to != FDragTo)) {
    DrawBoardLines();
    AnimateMove(from, to, FAnimationDelay);
  }
  const char taken = FBoard[to];
  FBoard[to] = FBoard[from];
  FBoard[from] = ' ';
  DrawSquare(to);
  DrawPiece(to, FBoard[to]);
  DrawBoardLines();

  if (!FWhiteToMove) ++FCurrentMove;
  FWhiteToMove = !FWhiteToMove;
  OpenRecordEnd();

  Fire(OnLegalMove, this, from, to);
  if (taken != ' ') Fire(OnCapture, this, from, to, taken);

  if ((FBoard[to] == 'P' || FBoard[to] == 'p') && (RankOf(to) == 8 || RankOf(to) == 1)) {
    Fire(OnPromotion, this, from, to, FPromotionPiece);
    PromotePawn(to);
  }

  if (const Square victim = EnPassantVictim(FBoard, FBoard[to], from, to, FEnPassant)) {
    Fire(OnCapture, this, from, to, FBoard[victim]);
    FBoard[victim] = ' ';
    DrawSquare(victim);
    DrawBoardLines();
  }

  const bool doubleStep = (FBoard[to] == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                          (FBoard[to] == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  FEnPassant = doubleStep ? static_cast<Square>((from + to) / 2) : None;

  if (const CastlingRook* rook = CastlingRookFor(FBoard[to], from, to)) {
    FBoard[rook->To] = rook->Rook;
    FBoard[rook->From] = ' ';
    DrawSquare(rook->From);
    DrawPiece(rook->To, rook->Rook);
    DrawBoardLines();
    Fire(OnCastle, this, from, to);
  }

  FCastlingAllowed &= ~(RightsEndedBy(from) | RightsEndedBy(to));

  // Judged on the finished board, so that a check by a castling rook or one
  // uncovered by a pawn taken en passant counts like any other.
  const bool check = WhiteInCheckAfter(to, to) || BlackInCheckAfter(to, to);
  const bool canMove = HasLegalMove();
  AnnounceMove(before, from, to, check, canMove);
  bool draw = false;
  if (check) {
    Fire(OnCheck, this, from, to);
    if (!canMove && OnMate) {
      FGameOver = true;
      Fire(OnMate, this, from, to);
    }
  } else if (!canMove) {
    Fire(OnStaleMate, this, from, to);
    draw = true;
  }

  if (MatingMaterial(FBoard, true) < 5 && MatingMaterial(FBoard, false) < 5) {
    Fire(OnNoMatingMaterial, this);
    draw = true;
  }

  CloseRecordEnd();
  if (IsThreefoldRepetition()) {
    Fire(OnThreefoldPosition, this);
    draw = true;
  }
  if (draw && OnDraw) {
    FGameOver = true;
    Fire(OnDraw, this);
  }
  Fire(OnPaint, this);
  return true;
}

bool TChessBrd::UserMove(Square from, Square to) {
  StopThinking();
  const bool made = ExecuteMove(from, to);
  FHalted = false;
  StartThinking();
  return made;
}

// Rank 8 gives a white piece, rank 1 a black one. A letter that names no piece
// a pawn may become gives a queen, so the board never holds a stranger.
void TChessBrd::PromotePawn(Square s) {
  if (s < A8 || s > H1) return;
  const int rank = RankOf(s);
  if (rank != 8 && rank != 1) return;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(FPromotionPiece)));
  if (std::string_view("NBRQ").find(letter) == std::string_view::npos) letter = 'Q';
  if (rank == 1) letter += 32;
  FBoard[s] = letter;
  DrawSquare(s);
  DrawPiece(s, letter);
  DrawBoardLines();
}
