// The rules' speed: IsLegalMove runs on every drag-over, ExecuteMove (with
// its HasLegalMove and repetition test) once per move, deep into a game.

#include "board/ChessBrd.h"
#include "chess/LongGame.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <utility>
#include <vector>

namespace {

constexpr const char* kMiddlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// A legal bishop move that runs every test, king safety included.
void IsLegalMoveOneMove(benchmark::State& state) {
  TChessBrd board;
  if (!board.LoadFen(kMiddlegame)) return state.SkipWithError("the position was refused");
  for (auto _ : state) benchmark::DoNotOptimize(board.IsLegalMove(E2, A6));
}

// Every from-square of the side to move against every square: mostly
// refusals, as the drag input asks them.
void TimeEveryTargetOfWhitesPieces(benchmark::State& state, const TChessBrd& board) {
  std::vector<std::pair<Square, Square>> pairs;
  for (int from = A8; from <= H1; ++from)
    if (board.PieceColor(static_cast<Square>(from)) == 1)
      for (int to = A8; to <= H1; ++to)
        pairs.emplace_back(static_cast<Square>(from), static_cast<Square>(to));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.IsLegalMove(pairs[i].first, pairs[i].second));
    i = (i + 1) % pairs.size();
  }
}

void IsLegalMoveAllTargets(benchmark::State& state) {
  TChessBrd board;
  if (!board.LoadFen(kMiddlegame)) return state.SkipWithError("the position was refused");
  TimeEveryTargetOfWhitesPieces(state, board);
}

// The same at move 250 of a long game: the repetition test has the record's
// 499 earlier positions to look through.
void IsLegalMoveAllTargetsAtMove250(benchmark::State& state) {
  TChessBrd board;
  board.SetAnimateMoves(false);
  PlayLongGame(board, 250, true);
  TimeEveryTargetOfWhitesPieces(state, board);
}

// Each legal move of move 250 in turn, the record 499 half-moves deep;
// going back to the position is not timed.
void ExecuteMoveAtMove250(benchmark::State& state) {
  TChessBrd board;
  board.SetAnimateMoves(false);
  PlayLongGame(board, 250, true);
  std::vector<std::pair<Square, Square>> moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(static_cast<Square>(from), static_cast<Square>(to)))
        moves.emplace_back(static_cast<Square>(from), static_cast<Square>(to));
  if (board.CurrentMove() != 250 || moves.empty()) {
    state.SkipWithError("the long game did not reach move 250");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.ExecuteMove(moves[i].first, moves[i].second));
    state.PauseTiming();
    board.GotoMove(250, true);
    i = (i + 1) % moves.size();
    state.ResumeTiming();
  }
}

BENCHMARK(IsLegalMoveOneMove)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(IsLegalMoveAllTargets)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(IsLegalMoveAllTargetsAtMove250)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ExecuteMoveAtMove250)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
