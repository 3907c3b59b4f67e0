#pragma once

// Squares: ordinals with rank 8 first and files A to H within a rank, their
// arithmetic and their names.

#include <cstdint>
#include <string>
#include <string_view>

namespace chess {

// clang-format off
enum Square : std::uint8_t {
  None = 0,
  A8 = 1, B8, C8, D8, E8, F8, G8, H8,
  A7 = 9, B7, C7, D7, E7, F7, G7, H7,
  A6 = 17, B6, C6, D6, E6, F6, G6, H6,
  A5 = 25, B5, C5, D5, E5, F5, G5, H5,
  A4 = 33, B4, C4, D4, E4, F4, G4, H4,
  A3 = 41, B3, C3, D3, E3, F3, G3, H3,
  A2 = 49, B2, C2, D2, E2, F2, G2, H2,
  A1 = 57, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

// Takes any number, so that every value a caller holds can be asked about.
constexpr bool OnBoard(int s) { return s >= A8 && s <= H1; }

constexpr int FileOf(Square s) { return (s - 1) % 8 + 1; }
constexpr int RankOf(Square s) { return 8 - (s - 1) / 8; }

// None when file or rank lies outside 1..8.
constexpr Square SquareAt(int file, int rank) {
  if (file < 1 || file > 8 || rank < 1 || rank > 8) return None;
  return static_cast<Square>((8 - rank) * 8 + file);
}

// "e2": file letter and rank digit; the empty text for a square off the board.
inline std::string SquareName(Square s) {
  if (!OnBoard(s)) return {};
  return {static_cast<char>('a' + FileOf(s) - 1), static_cast<char>('0' + RankOf(s))};
}

// The square named by the two letters at text[at], or None.
constexpr Square ReadSquare(std::string_view text, std::size_t at = 0) {
  if (at + 2 > text.size()) return None;
  const char file = text[at], rank = text[at + 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return None;
  return SquareAt(file - 'a' + 1, rank - '0');
}

}  // namespace chess
