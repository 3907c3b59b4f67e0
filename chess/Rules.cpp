// The rules of a position.

#include "chess/Rules.h"

#include "chess/Game.h"
#include "chess/SpecialMoves.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace chess {

namespace {

struct Direction {
  int File;
  int Rank;
};

constexpr Direction kDiagonals[] = {{-1, -1}, {+1, -1}, {-1, +1}, {+1, +1}};
constexpr Direction kStraights[] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};
constexpr Direction kKnightJumps[] = {{-2, -1}, {-2, +1}, {-1, -2}, {-1, +2},
                                      {+1, -2}, {+1, +2}, {+2, -1}, {+2, +1}};

int Sign(int n) { return (n > 0) - (n < 0); }

Square Step(Square s, Direction d, int k) { return SquareAt(FileOf(s) + k * d.File, RankOf(s) + k * d.Rank); }

// Whether, walking the directions from king, the first piece met is one of
// sliders, or the enemy king on the first step.
bool SliderAttacks(const char* board, Square king, const Direction (&directions)[4], char queen, char slider,
                   char enemyKing) {
  for (const Direction d : directions) {
    for (int k = 1;; ++k) {
      const Square s = Step(king, d, k);
      if (s == None) break;
      const char c = board[s];
      if (c == kBlank) continue;
      if (c == queen || c == slider || (c == enemyKing && k == 1)) return true;
      break;
    }
  }
  return false;
}

bool PawnMoveOk(const TPosition& p, Square from, Square to) {
  const bool white = p.PieceColor(from) == 1;
  const int forward = white ? 1 : -1;
  const int df = std::abs(FileOf(to) - FileOf(from));
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return p.Board[to] == kBlank;
    if (df == 1) return p.PieceColor(to) == (white ? 0 : 1) || to == p.EnPassant;
    return false;
  }
  const int homeRank = white ? 2 : 7;
  return RankOf(from) == homeRank && RankOf(to) == homeRank + 2 * forward && df == 0 &&
         p.Board[to] == kBlank && p.Board[(from + to) / 2] == kBlank;
}

bool KnightMoveOk(Square from, Square to) {
  const int df = std::abs(FileOf(to) - FileOf(from));
  const int dr = std::abs(RankOf(to) - RankOf(from));
  return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

// A slider reaches to when to lies on one of its lines with every square
// between blank and to not holding a piece of its own side. Only the one line
// that points at to can reach it, so only that one is walked.
bool SlideOk(const TPosition& p, Square from, Square to, bool diagonal) {
  const int df = FileOf(to) - FileOf(from);
  const int dr = RankOf(to) - RankOf(from);
  if (df == 0 && dr == 0) return false;
  if (diagonal ? std::abs(df) != std::abs(dr) : df != 0 && dr != 0) return false;
  const Direction d{Sign(df), Sign(dr)};
  const int distance = std::max(std::abs(df), std::abs(dr));
  for (int k = 1; k < distance; ++k)
    if (p.Board[Step(from, d, k)] != kBlank) return false;
  return p.PieceColor(to) != p.PieceColor(from);
}

bool KingMoveOk(const TPosition& p, Square from, Square to) {
  if (std::abs(FileOf(to) - FileOf(from)) <= 1 && std::abs(RankOf(to) - RankOf(from)) <= 1) return true;
  for (const TCastling& c : kCastlings) {
    if (c.KingFrom != from || c.KingTo != to || !(p.Castling & c.Right) || p.Board[c.RookFrom] != c.Rook)
      continue;
    if (!std::all_of(std::begin(c.MustBeBlank), std::end(c.MustBeBlank),
                     [&](Square s) { return s == None || p.Board[s] == kBlank; }))
      continue;
    if (std::none_of(std::begin(c.NotAttacked), std::end(c.NotAttacked),
                     [&](Square s) { return KingAttackedAfter(p, c.King, c.KingFrom, s); }))
      return true;
  }
  return false;
}

// A letter of either colour range that names none of the six pieces has no
// movement rule and passes.
bool MovementRuleOk(const TPosition& p, Square from, Square to) {
  switch (LowerCase(p.Board[from])) {
    case 'p':
      return PawnMoveOk(p, from, to);
    case 'n':
      return KnightMoveOk(from, to);
    case 'b':
      return SlideOk(p, from, to, true);
    case 'r':
      return SlideOk(p, from, to, false);
    case 'q':
      return SlideOk(p, from, to, true) || SlideOk(p, from, to, false);
    case 'k':
      return KingMoveOk(p, from, to);
    default:
      return true;
  }
}

}  // namespace

