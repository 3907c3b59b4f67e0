#pragma once

// The beginner rungs: opponents below the weakest level that play like a weak
// human. Every root move is scored by the game's own search at a shallow
// depth; the move played is the best after a random error is added to each
// score, and now and then a blunder: any move that loses at most the rung's
// blunder size. Both grow as the rung falls.

#include "engine/BoardPosition.h"
#include "engine/Searcher.h"
#include "engine/Types.h"

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

struct TBeginnerRung {
  const char* Name;  // the rung's place; its measured Elo is in the ladder
  int AimedElo;
  int Depth;           // plies of each root move's search, quiescence below
  int Noise;           // centipawns: the spread of the error added to each score
  int BlunderPercent;  // moves in a hundred that are blunders
  int BlunderSize;     // centipawns: the most a blunder may lose
};

// Weakest first.
inline constexpr TBeginnerRung BeginnerRungs[] = {
    {"Beginner 1", 400, 1, 125, 29, 850},
    {"Beginner 2", 600, 1, 90, 22, 600},
    {"Beginner 3", 800, 1, 60, 15, 400},
    {"Beginner 4", 1000, 1, 35, 8, 250},
};
inline constexpr int BeginnerRungCount = int(std::size(BeginnerRungs));

// Nodes a rung spends on one move: once they are spent, the search stops where
// it stands, and the root moves not yet scored are not considered, as a player
// who stops looking; if no move was scored, every move is judged by the
// evaluation after it alone. A few tenths of a second at most; ordinary
// positions need a fraction of it.
inline constexpr std::uint64_t BeginnerNodeBudget = 400000;

// The generator of the rungs' choices: the same seed, the same moves.
using TBeginnerRandom = std::mt19937_64;

// The rung's move in the position, chosen among the root moves the searcher
// allows (SetRootMoves) scored before the searcher was cancelled (or reached
// its node limit) or the node budget was spent, all of them otherwise; nullopt
// when there is no such move or none was scored. The searcher's node count
// goes on from where it stood, and its node limit is compared with that count;
// the limit is as before afterwards, and the searcher is cancelled only by its
// own limit or a Cancel. Uses the searcher's board and tables: no Think may run
// on it meanwhile.
std::optional<TEngineMove> BeginnerMove(TSearcher& searcher, const TBoardPosition& position,
                                        const TBeginnerRung& rung, TBeginnerRandom& random);

}  // namespace engine
