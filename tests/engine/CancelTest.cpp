#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

using namespace engine;

namespace {

// Hands iteration reports from the searching thread to the test thread.
struct TIterationLog {
  std::mutex Mutex;
  std::condition_variable Changed;
  int LastDepth = 0;
  bool Released = false;

  void Report(int depth) {
    std::lock_guard lock(Mutex);
    LastDepth = depth;
    Changed.notify_all();
  }
  void WaitFor(int depth) {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [&] { return LastDepth >= depth; });
  }
};

// Between two iterations: the search waits in the report until the test
// thread has asked it to stop; no later iteration may start.
TEST(CancelTest, StopBetweenIterationsSkipsTheRest) {
  TEngineHarness harness;
  harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  harness.SearchDepth = 8;
  TChessThread& engine = *harness.Engine;
  TIterationLog log;
  std::uint64_t nodesAtStop = 0;
  engine.OnIteration = [&](int depth, int) {
    log.Report(depth);
    if (depth != 2) return;
    std::unique_lock lock(log.Mutex);
    log.Changed.wait(lock, [&] { return log.Released; });
    nodesAtStop = engine.Nodes();
  };
  std::thread search([&] { engine.Think(); });
  log.WaitFor(2);
  engine.FCancel = true;
  {
    std::lock_guard lock(log.Mutex);
    log.Released = true;
    log.Changed.notify_all();
  }
  search.join();
  EXPECT_EQ(log.LastDepth, 2);
  EXPECT_EQ(engine.Nodes(), nodesAtStop);
}

// During an iteration: the deepest one, far from done when the stop comes.
TEST(CancelTest, StopDuringASearchEndsIt) {
  TEngineHarness harness;
  harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  harness.SearchDepth = 8;
  TChessThread& engine = *harness.Engine;
  TIterationLog log;
  engine.OnIteration = [&](int depth, int) { log.Report(depth); };
  std::thread search([&] { engine.Think(); });
  log.WaitFor(3);
  engine.FCancel = true;
  search.join();
  EXPECT_LT(log.LastDepth, 8);
  EXPECT_EQ(engine.Board().Ply(), 0);
  EXPECT_EQ(engine.Search(-MateScore, MateScore, 3), 0);
}

// A board full of queens: one quiescence search on it runs for minutes.
constexpr std::string_view QueensPlacement =
    "rnbqkbnr"
    "qqqqqqqq"
    "........"
    "........"
    "........"
    "........"
    "QQQQQQQQ"
    "RNBQKBNR";

// A quiescence search on a thread of its own. The state lives as long as the
// last of its users, so that a search that never ends can be left behind.
struct TQuiescenceRun {
  TEngineHarness Harness;
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Started = false;
  bool Finished = false;

  void Raise(bool& flag) {
    std::lock_guard lock(Mutex);
    flag = true;
    Changed.notify_all();
  }
};

// The stop reaches the quiescence search itself, not only the main search
// around it.
TEST(CancelTest, StopDuringAQuiescenceSearchEndsIt) {
  auto run = std::make_shared<TQuiescenceRun>();
  TChessThread& engine = run->Harness.Load(QueensPlacement, true);
  engine.PrepareEvaluation();
  std::thread search([run, &engine] {
    run->Raise(run->Started);
    engine.Quiesce(-MateScore, MateScore);
    run->Raise(run->Finished);
  });
  std::unique_lock lock(run->Mutex);
  run->Changed.wait(lock, [&] { return run->Started; });
  engine.FCancel = true;
  const bool finished = run->Changed.wait_for(lock, std::chrono::seconds(60), [&] { return run->Finished; });
  lock.unlock();
  if (!finished) {
    search.detach();
    FAIL() << "the quiescence search did not stop";
  }
  search.join();
  EXPECT_EQ(engine.Board().Ply(), 0);
  EXPECT_EQ(run->Harness.EnginePlacement(), QueensPlacement);
}

}  // namespace
