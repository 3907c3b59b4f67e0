// Engine speed: perft leaves and search nodes per second on the standard
// positions. Prints figures; asserts nothing about time.

#include "engine/ChessThread.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// The eight board fields an engine reads, and the engine.
struct TBenchEngine {
  char Board[66] = "_";
  bool WhiteToMove = true;
  std::uint8_t CastlingAllowed = 15;
  std::uint8_t EnPassant = 0;
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  std::atomic<int> SearchDepth{1};
  std::atomic<TThreadPriority> ThinkingPriority{tpNormal};
  TChessThread Engine{TBoardRefs{Board, WhiteToMove, CastlingAllowed, EnPassant, ComputerPlaysWhite,
                                 ComputerPlaysBlack, SearchDepth, ThinkingPriority},
                      {},
                      {}};

  // 64 letters from a8 to h1, blank for empty; White to move.
  explicit TBenchEngine(std::string_view placement) {
    std::memcpy(Board + 1, placement.data(), 64);
    Board[65] = '\0';
  }
};

constexpr std::string_view Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
constexpr std::string_view Kiwipete = "r   k  rp ppqpb bn  pnp    PN    p  P     N  Q pPPPBBPPPR   K  R";

void BM_Perft(benchmark::State& state, std::string_view placement) {
  auto bench = std::make_unique<TBenchEngine>(placement);
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    bench->Engine.LoadPosition();
    leaves += bench->Engine.Perft(int(state.range(0))).value_or(0);
  }
  state.counters["leaves/s"] = benchmark::Counter(double(leaves), benchmark::Counter::kIsRate);
}

void BM_Search(benchmark::State& state, std::string_view placement) {
  auto bench = std::make_unique<TBenchEngine>(placement);
  bench->SearchDepth = int(state.range(0));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    bench->Engine.Think();
    nodes += bench->Engine.Nodes();
  }
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_Perft, start, Start)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Perft, kiwipete, Kiwipete)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, start, Start)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, kiwipete, Kiwipete)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
