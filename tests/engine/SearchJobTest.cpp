// The search job: the game's search on a thread of its own, the same search
// as the searcher's; cancelled by a call, by a report, by a new start or at a
// deadline; each result tagged by its request's serial; the beginner rungs'
// choices fixed by the seed.

#include "engine/SearchJob.h"
#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Far beyond any search of these tests, which end by a cancel.
constexpr int kEndlessDepth = MaxPly / 2;
// Generous on a loaded machine; a search that outlives it failed to stop.
constexpr auto kPatience = 120s;

// What the job reported, handed from its thread to the test's.
struct TReports {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::vector<std::pair<int, int>> Iterations;  // depth and score
  std::vector<std::uint64_t> IterationNodes;
  std::vector<TSearchJob::TResult> Results;
  // Called in the report of this depth, on the job's thread.
  std::function<void()> AtDepth2;

  TSearchJob::TIterationReport OnIteration() {
    return [this](const TSearcher& searcher, int depth, int score) {
      {
        std::lock_guard lock(Mutex);
        Iterations.emplace_back(depth, score);
        IterationNodes.push_back(searcher.Nodes());
      }
      Changed.notify_all();
      if (depth == 2 && AtDepth2) AtDepth2();
    };
  }
  TSearchJob::TResultReport OnResult() {
    return [this](const TSearchJob::TResult& result) {
      {
        std::lock_guard lock(Mutex);
        Results.push_back(result);
      }
      Changed.notify_all();
    };
  }
  bool AwaitIterations(std::size_t count) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, kPatience, [&] { return Iterations.size() >= count; });
  }
  bool AwaitResults(std::size_t count) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, kPatience, [&] { return Results.size() >= count; });
  }
};

TBoardPosition PositionOf(const TCpwPosition& cpw) {
  TFieldsHarness fields;
  fields.Set(cpw.Placement, cpw.WhiteToMove, cpw.Castling);
  return fields.Position();
}

// The same search as the searcher's own: every iteration with its score and
// nodes, the same move and the same node count.
TEST(SearchJob, SearchesAsTheSearcherAndReportsEveryIteration) {
  TSearchJob job(1);
  for (const TCpwPosition& cpw : CpwPositions) {
    SCOPED_TRACE(cpw.Name);
    const TBoardPosition position = PositionOf(cpw);
    TSearcher searcher;
    std::vector<std::pair<int, int>> iterations;
    std::vector<std::uint64_t> nodes;
    searcher.SetIterationCallback([&](int depth, int score) {
      iterations.emplace_back(depth, score);
      nodes.push_back(searcher.Nodes());
    });
    ASSERT_TRUE(searcher.Think(position, 4));

    TReports reports;
    const unsigned serial =
        job.Start({.Position = position, .Depth = 4}, reports.OnIteration(), reports.OnResult());
    job.Wait();
    EXPECT_EQ(reports.Iterations, iterations);
    EXPECT_EQ(reports.IterationNodes, nodes);
    ASSERT_EQ(reports.Results.size(), 1u);
    EXPECT_EQ(reports.Results[0].Serial, serial);
    EXPECT_EQ(reports.Results[0].Move, searcher.BestMove());
    EXPECT_EQ(reports.Results[0].Nodes, searcher.Nodes());
  }
}

// An endless search stops within its iteration, whoever cancels it: the
// driver, a report, or a new start; its result is the line of the last
// completed iteration, reported once under its serial.
TEST(SearchJob, ACancelEndsTheSearchAndItsResultKeepsItsSerial) {
  enum class TWay { ByCall, ByReport, ByStart };
  for (const TWay way : {TWay::ByCall, TWay::ByReport, TWay::ByStart}) {
    SCOPED_TRACE(int(way));
    TReports reports;  // outlives the job, whose thread reports to it
    TSearchJob job(1);
    if (way == TWay::ByReport) reports.AtDepth2 = [&] { job.Cancel(); };
    const unsigned first = job.Start({.Position = PositionOf(CpwPositions[1]), .Depth = kEndlessDepth},
                                     reports.OnIteration(), reports.OnResult());
    ASSERT_TRUE(reports.AwaitIterations(2));
    unsigned next = first;
    if (way == TWay::ByCall) job.Cancel();
    if (way == TWay::ByStart)
      next = job.Start({.Position = PositionOf(CpwPositions[0]), .Depth = 1}, nullptr, reports.OnResult());
    if (!reports.AwaitResults(way == TWay::ByStart ? 2 : 1)) {
      job.Cancel();
      FAIL() << "the search went on";
    }
    job.Wait();
    EXPECT_LT(reports.Iterations.back().first, kEndlessDepth);
    EXPECT_EQ(reports.Results[0].Serial, first);
    EXPECT_TRUE(reports.Results[0].Move);
    if (way == TWay::ByStart) {
      EXPECT_EQ(next, first + 1);
      EXPECT_EQ(reports.Results[1].Serial, next);
      EXPECT_TRUE(reports.Results[1].Move);
    }
    EXPECT_EQ(reports.Results.size(), way == TWay::ByStart ? 2u : 1u);
  }
}

