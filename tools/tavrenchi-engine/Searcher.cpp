#include "tools/tavrenchi-engine/Searcher.h"

#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <cstdint>
#include <string>

namespace uci {

namespace {

// The first legal move in square order, a pawn reaching the last rank becoming
// a queen; the empty text when there is none.
std::string FirstLegalMove(const chess::TGame& game) {
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to) {
      chess::TMove move{static_cast<Square>(from), static_cast<Square>(to), 0};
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

void TSearcher::Start(const chess::TGame& game, const TGoLimits& limits, int depth) {
  TJob job;
  job.Started = Clock::now();
  Stop();
  job.Limits = limits;
  if (!limits.Infinite) job.Budget = TimeBudget(limits, game.WhiteToMove());
  job.InCheck = chess::KingAttacked(game.Position().Board, game.WhiteToMove() ? 'K' : 'k');
  job.FirstLegalMove = FirstLegalMove(game);
  FSession->SetPosition(game);
  FSession->SetDepth(depth);
  FStopRequested = false;
  FSearchDone = false;
  FCancelAfterFirstIteration = false;
  FCompletedDepth = 0;
  FBestMove.clear();
  FIterationStarted = job.Started;
  FLastIteration = FIterationBefore = {};
  FThread = std::thread([this, job] { Run(job); });
}

void TSearcher::Stop() {
  if (!FThread.joinable()) return;
  {
    std::lock_guard lock(FMutex);
    FStopRequested = true;
  }
  FChanged.notify_all();
  FThread.join();
}

// The search thread: runs the engine on a worker, ends it when its time is up
// or the GUI says stop, and writes the move.
void TSearcher::Run(const TJob& job) {
  TChessThread& engine = FSession->Engine();
  engine.FCancel = false;
  engine.FNodeLimit = UINT64_MAX;
  engine.OnIteration = [this, &job](int depth, int score) { Iteration(job, depth, score); };
  std::thread worker;
  if (job.HasMove()) {
    worker = std::thread([this, &engine] {
      engine.Think();
      {
        std::lock_guard lock(FMutex);
        FSearchDone = true;
      }
      FChanged.notify_all();
    });
  } else {
    FOut.Line(std::string("info depth 0 score ") + (job.InCheck ? "mate 0" : "cp 0"));
    std::lock_guard lock(FMutex);
    FSearchDone = true;
  }

  std::unique_lock lock(FMutex);
  WaitForSearch(job, lock);
  // An infinite search gives its move only when told to stop.
  if (job.Limits.Infinite) FChanged.wait(lock, [this] { return FStopRequested; });
  const std::string move = !job.HasMove() ? "0000" : FCompletedDepth > 0 ? FBestMove : job.FirstLegalMove;
  lock.unlock();
  if (worker.joinable()) worker.join();
  FOut.Line("bestmove " + move);
}

void TSearcher::WaitForSearch(const TJob& job, std::unique_lock<std::mutex>& lock) {
  const auto ended = [this] { return FSearchDone || FStopRequested; };
  // Time that runs out never cancels depth 1; a stop from the GUI does.
  if (job.Budget && !FChanged.wait_until(lock, job.Started + *job.Budget, ended)) CancelLocked(true);
  FChanged.wait(lock, ended);
  if (!FSearchDone) CancelLocked(false);  // the GUI said stop
  FChanged.wait(lock, [this] { return FSearchDone; });
}

// Cancels the search now, or, with keepFirstIteration, once depth 1 is complete.
void TSearcher::CancelLocked(bool keepFirstIteration) {
  if (keepFirstIteration && FCompletedDepth == 0)
    FCancelAfterFirstIteration = true;
  else
    FSession->Engine().FCancel = true;
}

// The worker, after every completed iteration: reports it, keeps its move, and
// ends the search when the next iteration would not finish in time.
void TSearcher::Iteration(const TJob& job, int depth, int score) {
  TChessThread& engine = FSession->Engine();
  FOut.Line(InfoLine(job, depth, score));
  const Clock::time_point now = Clock::now();
  std::lock_guard lock(FMutex);
  FBestMove = chess::LongName(ChessMove(engine.BestMove()));
  FCompletedDepth = depth;
  FIterationBefore = FLastIteration;
  FLastIteration = now - FIterationStarted;
  FIterationStarted = now;
  if (job.Limits.Nodes) engine.FNodeLimit = *job.Limits.Nodes;
  const auto micro = [](Clock::duration d) { return std::chrono::duration_cast<Microseconds>(d); };
  if (FCancelAfterFirstIteration ||
      (job.Budget && !NextIterationFits(micro(now - job.Started), micro(FLastIteration),
                                        micro(FIterationBefore), *job.Budget)))
    engine.FCancel = true;
}

std::string TSearcher::InfoLine(const TJob& job, int depth, int score) const {
  const TChessThread& engine = FSession->Engine();
  const auto elapsed = std::chrono::duration_cast<Microseconds>(Clock::now() - job.Started).count();
  const std::uint64_t nodes = engine.Nodes();
  const std::uint64_t nps = elapsed > 0 ? nodes * 1000000 / std::uint64_t(elapsed) : 0;
  std::string line = "info depth " + std::to_string(depth) + " score " + ScoreText(score) + " nodes " +
                     std::to_string(nodes) + " nps " + std::to_string(nps) + " time " +
                     std::to_string(elapsed / 1000) + " pv";
  for (const engine::TEngineMove move : engine.PrincipalVariation())
    line += " " + chess::LongName(ChessMove(move));
  return line;
}

}  // namespace uci
