#include "engine/Beginner.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

namespace {

struct TScoredMove {
  TEngineMove Move;
  int Score = 0;
};
using TRootMoves = std::array<TScoredMove, MaxMovesPerPosition>;

// In [0, 1), from the generator's bits alone, so that a seed gives the same
// moves with every standard library.
double Uniform(TBeginnerRandom& random) { return double(random() >> 11) * 0x1.0p-53; }

// Mean 0, spread 1: the sum of four uniform numbers, scaled; close enough to
// a normal error, and bounded.
double Error(TBeginnerRandom& random) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) sum += Uniform(random);
  return (sum - 2.0) * 1.7320508075688772;
}

// How far below the best move a move may score and still be played: by a
// blunder, or by the noise, whose error is at most 2 sqrt(3) either way.
int Reach(const TBeginnerRung& rung) { return std::max(rung.BlunderSize, rung.Noise * 7); }

// Every legal root move with the score of a search to the rung's depth: exact
// for a move within reach of the best so far, else at most the best so far
// less the reach. The number scored; a stopped search, or the budget spent,
// ends the list there.
int ScoreRootMoves(TSearcher& searcher, const TBeginnerRung& rung, TRootMoves& scored) {
  TEngineBoard& board = searcher.Board();
  const Bitboard answers = board.InCheck(board.Side()) ? board.CheckAnswers() : ~Bitboard{0};
  board.GenerateMoves();
  int count = 0;
  int best = -MateScore;
  const std::uint64_t firstNode = searcher.Nodes();
  for (std::size_t i = 0; i < board.PlyMoves().size() && searcher.Nodes() - firstNode < BeginnerNodeBudget;
       ++i) {
    const TEngineMove move = board.PlyMoves()[i].Move;
    if (!board.CanAnswer(move, answers) || !board.MakeMove(move)) continue;
    const int floor = std::max(best - Reach(rung), -MateScore);
    const int score = -searcher.Search(-MateScore, -floor, std::max(rung.Depth, 1) - 1);
    board.UnmakeMove();
    if (searcher.Cancelled()) break;
    scored[count++] = {move, score};
    best = std::max(best, score);
  }
  return count;
}

// A move that loses more than nothing and at most the rung's blunder size; the
// best move when there is none.
TEngineMove Blunder(std::span<const TScoredMove> moves, int best, const TBeginnerRung& rung,
                    TBeginnerRandom& random) {
  const auto isBlunder = [&](const TScoredMove& m) {
    return m.Score < best && best - m.Score <= rung.BlunderSize;
  };
  const auto count = std::ranges::count_if(moves, isBlunder);
  if (count == 0) return std::ranges::max(moves, {}, &TScoredMove::Score).Move;
  auto pick = std::min<std::ptrdiff_t>(std::ptrdiff_t(Uniform(random) * double(count)), count - 1);
  for (const TScoredMove& m : moves)
    if (isBlunder(m) && pick-- == 0) return m.Move;
  return moves.front().Move;
}

// The highest score after an error of the rung's spread is added to each.
TEngineMove NoisyBest(std::span<const TScoredMove> moves, const TBeginnerRung& rung,
                      TBeginnerRandom& random) {
  TEngineMove chosen = moves.front().Move;
  double highest = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const double judged = moves[i].Score + rung.Noise * Error(random);
    if (i == 0 || judged > highest) {
      highest = judged;
      chosen = moves[i].Move;
    }
  }
  return chosen;
}

}  // namespace

std::optional<TEngineMove> BeginnerMove(TSearcher& searcher, const TBoardPosition& position,
                                        const TBeginnerRung& rung, TBeginnerRandom& random) {
  searcher.LoadPosition(position);
  searcher.PrepareEvaluation();
  TRootMoves scored;
  const int count = ScoreRootMoves(searcher, rung, scored);
  if (count <= 0) return std::nullopt;
  const int best =
      std::ranges::max(std::span(scored.data(), std::size_t(count)), {}, &TScoredMove::Score).Score;
  // The moves out of reach go; the best stays first among equals.
  const auto end = std::remove_if(scored.begin(), scored.begin() + count,
                                  [&](const TScoredMove& m) { return m.Score <= best - Reach(rung); });
  const std::span<const TScoredMove> moves(scored.begin(), end);
  // A mate is never missed nor walked into by a blunder: the scores beyond
  // the evaluations are left to the noisy choice, whose error cannot reach them.
  if (Uniform(random) * 100 < rung.BlunderPercent && best <= MaxEvaluation)
    return Blunder(moves, best, rung, random);
  return NoisyBest(moves, rung, random);
}

}  // namespace engine
