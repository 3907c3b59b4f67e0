#pragma once

// Moves the player types on the board, read for the side to move.

#include "board/BoardTypes.h"
#include "chess/Result.h"

#include <string>

class TBoardGame;

struct TTypedMove {
  Square From = None;
  Square To = None;
  char Promotion = 0;  // the piece a pawn becomes, lower case; 0: the board's choice
};

// Reads a move of the side to move, or says in a few words why the text is
// refused.
chess::TResult<TTypedMove> ReadTypedMove(const std::string& text, const TBoardGame& game);
