#pragma once

// The engine's opponents from the weakest to the strongest, each with its
// measured Elo (the README's table of every opponent's strength): the beginner rungs, then
// the levels. A level measured no stronger than one below it is left out, so
// that the Elo rises along the ladder.

#include "engine/Beginner.h"

#include <cstdlib>
#include <iterator>

namespace engine {

struct TLadderRung {
  int Beginner;  // index into BeginnerRungs, or -1 for a level
  int Level;     // the level, when not a beginner rung
  int Elo;
};

inline constexpr TLadderRung Ladder[] = {
    {0, 0, 264},   {1, 0, 489},   {2, 0, 684},   {3, 0, 918},   {-1, 0, 1161}, {-1, 2, 1294},
    {-1, 3, 1332}, {-1, 4, 1451}, {-1, 5, 1493}, {-1, 6, 1711}, {-1, 8, 1720},
};
inline constexpr int LadderMinElo = std::begin(Ladder)->Elo;
inline constexpr int LadderMaxElo = std::rbegin(Ladder)->Elo;

// The rung whose Elo is nearest; the weaker of two as near.
constexpr const TLadderRung& NearestRung(int elo) {
  const TLadderRung* nearest = std::begin(Ladder);
  for (const TLadderRung& rung : Ladder)
    if (std::abs(rung.Elo - elo) < std::abs(nearest->Elo - elo)) nearest = &rung;
  return *nearest;
}

}  // namespace engine