bool KingAttacked(const char* board, char king) {
  const char* found = std::find(board + A8, board + H1 + 1, king);
  if (found == board + H1 + 1) return false;  // no king, never in check
  const Square s = static_cast<Square>(found - board);
  const bool white = king == 'K';
  const int file = FileOf(s);
  const int pawnRank = RankOf(s) + (white ? 1 : -1);
  const char pawn = white ? 'p' : 'P';
  if (board[SquareAt(file - 1, pawnRank)] == pawn) return true;
  if (board[SquareAt(file + 1, pawnRank)] == pawn) return true;
  const char knight = white ? 'n' : 'N';
  for (const Direction jump : kKnightJumps)
    if (board[Step(s, jump, 1)] == knight) return true;
  const char enemyKing = white ? 'k' : 'K';
  const char queen = white ? 'q' : 'Q';
  return SliderAttacks(board, s, kDiagonals, queen, white ? 'b' : 'B', enemyKing) ||
         SliderAttacks(board, s, kStraights, queen, white ? 'r' : 'R', enemyKing);
}

bool KingAttackedAfter(const TPosition& position, char king, Square from, Square to) {
  char copy[sizeof position.Board];
  std::memcpy(copy, position.Board, sizeof copy);
  if (OnBoard(from) && OnBoard(to) && from != to) {
    const char piece = copy[from];
    if (const Square victim = EnPassantVictim(copy, piece, from, to, position.EnPassant))
      copy[victim] = kBlank;
    if (const TCastling* castling = CastlingFor(piece, from, to)) {
      copy[castling->RookFrom] = kBlank;
      copy[castling->RookTo] = castling->Rook;
    }
    copy[to] = piece;
    copy[from] = kBlank;
  }
  return KingAttacked(copy, king);
}

bool IsLegal(const TPosition& position, Square from, Square to) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  const int mover = position.PieceColor(from);
  if (mover != (position.WhiteToMove ? 1 : 0)) return false;
  if (position.PieceColor(to) == mover) return false;
  if (!MovementRuleOk(position, from, to)) return false;
  return !KingAttackedAfter(position, mover == 1 ? 'K' : 'k', from, to);
}

bool HasLegalMove(const TPosition& position) {
  const int side = position.WhiteToMove ? 1 : 0;
  for (int from = A8; from <= H1; ++from) {
    if (position.PieceColor(static_cast<Square>(from)) != side) continue;
    for (int to = A8; to <= H1; ++to)
      if (IsLegal(position, static_cast<Square>(from), static_cast<Square>(to))) return true;
  }
  return false;
}

Square EnPassantCapture(const TPosition& position) {
  const Square s = position.EnPassant;
  if (!TGame::IsEnPassantSquare(s)) return None;
  const char pawn = position.WhiteToMove ? 'P' : 'p';
  const int rank = position.WhiteToMove ? 5 : 4;
  for (const int file : {FileOf(s) - 1, FileOf(s) + 1}) {
    const Square from = SquareAt(file, rank);
    if (from != None && position.Board[from] == pawn &&
        EnPassantVictim(position.Board, pawn, from, s, s) != None && IsLegal(position, from, s))
      return s;
  }
  return None;
}

bool SameRepetitionPosition(const TPosition& a, const TPosition& b) {
  return std::equal(a.Board + A8, a.Board + H1 + 1, b.Board + A8) && a.WhiteToMove == b.WhiteToMove &&
         UsableRights(a.Board, a.Castling) == UsableRights(b.Board, b.Castling) &&
         EnPassantCapture(a) == EnPassantCapture(b);
}

bool TGame::IsLegalMove(Square from, Square to) const { return IsLegal(FPosition, from, to); }

bool TGame::WhiteInCheckAfter(Square from, Square to) const {
  return KingAttackedAfter(FPosition, 'K', from, to);
}

bool TGame::BlackInCheckAfter(Square from, Square to) const {
  return KingAttackedAfter(FPosition, 'k', from, to);
}

bool TGame::HasLegalMove() const { return chess::HasLegalMove(FPosition); }

}  // namespace chess
