// The beginner rungs' time to choose a move, on ordinary and crowded boards:
// the median and the worst time of a move over many seeds, and the most nodes
// a move took. Prints figures; asserts nothing about time.

#include "bridge/EngineConversion.h"
#include "chess/Game.h"
#include "engine/Beginner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

void BM_BeginnerMove(benchmark::State& state, const char* fen) {
  chess::TGame game;
  if (!game.LoadFen(fen)) return state.SkipWithError("bad FEN");
  const engine::TBoardPosition position = bridge::EnginePosition(game.Position());
  const engine::TBeginnerRung& rung = engine::BeginnerRungs[state.range(0)];
  auto searcher = std::make_unique<engine::TSearcher>();
  std::vector<double> milliseconds;
  std::uint64_t mostNodes = 0;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    engine::TBeginnerRandom random(++seed);
    const std::uint64_t firstNode = searcher->Nodes();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(engine::BeginnerMove(*searcher, position, rung, random));
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    mostNodes = std::max(mostNodes, searcher->Nodes() - firstNode);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
  state.counters["most_nodes"] = double(mostNodes);
  state.SetLabel(rung.Name);
}

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* Middlegame = "2rr2k1/1p2qppp/p1n1bn2/4p3/4P3/1NN1BP2/PPPQ2PP/2KR1B1R w - - 2 15";
constexpr const char* Crowded = "1B6/1pPNkq2/1PP1p2b/R2p1nnP/P3NPpr/bR1p1B1P/r1Pp1ppQ/6K1 w - - 0 1";
// Rows of queens: one quiescence search on it runs for minutes unless stopped.
constexpr const char* Queens = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1";

// 20 moves each, with seeds 1 to 20, so that the median and the worst mean something.
#define BEGINNER_BENCHMARK(name, fen)                \
  BENCHMARK_CAPTURE(BM_BeginnerMove, name, fen)      \
      ->DenseRange(0, engine::BeginnerRungCount - 1) \
      ->Iterations(20)                               \
      ->Unit(benchmark::kMillisecond)

BEGINNER_BENCHMARK(start, Start);
BEGINNER_BENCHMARK(kiwipete, Kiwipete);
BEGINNER_BENCHMARK(middlegame, Middlegame);
BEGINNER_BENCHMARK(crowded, Crowded);
BEGINNER_BENCHMARK(queens, Queens);

}  // namespace

BENCHMARK_MAIN();
