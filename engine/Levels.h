#pragma once

// The game's levels of play, 0 to 8: the window's level display, the board's
// search depth, the tool's search and the UCI engine's Level option all keep
// to them. A level is the depth of the search, with level 0 searching as
// level 1 does.

#include <algorithm>

namespace engine {

inline constexpr int MinLevel = 0;
inline constexpr int MaxLevel = 8;
inline constexpr int DefaultLevel = 2;

// The plies a level's search goes deep.
constexpr int LevelDepth(int level) { return std::max(level, 1); }

// The depths the levels search.
inline constexpr int MinLevelDepth = LevelDepth(MinLevel);
inline constexpr int MaxLevelDepth = LevelDepth(MaxLevel);

}  // namespace engine
