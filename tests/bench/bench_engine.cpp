// Engine speed: perft leaves and search nodes per second on the standard
// positions. Prints figures; asserts nothing about time.

#include "engine/BoardPosition.h"
#include "engine/EngineBoard.h"
#include "engine/Searcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

namespace {

// Each placement is 64 characters, one per square from a8 to h1, with a space for an empty square;
// Start is the two back ranks and pawn ranks around 32 spaces.
constexpr std::string_view Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
constexpr std::string_view Kiwipete = "r   k  rp ppqpb bn  pnp    PN    p  P     N  Q pPPPBBPPPR   K  R";

// The placement with White to move and all castling rights.
engine::TBoardPosition WithAllRights(std::string_view placement) {
  engine::TBoardPosition position;
  position.SetPlacement(placement);
  position.CastlingAllowed = 15;
  return position;
}

void BM_Perft(benchmark::State& state, std::string_view placement) {
  const engine::TBoardPosition position = WithAllRights(placement);
  auto board = std::make_unique<engine::TEngineBoard>();
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    // The board is reused, so the position is loaded again before each perft to start every count
    // from the same place.
    board->LoadPosition(position);
    // A perft that returns no value counts as zero leaves, which lowers the reported rate instead
    // of ending the run.
    leaves += board->Perft(int(state.range(0))).value_or(0);
  }
  // kIsRate divides the leaves summed over all iterations by the elapsed time, giving leaves per
  // second.
  state.counters["leaves/s"] = benchmark::Counter(double(leaves), benchmark::Counter::kIsRate);
}

void BM_Search(benchmark::State& state, std::string_view placement) {
  const engine::TBoardPosition position = WithAllRights(placement);
  auto searcher = std::make_unique<engine::TSearcher>();
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    searcher->Think(position, int(state.range(0)));
    nodes += searcher->Nodes();
  }
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

// The argument is the depth passed to Perft or Think.
BENCHMARK_CAPTURE(BM_Perft, start, Start)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Perft, kiwipete, Kiwipete)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, start, Start)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, kiwipete, Kiwipete)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
