#pragma once

#include <cstdint>

namespace engine {

// Squares are 0..63: a8 = 0, h8 = 7, a1 = 56, h1 = 63; -1 is no square.
constexpr int NoSquare = -1;
constexpr int FileOf(int square) { return square & 7; }
constexpr int RowOf(int square) { return square >> 3; }

// Colour codes.
constexpr int White = 0;
constexpr int Black = 1;
// Piece codes; they index every per-piece table and the promotion byte.
constexpr int Pawn = 0;
constexpr int Knight = 1;
constexpr int Bishop = 2;
constexpr int Rook = 3;
constexpr int Queen = 4;
constexpr int King = 5;
// Colour and piece code of an empty square.
constexpr int Empty = 6;
// Black's board letter of each piece code; White's is its capital.
inline constexpr char PieceLetters[] = "pnbrqk";

// Flag bits of a move word.
constexpr std::uint8_t mfCapture = 1;  // en passant included
constexpr std::uint8_t mfCastle = 2;   // the king's move; the rook goes with it
constexpr std::uint8_t mfEnPassant = 4;
constexpr std::uint8_t mfDoubleStep = 8;
constexpr std::uint8_t mfPawn = 16;
constexpr std::uint8_t mfPromotion = 32;

// Castling rights, in the bit order of the board's castle set.
constexpr int crWhiteKingSide = 1;
constexpr int crWhiteQueenSide = 2;
constexpr int crBlackKingSide = 4;
constexpr int crBlackQueenSide = 8;
constexpr int crAll = crWhiteKingSide | crWhiteQueenSide | crBlackKingSide | crBlackQueenSide;

// Capacities of the move list and the per-ply stacks.
constexpr int MaxPly = 64;
constexpr int MaxMoves = 4096;
// Most entries one generation can add, for any placement at all: at most
// 32 x 32 from-to pairs, three extra entries for each of at most 24 promotion
// pairs, two castlings and two en-passant captures.
constexpr int MaxMovesPerPosition = 32 * 32 + 3 * 24 + 2 + 2;

// Scores. A side mated at ply p scores -MateScore + p; evaluations stay below
// every such score, so that a mate outranks any material and a score never
// reaches the root window's bounds.
constexpr int MateScore = 10000;
constexpr int MaxEvaluation = MateScore - MaxPly;

// One move in 32 bits: from, to, promotion piece (0 when none), flags.
struct TEngineMove {
  std::uint8_t From = 0;
  std::uint8_t To = 0;
  std::uint8_t Promotion = 0;
  std::uint8_t Flags = 0;

  bool SameSquares(const TEngineMove& other) const { return From == other.From && To == other.To; }
  friend bool operator==(const TEngineMove&, const TEngineMove&) = default;
};
static_assert(sizeof(TEngineMove) == 4);

struct TMoveEntry {
  TEngineMove Move;
  std::int32_t Score = 0;
};
static_assert(sizeof(TMoveEntry) == 8);

// What UnmakeMove needs to restore the position before Move.
struct TUndoEntry {
  TEngineMove Move;
  std::int32_t Captured = Empty;  // piece code that stood on the to-square
  std::int32_t Castle = 0;
  std::int32_t EpSquare = NoSquare;
  std::int32_t HalfMoves = 0;
};

using Bitboard = std::uint64_t;
constexpr Bitboard SquareBit(int square) { return Bitboard{1} << square; }

}  // namespace engine
