// A search on a thread of its own, with a watcher for its deadline.

#include "engine/SearchJob.h"

namespace engine {

TSearchJob::TSearchJob(std::uint64_t seed) : FRandom(seed) {}

TSearchJob::~TSearchJob() {
  Cancel();
  Wait();
}

unsigned TSearchJob::Start(TRequest request, TIterationReport onIteration, TResultReport onResult) {
  Cancel();
  Wait();
  FSearcher->ClearCancel();
  const bool timed = request.Deadline.has_value();
  {
    std::lock_guard lock(FMutex);
    FSearching = true;
    FDeadline = request.Deadline;
  }
  const unsigned serial = ++FSerial;
  FThread = std::thread([this, serial, request = std::move(request), onIteration = std::move(onIteration),
                         onResult = std::move(onResult)] { Run(serial, request, onIteration, onResult); });
  if (timed) FWatcher = std::thread([this] { WatchDeadline(); });
  return serial;
}

void TSearchJob::Cancel() { FSearcher->Cancel(); }

void TSearchJob::SetDeadline(Clock::time_point deadline) {
  {
    std::lock_guard lock(FMutex);
    if (!FSearching) return;
    FDeadline = deadline;
  }
  FChanged.notify_all();
  if (!FWatcher.joinable()) FWatcher = std::thread([this] { WatchDeadline(); });
}

void TSearchJob::Wait() {
  if (FThread.joinable()) FThread.join();
  if (FWatcher.joinable()) FWatcher.join();
}

void TSearchJob::Reseed(std::uint64_t seed) {
  Wait();
  FRandom.seed(seed);
}

void TSearchJob::Run(unsigned serial, const TRequest& request, const TIterationReport& onIteration,
                     const TResultReport& onResult) {
  TSearcher& searcher = *FSearcher;
  const std::uint64_t firstNode = request.Beginner ? searcher.Nodes() : 0;
  searcher.SetNodeLimit(request.Nodes ? firstNode + *request.Nodes : UINT64_MAX);
  if (onIteration)
    searcher.SetIterationCallback([&](int depth, int score) { onIteration(searcher, depth, score); });
  searcher.SetRootMoves(request.RootMoves);
  TResult result{serial};
  if (request.Beginner)
    result.Move = BeginnerMove(searcher, request.Position, *request.Beginner, FRandom);
  else if (searcher.Think(request.Position, request.Depth))
    result.Move = searcher.BestMove();
  result.Nodes = searcher.Nodes() - firstNode;
  searcher.SetIterationCallback(nullptr);
  {
    std::lock_guard lock(FMutex);
    FSearching = false;
  }
  FChanged.notify_all();
  if (onResult) onResult(result);
}

// Until the search ends: cancels it when its deadline passes, however often
// the deadline is moved.
void TSearchJob::WatchDeadline() {
  std::unique_lock lock(FMutex);
  while (FSearching) {
    const Clock::time_point deadline = *FDeadline;
    if (!FChanged.wait_until(lock, deadline, [&] { return !FSearching || FDeadline != deadline; })) {
      FSearcher->Cancel();
      return;
    }
  }
}

}  // namespace engine
