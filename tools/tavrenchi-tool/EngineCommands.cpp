// perft, search and bench: the engine on positions read by the rules library's FEN reader.

#include "bridge/EngineConversion.h"
#include "chess/Game.h"
#include "engine/BoardPosition.h"
#include "engine/EngineBoard.h"
#include "engine/Levels.h"
#include "engine/Searcher.h"
#include "tools/tavrenchi-tool/Commands.h"
#include "tools/tavrenchi-tool/GameArguments.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The perft command's depth bound; search is bounded by engine::MaxLevelDepth instead.
constexpr int MaxPerftDepth = 10;

// The position of a FEN, in the engine's terms.
engine::TBoardPosition PositionOf(const std::string& fen) {
  // LoadedGame reads the FEN with the rules library, and the result is then converted into the
  // engine's terms.
  return bridge::EnginePosition(LoadedGame(fen).Position());
}

// Leaves below the position, on an engine board of its own.
std::optional<std::uint64_t> Perft(const engine::TBoardPosition& position, int depth) {
  // A fresh board for each call, so one perft run leaves nothing behind for the next. The result
  // is empty when the lines are too wide for the move list.
  auto board = std::make_unique<engine::TEngineBoard>();
  board->LoadPosition(position);
  return board->Perft(depth);
}

// DEPTH and FEN, the FEN given as one argument or as its fields.
std::pair<int, std::string> ParseDepthAndFen(const Args& args, const char* command, int maxDepth) {
  // args[0] is the depth, read by ParseDepth with maxDepth as its bound. The rest are joined with
  // single spaces, so {"2", "8/8/8/8/8/8/8/K6k", "w", "-", "-", "0", "1"} gives depth 2 and the
  // FEN "8/8/8/8/8/8/8/K6k w - - 0 1".
  if (args.size() < 2) throw UsageError(std::string("usage: ") + command + " DEPTH FEN");
  std::string fen = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) fen += " " + args[i];
  return {ParseDepth(args[0], maxDepth), fen};
}

// Wall time, and the processor time the process got: on a shared machine the
// second is the fairer measure of speed.
class TStopwatch {
 public:
  // Both figures count from the stopwatch's construction, so where it is declared decides what
  // gets timed.
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
  }
  double CpuSeconds() const { return double(std::clock() - FCpuStart) / CLOCKS_PER_SEC; }

 private:
  std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
  std::clock_t FCpuStart = std::clock();
};

// No time measured gives 0, not a division by zero; for example, 1000000 nodes in 0.5 s gives
// 2000000.
unsigned long long PerSecond(std::uint64_t count, double seconds) {
  return seconds > 0 ? static_cast<unsigned long long>(count / seconds) : 0;
}

struct TBenchPosition {
  const char* Name;
  const char* Fen;
  int Depth;
};

// Timed to each depth on the way, for the figures of how the search scales.
constexpr TBenchPosition DepthRuns[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 8},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 8},
};

// Only each search's final depth is printed, for the total rate.
constexpr TBenchPosition SearchRuns[] = {
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 8},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 6},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 6},
};

// Sums over every bench search, for the closing total line.
struct TTotals {
  std::uint64_t Nodes = 0;
  double Seconds = 0;
  double CpuSeconds = 0;
};

// One search; with everyDepth, a line per finished iteration.
void BenchSearch(const TBenchPosition& position, bool everyDepth, TTotals& totals) {
  const engine::TBoardPosition start = PositionOf(position.Fen);
  const auto searcher = std::make_unique<engine::TSearcher>();
  const TStopwatch stopwatch;
  // The times and nodes printed are cumulative from the stopwatch's start, not per iteration.
  searcher->SetIterationCallback([&](int depth, int) {
    if (everyDepth || depth == position.Depth)
      std::printf("%-10s depth %d  time %8.3f s  cpu %8.3f s  nodes %11llu\n", position.Name, depth,
                  stopwatch.Seconds(), stopwatch.CpuSeconds(),
                  static_cast<unsigned long long>(searcher->Nodes()));
  });
  // The totals are added only after Think returns, so each search counts once.
  searcher->Think(start, position.Depth);
  totals.Seconds += stopwatch.Seconds();
  totals.CpuSeconds += stopwatch.CpuSeconds();
  totals.Nodes += searcher->Nodes();
}

void PrintRate(const char* what, std::uint64_t count, double seconds, double cpuSeconds) {
  std::printf("%s: nodes %llu  time %.3f s  nps %llu  cpu %.3f s  nps per cpu second %llu\n", what,
              static_cast<unsigned long long>(count), seconds, PerSecond(count, seconds), cpuSeconds,
              PerSecond(count, cpuSeconds));
}

}  // namespace

int RunPerft(const Args& args) {
  const auto [depth, fen] = ParseDepthAndFen(args, "perft", MaxPerftDepth);
  const engine::TBoardPosition position = PositionOf(fen);
  // The stopwatch is declared after the FEN is read, so only the perft itself is timed; the nps
  // figure is leaves per second.
  const TStopwatch stopwatch;
  const std::optional<std::uint64_t> leaves = Perft(position, depth);
  const double seconds = stopwatch.Seconds();
  if (!leaves)
    throw UsageError("perft: the lines of this position are too wide for the move list at this depth");
  std::printf("nodes %llu\nnps %llu\n", static_cast<unsigned long long>(*leaves),
              PerSecond(*leaves, seconds));
  return 0;
}

int RunSearch(const Args& args) {
  const auto [depth, fen] = ParseDepthAndFen(args, "search", engine::MaxLevelDepth);
  const engine::TBoardPosition position = PositionOf(fen);
  const auto searcher = std::make_unique<engine::TSearcher>();
  int score = 0;
  // The score printed is that of the last finished iteration; it stays 0 when none finishes.
  searcher->SetIterationCallback([&score](int, int iterationScore) { score = iterationScore; });
  const TStopwatch stopwatch;
  // When Think returns false, "move none" is printed, but the nodes and time still are.
  const bool found = searcher->Think(position, depth);
  const double seconds = stopwatch.Seconds();
  if (found)
    std::printf("move %s\nscore %d\n", chess::LongName(bridge::ChessMove(searcher->BestMove())).c_str(),
                score);
  else
    std::printf("move none\n");
  std::printf("nodes %llu\ntime %.3f s\n", static_cast<unsigned long long>(searcher->Nodes()), seconds);
  return 0;
}

int RunBench(const Args& args) {
  if (!args.empty()) throw UsageError("usage: bench");

  const TStopwatch perft;
  // A refused perft counts as 0 leaves here instead of failing the bench.
  const std::uint64_t leaves = Perft(PositionOf(DepthRuns[0].Fen), 5).value_or(0);
  PrintRate("perft start depth 5", leaves, perft.Seconds(), perft.CpuSeconds());
  std::printf("\n");

  TTotals totals;
  // The positions in DepthRuns print every depth and those in SearchRuns print only their last,
  // but all of them add to the same totals.
  for (const TBenchPosition& position : DepthRuns) BenchSearch(position, true, totals);
  for (const TBenchPosition& position : SearchRuns) BenchSearch(position, false, totals);
  std::printf("\n");
  PrintRate("search total", totals.Nodes, totals.Seconds, totals.CpuSeconds);
  return 0;
}
