#pragma once

#include "engine/Types.h"

#include <array>

// Movement tables, built at compile time.
namespace engine {

// 12 rows of 10 cells around the board: a step that leaves the board lands on -1.
inline constexpr std::array<int, 120> BoardFrame = [] {
  std::array<int, 120> frame{};
  frame.fill(NoSquare);
  for (int square = 0; square < 64; ++square) frame[21 + 10 * RowOf(square) + FileOf(square)] = square;
  return frame;
}();

inline constexpr std::array<int, 64> FrameIndex = [] {
  std::array<int, 64> index{};
  for (int square = 0; square < 64; ++square) index[square] = 21 + 10 * RowOf(square) + FileOf(square);
  return index;
}();

// The square one frame step away, or NoSquare.
constexpr int Step(int square, int offset) { return BoardFrame[FrameIndex[square] + offset]; }

inline constexpr std::array<int, 6> DirectionCount = {0, 8, 4, 4, 8, 8};
inline constexpr std::array<bool, 6> Slides = {false, false, true, true, true, false};
inline constexpr std::array<std::array<int, 8>, 6> Directions = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
}};

inline constexpr std::array<int, 6> PieceValue = {100, 300, 300, 500, 900, 10000};

// Attack sets derived from the frame steps above, so that the attack test can
// look outward from the target instead of scanning the board for attackers.

constexpr Bitboard StepTargets(int square, int piece) {
  Bitboard targets = 0;
  for (int d = 0; d < DirectionCount[piece]; ++d) {
    const int next = Step(square, Directions[piece][d]);
    if (next != NoSquare) targets |= SquareBit(next);
  }
  return targets;
}

// A bitboard for every square, from one piece's directions.
template <Bitboard (*Targets)(int square, int piece)>
constexpr std::array<Bitboard, 64> PerSquare(int piece) {
  std::array<Bitboard, 64> table{};
  for (int square = 0; square < 64; ++square) table[square] = Targets(square, piece);
  return table;
}

inline constexpr std::array<Bitboard, 64> KnightTargets = PerSquare<StepTargets>(Knight);
inline constexpr std::array<Bitboard, 64> KingTargets = PerSquare<StepTargets>(King);

// PawnAttackers[side][s]: the squares from which a pawn of side attacks s.
// A white pawn attacks one row up (frame -11 and -9), a black pawn one row down.
inline constexpr std::array<std::array<Bitboard, 64>, 2> PawnAttackers = [] {
  std::array<std::array<Bitboard, 64>, 2> attackers{};
  for (int square = 0; square < 64; ++square) {
    for (int offset : {9, 11}) {
      if (const int from = Step(square, offset); from != NoSquare)
        attackers[White][square] |= SquareBit(from);
      if (const int from = Step(square, -offset); from != NoSquare)
        attackers[Black][square] |= SquareBit(from);
    }
  }
  return attackers;
}();

// LineRays[line][s]: the squares along one of the eight lines from s, for the
// offsets of Directions[Queen] in that order.
inline constexpr std::array<std::array<Bitboard, 64>, 8> LineRays = [] {
  std::array<std::array<Bitboard, 64>, 8> rays{};
  for (int line = 0; line < 8; ++line)
    for (int square = 0; square < 64; ++square)
      for (int next = Step(square, Directions[Queen][line]); next != NoSquare;
           next = Step(next, Directions[Queen][line]))
        rays[line][square] |= SquareBit(next);
  return rays;
}();

// A line with a negative offset runs towards lower square indices: its
// nearest square is its highest bit.
constexpr bool LineRunsBack(int line) { return Directions[Queen][line] < 0; }

// The directions of each piece as lines, in table order.
inline constexpr std::array<std::array<int, 8>, 6> PieceLines = [] {
  std::array<std::array<int, 8>, 6> lines{};
  for (int piece = 0; piece < 6; ++piece)
    for (int d = 0; d < DirectionCount[piece]; ++d)
      for (int line = 0; line < 8; ++line)
        if (Directions[Queen][line] == Directions[piece][d]) lines[piece][d] = line;
  return lines;
}();

// Every square a slider of that kind could reach from s on an empty board.
constexpr Bitboard RayTargets(int square, int piece) {
  Bitboard targets = 0;
  for (int d = 0; d < DirectionCount[piece]; ++d)
    for (int next = Step(square, Directions[piece][d]); next != NoSquare;
         next = Step(next, Directions[piece][d]))
      targets |= SquareBit(next);
  return targets;
}

inline constexpr std::array<Bitboard, 64> BishopRays = PerSquare<RayTargets>(Bishop);
inline constexpr std::array<Bitboard, 64> RookRays = PerSquare<RayTargets>(Rook);

// Between[a][b]: the squares strictly between a and b when they share a line, else 0.
inline constexpr std::array<std::array<Bitboard, 64>, 64> Between = [] {
  std::array<std::array<Bitboard, 64>, 64> between{};
  for (int from = 0; from < 64; ++from) {
    for (int offset : Directions[Queen]) {
      Bitboard passed = 0;
      for (int next = Step(from, offset); next != NoSquare; next = Step(next, offset)) {
        between[from][next] = passed;
        passed |= SquareBit(next);
      }
    }
  }
  return between;
}();

// The four castlings, each colour's king-side first, in the order the
// generator adds them. The squares between king and rook must be empty; the
// squares the king passes and lands on must not be attacked.
struct TCastling {
  int Right;
  int Color;
  int KingFrom;
  int KingTo;
  int RookFrom;
  int RookTo;

  constexpr Bitboard MustBeEmpty() const { return Between[KingFrom][RookFrom]; }
  constexpr Bitboard MustBeSafe() const { return Between[KingFrom][KingTo] | SquareBit(KingTo); }
};

inline constexpr std::array<TCastling, 4> Castlings = {{
    {crWhiteKingSide, White, 60, 62, 63, 61},
    {crWhiteQueenSide, White, 60, 58, 56, 59},
    {crBlackKingSide, Black, 4, 6, 7, 5},
    {crBlackQueenSide, Black, 4, 2, 0, 3},
}};

// The castling whose king goes to kingTo, or nullptr.
constexpr const TCastling* CastlingTo(int kingTo) {
  for (const TCastling& castling : Castlings)
    if (castling.KingTo == kingTo) return &castling;
  return nullptr;
}

// ANDed into the castling rights for both squares of every move: a move from
// or onto a king's or rook's home square ends the castlings that need it there.
inline constexpr std::array<int, 64> CastleMask = [] {
  std::array<int, 64> mask{};
  mask.fill(crAll);
  for (const TCastling& castling : Castlings) {
    mask[castling.KingFrom] &= ~castling.Right;
    mask[castling.RookFrom] &= ~castling.Right;
  }
  return mask;
}();

}  // namespace engine
