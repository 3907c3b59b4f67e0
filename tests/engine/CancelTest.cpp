#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
  engine::TSearcher& engine = *harness.Engine;
  TIterationLog log;
  std::uint64_t nodesAtStop = 0;
  engine.SetIterationCallback([&](int depth, int) {
    log.Report(depth);
    if (depth != 2) return;
    std::unique_lock lock(log.Mutex);
    log.Changed.wait(lock, [&] { return log.Released; });
    nodesAtStop = engine.Nodes();
  });
  std::thread search([&] { harness.Think(); });
  log.WaitFor(2);
  engine.Cancel();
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
  engine::TSearcher& engine = *harness.Engine;
  TIterationLog log;
  engine.SetIterationCallback([&](int depth, int) { log.Report(depth); });
  std::thread search([&] { harness.Think(); });
  log.WaitFor(3);
  engine.Cancel();
  search.join();
  EXPECT_LT(log.LastDepth, 8);
  EXPECT_EQ(engine.Board().Ply(), 0);
  EXPECT_EQ(engine.Search(-MateScore, MateScore, 3), 0);
}

// A node limit that ends depth 1: the move is the best of the root moves whose
// score is complete. As the limit grows, the rook's moves up the a-file come
// first, and the mate among them is found and then kept.
TEST(CancelTest, NodeLimitWithinDepthOneGivesTheBestScoredRootMove) {
  const std::string backRankMate = TEngineHarness::Pieces("Ra1 Kg1 pg7 ph7 kh8");
  std::uint64_t depthOneNodes = 0;
  {
    TEngineHarness harness;
    harness.Set(backRankMate, true);
    ASSERT_TRUE(harness.Think());
    ASSERT_EQ(TEngineHarness::Name(harness.Engine->BestMove()), "a1a8");
    depthOneNodes = harness.Engine->Nodes();
  }
  std::vector<std::string> moves;  // by node limit; "" for none
  for (std::uint64_t limit = 1; limit < depthOneNodes; ++limit) {
    TEngineHarness harness;
    harness.Set(backRankMate, true);
    harness.Engine->SetNodeLimit(limit);
    int iterations = 0;
    harness.Engine->SetIterationCallback([&](int, int) { ++iterations; });
    const bool found = harness.Think();
    EXPECT_EQ(iterations, 0) << limit;
    EXPECT_EQ(harness.Engine->Nodes(), limit);
    EXPECT_EQ(harness.Engine->Board().Ply(), 0) << limit;
    moves.push_back(found ? TEngineHarness::Name(harness.Engine->BestMove()) : "");
    if (found) {
      EXPECT_EQ(harness.Engine->PrincipalVariation().front(), harness.Engine->BestMove()) << limit;
    }
  }
  EXPECT_EQ(moves.front(), "") << "no root move is complete after one node";
  const auto mate = std::find(moves.begin(), moves.end(), "a1a8");
  ASSERT_NE(mate, moves.end());
  EXPECT_EQ(std::count(mate, moves.end(), "a1a8"), moves.end() - mate) << "the mate is kept";
  const auto firstScored = std::find_if(moves.begin(), mate, [](const std::string& m) { return !m.empty(); });
  EXPECT_NE(firstScored, mate) << "a rook move up the file completes before the mate";
  for (auto move = firstScored; move != mate; ++move) EXPECT_EQ(move->substr(0, 2), "a1");
}

// A search cancelled before any root move is complete has no move, though the
// line of the search before it is still there.
TEST(CancelTest, NoMoveBeforeTheFirstRootMoveIsComplete) {
  TEngineHarness harness;
  harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  harness.SearchDepth = 2;
  ASSERT_TRUE(harness.Think());
  harness.Engine->SetNodeLimit(1);
  EXPECT_FALSE(harness.Think());
  EXPECT_TRUE(harness.Engine->PrincipalVariation().empty());
  harness.Engine->ClearCancel();
  harness.Engine->Cancel();
  harness.Engine->SetNodeLimit(UINT64_MAX);
  EXPECT_FALSE(harness.Think()) << "cancelled before it starts";
  EXPECT_EQ(harness.Engine->Nodes(), 0u);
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
  engine::TSearcher& engine = run->Harness.Load(QueensPlacement, true);
  engine.PrepareEvaluation();
  std::thread search([run, &engine] {
    run->Raise(run->Started);
    engine.Quiesce(-MateScore, MateScore);
    run->Raise(run->Finished);
  });
  std::unique_lock lock(run->Mutex);
  run->Changed.wait(lock, [&] { return run->Started; });
  engine.Cancel();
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

// At its deadline the search stops and leaves its best move so far to be
// played: it is not cancelled. Without the deadline it searches to its depth.
TEST(CancelTest, ADeadlineEndsTheSearchWithAMoveToPlay) {
  TEngineHarness harness;
  harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  harness.SearchDepth = 4;
  engine::TSearcher& engine = *harness.Engine;
  int deepest = 0;
  engine.SetIterationCallback([&](int depth, int) { deepest = depth; });
  engine.SetDeadline(TSearcher::Clock::now() - std::chrono::seconds(1));
  EXPECT_TRUE(harness.Think());
  EXPECT_TRUE(engine.TimeUp());
  EXPECT_FALSE(engine.Cancelled());
  EXPECT_LE(engine.Nodes(), 4096u) << "the clock is read every few thousand nodes";
  EXPECT_NE(TEngineHarness::Name(engine.BestMove()), "");
  EXPECT_LT(deepest, 4);

  engine.SetDeadline(std::nullopt);
  EXPECT_TRUE(harness.Think());
  EXPECT_FALSE(engine.TimeUp());
  EXPECT_EQ(deepest, 4);
}
