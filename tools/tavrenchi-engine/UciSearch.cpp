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
  TJob job = Job(game, limits);
  job.Depth = depth;
  Launch(std::move(job));
}

void TUciSearch::Start(const chess::TGame& game, const TGoLimits& limits, const engine::TBeginnerRung& rung) {
  TJob job = Job(game, limits);
  job.Beginner = &rung;
  Launch(std::move(job));
}

// The reason comes at once, before the answer to any later command.
void TUciSearch::Refuse(const TGoLimits& limits, const std::string& reason) {
  Stop();
  FOut.Error(reason);
  TJob job;
  job.Started = Clock::now();
  job.Limits = limits;
  job.Refused = true;
  Launch(std::move(job));
}

void TUciSearch::PonderHit() {
  {
    std::lock_guard lock(FMutex);
    if (!FPondering) return;
    FPondering = false;
    FTimeStarted = Clock::now();
  }
  FChanged.notify_all();
}

// With searchmoves, the first of them stands in for the first legal move.
TUciSearch::TJob TUciSearch::Job(const chess::TGame& game, const TGoLimits& limits) {
  TJob job;
  job.Started = Clock::now();
  job.Position = bridge::EnginePosition(game.Position());
  job.Limits = limits;
  if (!limits.Infinite) job.Budget = TimeBudget(limits, game.WhiteToMove());
  job.InCheck = chess::KingAttacked(game.Position().Board, game.WhiteToMove() ? 'K' : 'k');
  for (const chess::TMove& move : limits.SearchMoves) job.RootMoves.push_back(bridge::EngineMove(move));
  job.FirstLegalMove =
      limits.SearchMoves.empty() ? FirstLegalMove(game) : chess::LongName(limits.SearchMoves.front());
  return job;
}

void TUciSearch::Launch(TJob job) {
  Stop();
  FStopRequested = false;
  FPondering = job.Limits.Ponder;
  FTimeStarted = job.Started;
  FSearchDone = false;
  FCompletedDepth = 0;
  FBestMove.clear();
  FIterationStarted = job.Started;
  FLastIteration = FIterationBefore = {};
  FThread = std::thread([this, job = std::move(job)] { Run(job); });
}

void TUciSearch::Stop() {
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
void TUciSearch::Run(const TJob& job) {
  engine::TSearcher& searcher = *FSearcher;
  searcher.ClearCancel();
  // A beginner's nodes count on from the last search's.
  const std::uint64_t firstNode = job.Beginner ? searcher.Nodes() : 0;
  searcher.SetNodeLimit(job.Limits.Nodes ? firstNode + *job.Limits.Nodes : UINT64_MAX);
  searcher.SetIterationCallback([this, &job](int depth, int score) { Iteration(job, depth, score); });
  searcher.SetRootMoves(job.RootMoves);
  bool lineFound = false;
  std::thread worker;
  if (job.HasMove()) {
    worker = std::thread([this, &job, &lineFound] {
      const bool found = job.Beginner ? PlayBeginner(job) : FSearcher->Think(job.Position, job.Depth);
      {
        std::lock_guard lock(FMutex);
        lineFound = found;
        FSearchDone = true;
      }
      FChanged.notify_all();
    });
  } else {
    if (!job.Refused) FOut.Line(std::string("info depth 0 score ") + (job.InCheck ? "mate 0" : "cp 0"));
    std::lock_guard lock(FMutex);
    FSearchDone = true;
  }

  std::unique_lock lock(FMutex);
  // A pondering search gives its move only after ponderhit or stop, an
  // infinite one only when told to stop.
  FChanged.wait(lock, [this] { return !FPondering || FStopRequested; });
  WaitForSearch(job, lock);
  if (job.Limits.Infinite) FChanged.wait(lock, [this] { return FStopRequested; });
  const std::string move = ChosenMove(job, lineFound);
  lock.unlock();
  if (worker.joinable()) worker.join();
  FOut.Line("bestmove " + move);
}

// The beginner rung's move, reported as a completed iteration of its depth.
bool TUciSearch::PlayBeginner(const TJob& job) {
  const std::uint64_t firstNode = FSearcher->Nodes();
  const std::optional<engine::TEngineMove> move =
      engine::BeginnerMove(*FSearcher, job.Position, *job.Beginner, FRandom);
  if (!move) return false;
  const std::string name = chess::LongName(bridge::ChessMove(*move));
  const auto elapsed = std::chrono::duration_cast<Milliseconds>(Clock::now() - job.Started).count();
  FOut.Line("info depth " + std::to_string(job.Beginner->Depth) + " nodes " +
            std::to_string(FSearcher->Nodes() - firstNode) + " time " + std::to_string(elapsed) + " pv " +
            name);
  std::lock_guard lock(FMutex);
  FBestMove = name;
  FCompletedDepth = job.Beginner->Depth;
  return true;
}

// Time that runs out and a stop from the GUI end the search at once, depth 1
// included.
void TUciSearch::WaitForSearch(const TJob& job, std::unique_lock<std::mutex>& lock) {
  const auto ended = [this] { return FSearchDone || FStopRequested; };
  if (job.Budget && !FChanged.wait_until(lock, FTimeStarted + *job.Budget, ended)) FSearcher->Cancel();
  FChanged.wait(lock, ended);
  if (!FSearchDone) FSearcher->Cancel();  // the GUI said stop
  FChanged.wait(lock, [this] { return FSearchDone; });
}

// The move of the last completed iteration. Before depth 1 is complete: the
// best root move whose depth-1 score is complete, else the first legal move.
std::string TUciSearch::ChosenMove(const TJob& job, bool lineFound) {
  if (!job.HasMove()) return "0000";
  if (FCompletedDepth > 0) return FBestMove;
  const auto elapsed = std::chrono::duration_cast<Milliseconds>(Clock::now() - job.Started).count();
  FOut.Line("info nodes " + std::to_string(FSearcher->Nodes()) + " time " + std::to_string(elapsed));
  return lineFound ? chess::LongName(bridge::ChessMove(FSearcher->BestMove())) : job.FirstLegalMove;
}

// The worker, after every completed iteration: reports it, keeps its move, and
// ends the search when the next iteration would not finish in time; while it
// ponders, its time has not started.
void TUciSearch::Iteration(const TJob& job, int depth, int score) {
  FOut.Line(InfoLine(job, depth, score));
  const Clock::time_point now = Clock::now();
  std::lock_guard lock(FMutex);
  FBestMove = chess::LongName(bridge::ChessMove(FSearcher->BestMove()));
  FCompletedDepth = depth;
  FIterationBefore = FLastIteration;
  FLastIteration = now - FIterationStarted;
  FIterationStarted = now;
  const auto micro = [](Clock::duration d) { return std::chrono::duration_cast<Microseconds>(d); };
  if (job.Budget && !FPondering &&
      !NextIterationFits(micro(now - FTimeStarted), micro(FLastIteration), micro(FIterationBefore),
                         *job.Budget))
    FSearcher->Cancel();
}

std::string TUciSearch::InfoLine(const TJob& job, int depth, int score) const {
  const engine::TSearcher& searcher = *FSearcher;
  const auto elapsed = std::chrono::duration_cast<Microseconds>(Clock::now() - job.Started).count();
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
