#pragma once

// The game's sounds, each synthesised from tones and a noise of fixed seed,
// so that every run makes the same samples.

#include "tools/sounds/Wave.h"

#include <string>
#include <vector>

namespace sounds {

struct TRecipe {
  const char* FileName;  // under resources/sounds/
  TWave (*Make)();
};

// Move, capture, castling, check, the game's end, an illegal move and low
// time, in that order.
const std::vector<TRecipe>& Recipes();

}  // namespace sounds
