#include "tools/tavrenchi-engine/UciSearch.h"

#include "bridge/EngineConversion.h"
#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <cstdint>
#include <string>

namespace uci {

namespace {

// The first legal move in square order, a pawn reaching the last rank becoming
// a queen; the empty text when there is none.
std::string FirstLegalMove(const chess::TGame& game) {
  using enum chess::Square;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to) {
      chess::TMove move{static_cast<chess::Square>(from), static_cast<chess::Square>(to), 0};
      if (!game.IsLegalMove(move.From, move.To)) continue;
      if (chess::IsPromotion(game.Position().Board[from], move.To)) move.Promotion = 'q';
      return chess::LongName(move);
    }
  return {};
}

// Centipawns from the side to move's view, or the moves to a mate: negative
// when the side to move is mated.
std::string ScoreText(int score) {
  if (score > engine::MaxEvaluation) return "mate " + std::to_string((engine::MateScore - score + 1) / 2);
  if (score < -engine::MaxEvaluation) return "mate " + std::to_string(-(engine::MateScore + score) / 2);
  return "cp " + std::to_string(score);
}

}  // namespace

void TUciSearch::Start(const chess::TGame& game, const TGoLimits& limits, int depth) {
  Launch(game, limits, depth, nullptr);
}

void TUciSearch::Start(const chess::TGame& game, const TGoLimits& limits, const engine::TBeginnerRung& rung) {
  Launch(game, limits, 1, &rung);
}

// The reason comes at once, before the answer to any later command.
void TUciSearch::Refuse(const TGoLimits& limits, const std::string& reason) {
  Stop();
  FOut.Error(reason);
  TGo go;
  go.Started = Clock::now();
  go.Limits = limits;
  go.Refused = true;
  Begin(std::move(go));
  AnswerWithoutSearch();
}

void TUciSearch::PonderHit() {
  std::lock_guard lock(FMutex);
  if (!FPondering) return;
  FPondering = false;
  FTimeStarted = Clock::now();
  if (FGo.Budget && !FResult) FJob.SetDeadline(FTimeStarted + *FGo.Budget);
  AnswerWhenDue();
}

// Its stop cancels a search still running, and a search that has ended gives
// its move at once.
void TUciSearch::Stop() {
  {
    std::lock_guard lock(FMutex);
    FStopRequested = true;
    AnswerWhenDue();
  }
  FJob.Cancel();
  FJob.Wait();
}

// With searchmoves, the first of them stands in for the first legal move.
TUciSearch::TGo TUciSearch::Go(const chess::TGame& game, const TGoLimits& limits) {
  TGo go;
  go.Started = Clock::now();
  go.Limits = limits;
  if (!limits.Infinite) go.Budget = TimeBudget(limits, game.WhiteToMove());
  go.InCheck = chess::KingAttacked(game.Position().Board, game.WhiteToMove() ? 'K' : 'k');
  go.FirstLegalMove =
      limits.SearchMoves.empty() ? FirstLegalMove(game) : chess::LongName(limits.SearchMoves.front());
  return go;
}

// Time that runs out ends the search at once, depth 1 included; while it
// ponders, its time has not started.
void TUciSearch::Launch(const chess::TGame& game, const TGoLimits& limits, int depth,
                        const engine::TBeginnerRung* rung) {
  TGo go = Go(game, limits);
  go.Beginner = rung;
  engine::TSearchJob::TRequest request{.Position = bridge::EnginePosition(game.Position()),
                                       .Depth = depth,
                                       .Beginner = rung,
                                       .Nodes = limits.Nodes};
  for (const chess::TMove& move : limits.SearchMoves) request.RootMoves.push_back(bridge::EngineMove(move));
  if (go.Budget && !limits.Ponder) request.Deadline = go.Started + *go.Budget;
  Begin(std::move(go));
  if (!FGo.HasMove()) return AnswerWithoutSearch();
  FJob.Start(
      std::move(request),
      [this](const engine::TSearcher& searcher, int depth, int score) { Iteration(searcher, depth, score); },
      [this](const engine::TSearchJob::TResult& result) { Finished(result); });
}

// Stops the last search, its move written, and makes this go the one to answer.
void TUciSearch::Begin(TGo go) {
  Stop();
  FGo = std::move(go);
  std::lock_guard lock(FMutex);
  FAnswerDue = true;
  FStopRequested = false;
  FPondering = FGo.Limits.Ponder;
  FTimeStarted = FGo.Started;
  FResult.reset();
  FCompletedDepth = 0;
  FBestMove.clear();
  FIterationStarted = FGo.Started;
  FLastIteration = FIterationBefore = {};
}

