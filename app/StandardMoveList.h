#pragma once

// The move list in standard notation: one line per full move of the game,
// "12. Nf3 Nc6", which screen readers hear as "12, knight f3, knight c6"; a
// click on either half of a line chooses the position after that half-move.

#include "app/ListBox.h"
#include "chess/Game.h"

#include <optional>

// A position of the game's record, as TGame::GotoMove takes it.
struct TRecordedPosition {
  int Move;
  bool WhiteToMove;
};

// Fills the list with the game's lines, the last one selected.
void ShowStandardNotation(TListBox& list, const chess::TGame& game);

// The position after the half-move of the selected line that the click
// chose, or after its last half when the keyboard chose the line; none
// without a selected line.
std::optional<TRecordedPosition> ChosenPosition(const TListBox& list, const chess::TGame& game);
