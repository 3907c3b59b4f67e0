#pragma once

// How a game ended, in the words the board shows and says.

#include "chess/GameEnd.h"

#include <string>

// "Checkmate: White wins", "Stalemate: draw", "Draw by threefold repetition",
// "Draw: neither side can mate", "Draw by the fifty-move rule", "The game
// record is full", "White ran out of time: Black wins" (or ": draw" when
// Black cannot mate); empty while the game goes on.
std::string GameEndText(const chess::TGameOutcome& outcome);
