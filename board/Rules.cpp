// The rules: whether a move is legal, judged square by square on demand.

#include "board/ChessBrd.h"
#include "board/SpecialMoves.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

struct Direction {
  int File;
  int Rank;
};

constexpr Direction kDiagonals[] = {{-1, -1}, {+1, -1}, {-1, +1}, {+1, +1}};
constexpr Direction kStraights[] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};
constexpr Direction kKnightJumps[] = {{-2, -1}, {-2, +1}, {-1, -2}, {-1, +2},
                                      {+1, -2}, {+1, +2}, {+2, -1}, {+2, +1}};

bool OnBoard(Square s) { return s >= A8 && s <= H1; }

int Sign(int n) { return (n > 0) - (n < 0); }

Square Step(Square s, Direction d, int k) {
  return TChessBrd::SquareAt(TChessBrd::FileOf(s) + k * d.File, TChessBrd::RankOf(s) + k * d.Rank);
}

// Whether, walking the directions from king, the first piece met is one of
// sliders, or the enemy king on the first step.
bool SliderAttacks(const char* board, Square king, const Direction (&directions)[4], char queen, char slider,
                   char enemyKing) {
  for (const Direction d : directions) {
    for (int k = 1;; ++k) {
      const Square s = Step(king, d, k);
      if (s == None) break;
      const char c = board[s];
      if (c == ' ') continue;
      if (c == queen || c == slider || (c == enemyKing && k == 1)) return true;
      break;
    }
  }
  return false;
}

// Whether the first king letter found on board is attacked.
bool KingAttacked(const char* board, char king) {
  const char* found = std::find(board + A8, board + H1 + 1, king);
  if (found == board + H1 + 1) return false;  // no king, never in check
  const Square s = static_cast<Square>(found - board);
  const bool white = king == 'K';
  const int file = TChessBrd::FileOf(s);
  const int pawnRank = TChessBrd::RankOf(s) + (white ? 1 : -1);
  const char pawn = white ? 'p' : 'P';
  if (board[TChessBrd::SquareAt(file - 1, pawnRank)] == pawn) return true;
  if (board[TChessBrd::SquareAt(file + 1, pawnRank)] == pawn) return true;
  const char knight = white ? 'n' : 'N';
  for (const Direction jump : kKnightJumps)
    if (board[Step(s, jump, 1)] == knight) return true;
  const char enemyKing = white ? 'k' : 'K';
  const char queen = white ? 'q' : 'Q';
  return SliderAttacks(board, s, kDiagonals, queen, white ? 'b' : 'B', enemyKing) ||
         SliderAttacks(board, s, kStraights, queen, white ? 'r' : 'R', enemyKing);
}

}  // namespace

bool TChessBrd::IsLegalMove(Square from, Square to) const {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  if (IsThreefoldRepetition()) return false;
  const int mover = PieceColor(from);
  if (mover != (FWhiteToMove ? 1 : 0)) return false;
  if (PieceColor(to) == mover) return false;
  if (!MovementRuleOk(from, to)) return false;
  return mover == 1 ? !WhiteInCheckAfter(from, to) : !BlackInCheckAfter(from, to);
}

bool TChessBrd::MovementRuleOk(Square from, Square to) const {
  switch (std::tolower(static_cast<unsigned char>(FBoard[from]))) {
    case 'p':
      return PawnMoveOk(from, to);
    case 'n':
      return KnightMoveOk(from, to);
    case 'b':
      return BishopMoveOk(from, to);
    case 'r':
      return RookMoveOk(from, to);
    case 'q':
      return QueenMoveOk(from, to);
    case 'k':
      return KingMoveOk(from, to);
    default:
      return true;
  }
}

bool TChessBrd::PawnMoveOk(Square from, Square to) const {
  const bool white = PieceColor(from) == 1;
  const int forward = white ? 1 : -1;
  const int df = std::abs(FileOf(to) - FileOf(from));
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return FBoard[to] == ' ';
    if (df == 1) return PieceColor(to) == (white ? 0 : 1) || to == FEnPassant;
    return false;
  }
  const int homeRank = white ? 2 : 7;
  return RankOf(from) == homeRank && RankOf(to) == homeRank + 2 * forward && df == 0 && FBoard[to] == ' ' &&
         FBoard[(from + to) / 2] == ' ';
}

