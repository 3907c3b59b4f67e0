#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <condition_variable>
#include <mutex>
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
  EXPECT_EQ(engine.Ply(), 0);
  EXPECT_EQ(engine.Search(-MateScore, MateScore, 3), 0);
}

}  // namespace
