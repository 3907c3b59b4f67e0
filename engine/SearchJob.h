#pragma once

// One search at a time on a thread of its own, for every driver of the engine
// outside the board: the game's search to a depth or a beginner rung's move,
// cancelled within a node on request or at a deadline, each completed
// iteration reported, and the result tagged by the serial of its request, so
// that the result of a request the driver has since dropped can be told.
// Every call but Cancel comes from one thread, the driver's.

#include "engine/Beginner.h"
#include "engine/BoardPosition.h"
#include "engine/Searcher.h"
#include "engine/Types.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class TSearchJob {
 public:
  using Clock = std::chrono::steady_clock;

  // What to search: the position to Depth plies, or the beginner rung's move.
  struct TRequest {
    TBoardPosition Position;
    int Depth = 1;
    const TBeginnerRung* Beginner = nullptr;  // chooses the move in place of the search
    std::vector<TEngineMove> RootMoves = {};  // the moves it may play; every legal move when empty
    std::optional<std::uint64_t> Nodes = {};  // the most nodes this search visits
    std::optional<Clock::time_point> Deadline = {};
  };
  struct TResult {
    unsigned Serial = 0;
    // The search's line move (see TSearcher::Think) or the rung's choice;
    // none when it found no move.
    std::optional<TEngineMove> Move = {};
    std::uint64_t Nodes = 0;  // visited by this search
  };
  // Both are called on the job's thread: after every completed iteration of
  // the search, with the searcher to read its line and nodes; then once with
  // the result, whether the search completed or was cancelled. Either may
  // call Cancel, never Start, Wait or Reseed.
  using TIterationReport = std::function<void(const TSearcher& searcher, int depth, int score)>;
  using TResultReport = std::function<void(const TResult& result)>;

  // The seed fixes the beginner rungs' choices: the same seed, the same moves.
  explicit TSearchJob(std::uint64_t seed);
  // Cancels the search and waits for it.
  ~TSearchJob();
  TSearchJob(const TSearchJob&) = delete;
  TSearchJob& operator=(const TSearchJob&) = delete;

  // Cancels the search still running and waits for its result, then starts
  // this one; returns its serial, one higher than the last. The node limit
  // counts from the search's own first node, also for a beginner rung, whose
  // searcher counts on from the last search's.
  unsigned Start(TRequest request, TIterationReport onIteration, TResultReport onResult);
  // The running search stops within a node; its result is still reported.
  // Safe from any thread; nothing happens when none runs.
  void Cancel();
  // The running search is cancelled once the deadline passes; it may be set
  // or moved while it runs (a pondering search gets its time late).
  void SetDeadline(Clock::time_point deadline);
  // Returns once the last search has reported its result.
  void Wait();
  // Waits for the search, then seeds the rungs' choices anew.
  void Reseed(std::uint64_t seed);

 private:
  void Run(unsigned serial, const TRequest& request, const TIterationReport& onIteration,
           const TResultReport& onResult);
  void WatchDeadline();

  const std::unique_ptr<TSearcher> FSearcher = std::make_unique<TSearcher>();
  TBeginnerRandom FRandom;  // used by the job's thread alone while it runs
  unsigned FSerial = 0;
  std::thread FThread;
  std::thread FWatcher;  // runs while a search has a deadline

  // Shared by the driver, the job's thread and the watcher.
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FSearching = false;
  std::optional<Clock::time_point> FDeadline;
};

}  // namespace engine