bool TChessBrd::KnightMoveOk(Square from, Square to) const {
  const int df = std::abs(FileOf(to) - FileOf(from));
  const int dr = std::abs(RankOf(to) - RankOf(from));
  return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

bool TChessBrd::BishopMoveOk(Square from, Square to) const { return SlideOk(from, to, true); }

bool TChessBrd::RookMoveOk(Square from, Square to) const { return SlideOk(from, to, false); }

bool TChessBrd::QueenMoveOk(Square from, Square to) const {
  return BishopMoveOk(from, to) || RookMoveOk(from, to);
}

// A slider reaches to when to lies on one of its lines with every square
// between blank and to not holding a piece of its own side. Only the one line
// that points at to can reach it, so only that one is walked.
bool TChessBrd::SlideOk(Square from, Square to, bool diagonal) const {
  const int df = FileOf(to) - FileOf(from);
  const int dr = RankOf(to) - RankOf(from);
  if (df == 0 && dr == 0) return false;
  if (diagonal ? std::abs(df) != std::abs(dr) : df != 0 && dr != 0) return false;
  const Direction d{Sign(df), Sign(dr)};
  const int distance = std::max(std::abs(df), std::abs(dr));
  for (int k = 1; k < distance; ++k)
    if (FBoard[Step(from, d, k)] != ' ') return false;
  return PieceColor(to) != PieceColor(from);
}

bool TChessBrd::KingMoveOk(Square from, Square to) const {
  if (std::abs(FileOf(to) - FileOf(from)) <= 1 && std::abs(RankOf(to) - RankOf(from)) <= 1) return true;

  struct Castling {
    Square From, To;
    CanStillCastle Right;
    Square Corner;
    char Rook;
    Square MustBeBlank[3];
    Square NotAttacked[3];
  };
  static constexpr Castling kCastlings[] = {
      {E1, G1, WhiteKingSide, H1, 'R', {G1, F1, None}, {E1, F1, G1}},
      {E1, C1, WhiteQueenSide, A1, 'R', {B1, C1, D1}, {E1, D1, C1}},
      {E8, G8, BlackKingSide, H8, 'r', {G8, F8, None}, {E8, F8, G8}},
      {E8, C8, BlackQueenSide, A8, 'r', {B8, C8, D8}, {E8, D8, C8}},
  };
  for (const Castling& c : kCastlings) {
    if (c.From != from || c.To != to || !(FCastlingAllowed & c.Right) || FBoard[c.Corner] != c.Rook) continue;
    if (!std::all_of(std::begin(c.MustBeBlank), std::end(c.MustBeBlank),
                     [&](Square s) { return s == None || FBoard[s] == ' '; }))
      continue;
    const bool white = c.Rook == 'R';
    if (std::none_of(std::begin(c.NotAttacked), std::end(c.NotAttacked),
                     [&](Square s) { return white ? WhiteInCheckAfter(E1, s) : BlackInCheckAfter(E8, s); }))
      return true;
  }
  return false;
}

bool TChessBrd::WhiteInCheckAfter(Square from, Square to) const { return KingAttackedAfter('K', from, to); }

bool TChessBrd::BlackInCheckAfter(Square from, Square to) const { return KingAttackedAfter('k', from, to); }

// Makes the move in full on a copy of the board, the rook of a castling move
// and the pawn taken en passant included, and looks at king there.
bool TChessBrd::KingAttackedAfter(char king, Square from, Square to) const {
  char copy[sizeof FBoard];
  std::memcpy(copy, FBoard, sizeof FBoard);
  if (OnBoard(from) && OnBoard(to) && from != to) {
    const char piece = copy[from];
    if (const Square victim = EnPassantVictim(copy, piece, from, to, FEnPassant)) copy[victim] = ' ';
    if (const CastlingRook* rook = CastlingRookFor(piece, from, to)) {
      copy[rook->From] = ' ';
      copy[rook->To] = rook->Rook;
    }
    copy[to] = piece;
    copy[from] = ' ';
  }
  return KingAttacked(copy, king);
}

bool TChessBrd::HasLegalMove() const {
  const int side = FWhiteToMove ? 1 : 0;
  for (int from = A8; from <= H1; ++from) {
    if (PieceColor(static_cast<Square>(from)) != side) continue;
    for (int to = A8; to <= H1; ++to)
      if (IsLegalMove(static_cast<Square>(from), static_cast<Square>(to))) return true;
  }
  return false;
}

// Placements only: side to move, rights and en-passant square play no part.
// A shown position outside the record, or not yet recorded, repeats nothing.
bool TChessBrd::IsThreefoldRepetition() const {
  RepetitionMemo& memo = FRepetitionMemo;
  if (memo.Move == FCurrentMove && memo.WhiteToMove == FWhiteToMove && memo.RecordVersion == FRecordVersion)
    return memo.Repeated;

  int count = 0;
  if (InRecord(FCurrentMove, FWhiteToMove) && Slot(FCurrentMove, FWhiteToMove).Written()) {
    const MoveInfo& current = Slot(FCurrentMove, FWhiteToMove);
    int move = FCurrentMove;
    bool white = FWhiteToMove;
    while (move != FFirstMove || white != FFirstWhiteToMove) {
      if (white) --move;
      white = !white;
      if (Slot(move, white).Position == current.Position) ++count;
    }
  }
  memo = {FCurrentMove, FWhiteToMove, FRecordVersion, count >= 2};
  return memo.Repeated;
}
