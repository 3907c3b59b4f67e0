#pragma once

// How long the computer's side plays from the opening book in the window: for
// its first half-moves of a game, fewer on the lower rungs, so that a weak
// opponent soon plays its own moves.

#include "chess/Game.h"

int LevelBookPlies(int level);
int BeginnerBookPlies(int rung);

// Whether the game's shown position lies within its first plies half-moves,
// by its move number, so that a game set up later in its course lies beyond.
bool WithinBookPlies(const chess::TGame& game, int plies);
