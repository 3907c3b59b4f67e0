// The review of a game, position by position along its record.

#include "review/Review.h"

#include "chess/GameEnd.h"
#include "chess/Rules.h"
#include "chess/San.h"

namespace review {

namespace {

std::optional<double> LossInPawns(TScore before, TScore after, bool whiteMoved) {
  if (before.IsMate() || after.IsMate()) return std::nullopt;
  const double lost = (before.Value - after.Value) / 100.0;
  return whiteMoved ? lost : -lost;
}

}  // namespace

std::optional<TScore> ScoreWithoutMoves(const chess::TPosition& position) {
  const chess::TGameOutcome outcome = chess::OutcomeOf(position, false, false);
  if (outcome.End == chess::GameEnd::Checkmate) return MateIn(0, outcome.Winner == 1);
  if (outcome.End == chess::GameEnd::Stalemate) return Centipawns(0);
  return std::nullopt;
}

chess::TResult<TReview> ReviewGame(const chess::TGame& game, const std::vector<TPositionAnalysis>& analysis) {
  const std::vector<chess::TMove> moves = game.RecordedMoves();
  if (analysis.size() != moves.size() + 1)
    return chess::TFailure{"the analysis holds " + std::to_string(analysis.size()) + " positions, the game " +
                           std::to_string(moves.size() + 1)};
  TReview review;
  chess::TPosition position = game.FirstPosition();
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    const std::optional<chess::TMove>& best = analysis[ply].Best;
    if (!best || !chess::IsLegal(position, best->From, best->To))
      return chess::TFailure{"the analysis gives no legal move before half-move " + std::to_string(ply + 1)};
    TMoveVerdict verdict;
    verdict.Ply = static_cast<int>(ply) + 1;
    verdict.WhiteMoved = position.WhiteToMove;
    verdict.San = chess::WriteSan(position, moves[ply]);
    verdict.BetterSan = chess::WriteSan(position, *best);
    verdict.Before = analysis[ply].Score;
    verdict.After = analysis[ply + 1].Score;
    verdict.Class =
        Classify(verdict.Before, verdict.After, verdict.WhiteMoved, verdict.San == verdict.BetterSan);
    verdict.LossPawns = LossInPawns(verdict.Before, verdict.After, verdict.WhiteMoved);
    review.Moves.push_back(verdict);
    position.Play(moves[ply]);
  }
  std::vector<TScore> scores;
  for (const TPositionAnalysis& said : analysis) scores.push_back(said.Score);
  review.Accuracy = GameAccuracy(scores, game.FirstPosition().WhiteToMove);
  return review;
}

}  // namespace review
