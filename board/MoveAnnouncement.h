#pragma once

// The board's words for screen readers: pieces and moves (squares by chess::SquareName).

#include "board/BoardTypes.h"

#include <string>

// "white pawn" for a piece letter, "empty" for a blank.
std::string PieceName(char letter);
// The move from `from` to `to` as a sentence, from the Position strings
// before and after it and whether it gives check and leaves the side to move
// a move: "White pawn e2 to e4", "Black knight g8 takes f6, check", "White
// castles king side", "White pawn e7 to e8, promotes to queen, mate".
std::string DescribeMove(const std::string& before, const std::string& after, Square from, Square to,
                         bool check, bool canMove);
