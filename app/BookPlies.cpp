#include "app/BookPlies.h"

#include "engine/Levels.h"

#include <algorithm>

// From 6 half-moves at level 0 to 16 at the top level.
int LevelBookPlies(int level) {
  return 6 + 10 * (level - engine::MinLevel) / (engine::MaxLevel - engine::MinLevel);
}

// From 4 half-moves on the lowest rung to 6.
int BeginnerBookPlies(int rung) { return std::min(4 + rung, 6); }

bool WithinBookPlies(const chess::TGame& game, int plies) {
  return 2 * (game.MoveNumber() - 1) + (game.WhiteToMove() ? 0 : 1) < plies;
}
