// The beginner rungs' time to choose a move, on quiet and crowded boards.
// Prints figures; asserts nothing about time.

#include "chess/Game.h"
#include "engine/Beginner.h"
#include "tools/common/EngineConversion.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BeginnerMove(benchmark::State& state, const char* fen) {
  chess::TGame game;
  if (!game.LoadFen(fen)) return state.SkipWithError("bad FEN");
  const engine::TBoardPosition position = EnginePosition(game);
  const engine::TBeginnerRung& rung = engine::BeginnerRungs[state.range(0)];
  auto searcher = std::make_unique<engine::TSearcher>();
  engine::TBeginnerRandom random(1);
  for (auto _ : state) benchmark::DoNotOptimize(engine::BeginnerMove(*searcher, position, rung, random));
  state.SetLabel(rung.Name);
}

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* Crowded = "1B6/1pPN1q2/1PP1pk1b/R2p1nnP/P3NPpr/bR1p1B1P/r1Pp1ppQ/6K1 w - - 0 1";

BENCHMARK_CAPTURE(BM_BeginnerMove, start, Start)
    ->DenseRange(0, engine::BeginnerRungCount - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BeginnerMove, kiwipete, Kiwipete)
    ->DenseRange(0, engine::BeginnerRungCount - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BeginnerMove, crowded, Crowded)
    ->DenseRange(0, engine::BeginnerRungCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
