#pragma once

// Moves the player types on the board, read for the side to move.

#include "board/BoardTypes.h"

#include <string>

namespace chess {
class TGame;
}

struct TTypedMove {
  Square From = None;
  Square To = None;
  char Promotion = 0;  // the piece a pawn becomes, lower case; 0: the board's choice
};

// Reads a move of the side to move: returns the empty text and sets move, or
// says in a few words why the text is refused.
std::string ReadTypedMove(const std::string& text, const chess::TGame& game, TTypedMove& move);