// A position without a move is scored at depth 0, unless it was refused.
void TUciSearch::AnswerWithoutSearch() {
  if (!FGo.Refused) FOut.Line(std::string("info depth 0 score ") + (FGo.InCheck ? "mate 0" : "cp 0"));
  std::lock_guard lock(FMutex);
  FResult.emplace();
  AnswerWhenDue();
}

// The job's thread, after every completed iteration: reports it, keeps its
// move, and ends the search when the next iteration would not finish in time;
// while it ponders, its time has not started.
void TUciSearch::Iteration(const engine::TSearcher& searcher, int depth, int score) {
  FOut.Line(InfoLine(searcher, depth, score));
  const Clock::time_point now = Clock::now();
  std::lock_guard lock(FMutex);
  FBestMove = chess::LongName(bridge::ChessMove(searcher.BestMove()));
  FCompletedDepth = depth;
  FIterationBefore = FLastIteration;
  FLastIteration = now - FIterationStarted;
  FIterationStarted = now;
  const auto micro = [](Clock::duration d) { return std::chrono::duration_cast<Microseconds>(d); };
  if (FGo.Budget && !FPondering &&
      !NextIterationFits(micro(now - FTimeStarted), micro(FLastIteration), micro(FIterationBefore),
                         *FGo.Budget))
    FJob.Cancel();
}

// The job's thread, once the search has ended: the beginner rung's move is
// reported as a completed iteration of its depth.
void TUciSearch::Finished(const engine::TSearchJob::TResult& result) {
  const bool beginnerMove = FGo.Beginner && result.Move;
  const std::string name = beginnerMove ? chess::LongName(bridge::ChessMove(*result.Move)) : std::string();
  if (beginnerMove) {
    const auto elapsed = std::chrono::duration_cast<Milliseconds>(Clock::now() - FGo.Started).count();
    FOut.Line("info depth " + std::to_string(FGo.Beginner->Depth) + " nodes " + std::to_string(result.Nodes) +
              " time " + std::to_string(elapsed) + " pv " + name);
  }
  std::lock_guard lock(FMutex);
  if (beginnerMove) {
    FBestMove = name;
    FCompletedDepth = FGo.Beginner->Depth;
  }
  FResult = result;
  AnswerWhenDue();
}

// Once the search has ended; a pondering search gives its move only after
// ponderhit or stop, an infinite one only after stop.
void TUciSearch::AnswerWhenDue() {
  if (!FAnswerDue || !FResult) return;
  if ((FPondering || FGo.Limits.Infinite) && !FStopRequested) return;
  FAnswerDue = false;
  FOut.Line("bestmove " + ChosenMove());
}

// The move of the last completed iteration. Before depth 1 is complete: the
// best root move whose depth-1 score is complete, else the first legal move.
std::string TUciSearch::ChosenMove() {
  if (!FGo.HasMove()) return "0000";
  if (FCompletedDepth > 0) return FBestMove;
  const auto elapsed = std::chrono::duration_cast<Milliseconds>(Clock::now() - FGo.Started).count();
  FOut.Line("info nodes " + std::to_string(FResult->Nodes) + " time " + std::to_string(elapsed));
  return FResult->Move ? chess::LongName(bridge::ChessMove(*FResult->Move)) : FGo.FirstLegalMove;
}

std::string TUciSearch::InfoLine(const engine::TSearcher& searcher, int depth, int score) const {
  const auto elapsed = std::chrono::duration_cast<Microseconds>(Clock::now() - FGo.Started).count();
  const std::uint64_t nodes = searcher.Nodes();
  const std::uint64_t nps = elapsed > 0 ? nodes * 1000000 / std::uint64_t(elapsed) : 0;
  std::string line = "info depth " + std::to_string(depth) + " score " + ScoreText(score) + " nodes " +
                     std::to_string(nodes) + " nps " + std::to_string(nps) + " time " +
                     std::to_string(elapsed / 1000) + " pv";
  for (const engine::TEngineMove move : searcher.PrincipalVariation())
    line += " " + chess::LongName(bridge::ChessMove(move));
  return line;
}

}  // namespace uci
