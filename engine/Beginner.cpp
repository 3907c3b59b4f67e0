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

// Every legal root move the searcher allows with the score of a search to the rung's depth: exact
// for a move within reach of the best so far, else at most the best so far
// less the reach. The number scored; a stopped search ends the list there, and
// the move whose search it cut is left out.
int ScoreRootMoves(TSearcher& searcher, const TBeginnerRung& rung, TRootMoves& scored) {
  TEngineBoard& board = searcher.Board();
  const Bitboard answers = board.InCheck(board.Side()) ? board.CheckAnswers() : ~Bitboard{0};
  board.GenerateMoves();
  int count = 0;
  int best = -MateScore;
  for (std::size_t i = 0; i < board.PlyMoves().size(); ++i) {
    const TEngineMove move = board.PlyMoves()[i].Move;
    if (!searcher.IsRootMove(move) || !board.CanAnswer(move, answers) || !board.MakeMove(move)) continue;
    const int floor = std::max(best - Reach(rung), -MateScore);
    const int score = -searcher.Search(-MateScore, -floor, std::max(rung.Depth, 1) - 1);
    board.UnmakeMove();
    if (searcher.Cancelled()) break;
    scored[count++] = {move, score};
    best = std::max(best, score);
  }
  return count;
}

// Every legal root move the searcher allows with the evaluation after it, no search: the hurried
// look of a player whose budget ran out before a single move was thought through.
int JudgeRootMoves(TSearcher& searcher, TRootMoves& scored) {
  TEngineBoard& board = searcher.Board();
  const Bitboard answers = board.InCheck(board.Side()) ? board.CheckAnswers() : ~Bitboard{0};
  board.GenerateMoves();
  int count = 0;
  for (const TMoveEntry& entry : board.PlyMoves()) {
    if (!searcher.IsRootMove(entry.Move) || !board.CanAnswer(entry.Move, answers) ||
        !board.MakeMove(entry.Move))
      continue;
    scored[count++] = {entry.Move, -searcher.Evaluate()};
    board.UnmakeMove();
  }
  return count;
}

// The root moves scored within the budget, which the searcher's own node limit
// holds: the search reads it at every node, so however long the quiescence
// search below a root move runs, it ends there. A sooner limit of the caller's
// is kept. The budget's stop is no stop for the caller, so it is cleared; a
// stop from elsewhere at that moment is moot, since the move is chosen at once.
int ScoreRootMovesWithinBudget(TSearcher& searcher, const TBeginnerRung& rung, TRootMoves& scored) {
  const std::uint64_t callerLimit = searcher.NodeLimit();
  const std::uint64_t budgetEnd =
      searcher.Nodes() + std::min(BeginnerNodeBudget, UINT64_MAX - searcher.Nodes());
  if (budgetEnd >= callerLimit) return ScoreRootMoves(searcher, rung, scored);
  searcher.SetNodeLimit(budgetEnd);
  const int count = ScoreRootMoves(searcher, rung, scored);
  searcher.SetNodeLimit(callerLimit);
  if (searcher.Nodes() < budgetEnd) return count;
  searcher.ClearCancel();
  return count > 0 ? count : JudgeRootMoves(searcher, scored);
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
  const int count = ScoreRootMovesWithinBudget(searcher, rung, scored);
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