// A deadline given at the start, or set while the search runs, ends it; one
// that does not pass during the search keeps no one waiting.
TEST(SearchJob, ADeadlineEndsTheSearch) {
  const auto now = TSearchJob::Clock::now();
  const struct {
    const char* Case;
    std::optional<TSearchJob::Clock::time_point> AtStart;
    std::optional<TSearchJob::Clock::time_point> WhileRunning;
  } cases[] = {
      {"passed at the start", now, std::nullopt},
      {"set while it runs", std::nullopt, now},
      {"moved while it runs", now + 24h, now},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TReports reports;  // outlives the job, whose thread reports to it
    TSearchJob job(1);
    job.Start({.Position = PositionOf(CpwPositions[1]), .Depth = kEndlessDepth, .Deadline = c.AtStart},
              reports.OnIteration(), reports.OnResult());
    if (c.WhileRunning) {
      ASSERT_TRUE(reports.AwaitIterations(1));
      job.SetDeadline(*c.WhileRunning);
    }
    if (!reports.AwaitResults(1)) {
      job.Cancel();
      FAIL() << "the deadline passed unheeded";
    }
  }
  // Were the watcher to wait for its deadline, this would wait a day.
  TReports reports;
  TSearchJob job(1);
  job.Start({.Position = PositionOf(CpwPositions[0]), .Depth = 3, .Deadline = now + 24h},
            reports.OnIteration(), reports.OnResult());
  job.Wait();
  EXPECT_EQ(reports.Iterations.size(), 3u);
}

// The rungs choose as BeginnerMove does with a generator of the same seed,
// again after a reseed; a node limit counts from the search's own first node.
TEST(SearchJob, BeginnerMovesFollowTheSeedAndCountTheirOwnNodes) {
  constexpr std::uint64_t kSeed = 18;
  const TBeginnerRung& rung = BeginnerRungs[0];
  std::vector<TEngineMove> expected;
  {
    TSearcher searcher;
    TBeginnerRandom random(kSeed);
    for (int round = 0; round < 2; ++round)
      for (const TCpwPosition& cpw : CpwPositions)
        expected.push_back(*BeginnerMove(searcher, PositionOf(cpw), rung, random));
  }
  std::vector<TEngineMove> chosen;
  TSearchJob job(kSeed);
  for (int round = 0; round < 2; ++round)
    for (const TCpwPosition& cpw : CpwPositions) {
      job.Start({.Position = PositionOf(cpw), .Beginner = &rung}, nullptr,
                [&](const TSearchJob::TResult& result) { chosen.push_back(*result.Move); });
      job.Wait();
    }
  EXPECT_EQ(chosen, expected);

  job.Reseed(kSeed);
  chosen.clear();
  job.Start({.Position = PositionOf(CpwPositions[0]), .Beginner = &rung}, nullptr,
            [&](const TSearchJob::TResult& result) { chosen.push_back(*result.Move); });
  job.Wait();
  EXPECT_EQ(chosen.front(), expected.front());

  for (const std::uint64_t limit : {1, 1000}) {
    TSearchJob::TResult result;
    job.Start({.Position = PositionOf(CpwPositions[1]), .Beginner = &rung, .Nodes = limit}, nullptr,
              [&](const TSearchJob::TResult& r) { result = r; });
    job.Wait();
    EXPECT_EQ(result.Nodes, limit);
  }
}

}  // namespace
