#pragma once

#include <array>

// Placement tables from White's point of view, rank 8 first; Black reads them
// at Mirror[square].
namespace engine {

inline constexpr std::array<int, 64> Mirror = [] {
  std::array<int, 64> mirror{};
  for (int square = 0; square < 64; ++square) mirror[square] = (7 - square / 8) * 8 + square % 8;
  return mirror;
}();

// clang-format off
inline constexpr std::array<int, 64> PawnTable = {
    0,  0,  0,   0,   0,  0,  0, 0,
    5, 10, 15,  20,  20, 15, 10, 5,
    4,  8, 12,  16,  16, 12,  8, 4,
    3,  6,  9,  12,  12,  9,  6, 3,
    2,  4,  6,   8,   8,  6,  4, 2,
    1,  2,  3,   4,   4,  3,  2, 1,
    0,  0,  0, -20, -20,  0,  0, 0,
    0,  0,  0,   0,   0,  0,  0, 0,
};

inline constexpr std::array<int, 64> KingSideShelter = {
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  5,  5,  5,
    0, 0, 0, 0, 0, 10, 10, 10,
    0, 0, 0, 0, 0, 20, 20, 20,
    0, 0, 0, 0, 0,  0,  0,  0,
};

inline constexpr std::array<int, 64> QueenSideShelter = {
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     5,  5,  5, 0, 0, 0, 0, 0,
    10, 10, 10, 0, 0, 0, 0, 0,
    20, 20, 20, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
};

// Knights and bishops alike.
inline constexpr std::array<int, 64> MinorTable = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};

inline constexpr std::array<int, 64> KingMiddleTable = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10,   0,  10, -20,   0, -20,  10,   0,
};

inline constexpr std::array<int, 64> KingEndTable = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// clang-format on

}  // namespace engine
