// The board view's costs: a full paint, the redraw of one executed move, and
// a glide against the bare waits of its steps.

#include "board/ChessBrd.h"
#include "platform/Application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

// A shown 368 by 368 board after its first paint, the engine parked.
struct ShownBoard {
  QWidget window;
  TChessBrd* board;
  ShownBoard() {
    window.resize(420, 420);
    board = new TChessBrd(&window);
    board->SetBounds(20, 20, 368, 368);
    window.show();
    QCoreApplication::processEvents();
    board->StopThinking();
  }
};

void FullPaint(benchmark::State& state) {
  ShownBoard shown;
  shown.board->SetBoardLines(state.range(0) != 0);
  for (auto _ : state) shown.board->Paint();
}
BENCHMARK(FullPaint)->Arg(0)->Arg(1)->ArgName("lines")->Unit(benchmark::kMicrosecond);

// What a move without a glide draws: the emptied origin, the target with its
// piece, the grid.
void MoveRedraw(benchmark::State& state) {
  ShownBoard shown;
  TChessBrd& board = *shown.board;
  board.SetBoardLines(state.range(0) != 0);
  for (auto _ : state) {
    board.DrawSquare(E2);
    board.DrawSquare(E4);
    board.DrawPiece(E4, 'P');
    board.DrawBoardLines();
  }
}
BENCHMARK(MoveRedraw)->Arg(0)->Arg(1)->ArgName("lines")->Unit(benchmark::kMicrosecond);

void WaitMoreThan(std::uint32_t delay) {
  const std::uint32_t start = TApplication::GetTickCount();
  while (TApplication::GetTickCount() - start <= delay) {
  }
}

// Seconds of processor time this process has used.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A rook's glide from a1 to h1 (281 steps on 40-pixel squares) at delay 1,
// and as many bare busy waits; "overhead" is the glide's extra share of the
// time, and the processor time of each shows what the waiting costs.
void GlideVersusWaits(benchmark::State& state) {
  ShownBoard shown;
  TChessBrd& board = *shown.board;
  constexpr int kSteps = 7 * 40 + 1;
  double glide = 0, waits = 0, glideCpu = 0, waitsCpu = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    double cpu = ProcessorSeconds();
    board.AnimateMove(A1, H1, 1);
    glide += std::chrono::duration<double>(Clock::now() - start).count();
    glideCpu += ProcessorSeconds() - cpu;
    start = Clock::now();
    cpu = ProcessorSeconds();
    for (int i = 0; i < kSteps; ++i) WaitMoreThan(1);
    waits += std::chrono::duration<double>(Clock::now() - start).count();
    waitsCpu += ProcessorSeconds() - cpu;
  }
  state.counters["glide_ms"] = 1000 * glide / state.iterations();
  state.counters["waits_ms"] = 1000 * waits / state.iterations();
  state.counters["overhead_pct"] = 100 * (glide - waits) / waits;
  state.counters["glide_cpu_ms"] = 1000 * glideCpu / state.iterations();
  state.counters["waits_cpu_ms"] = 1000 * waitsCpu / state.iterations();
}
BENCHMARK(GlideVersusWaits)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
