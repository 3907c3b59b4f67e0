#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A position in the board component's terms, the form the engine board loads.
struct TBoardPosition {
  char Board[66] = "_";  // '_' at [0], squares a8..h1 at [1..64], '\0' at [65]; other letters are empty
  bool WhiteToMove = true;
  std::uint8_t CastlingAllowed = 0;  // bits 1 white king-side, 2 white queen-side, 4 and 8 black's
  std::uint8_t EnPassant = 0;        // square ordinal: 0 none, 1..64 a8..h1

  // Board letters from a8 onwards, a blank for an empty square; 64 of them.
  void SetPlacement(std::string_view letters) { letters.substr(0, 64).copy(Board + 1, 64); }
};

}  // namespace engine
