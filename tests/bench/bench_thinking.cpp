// How soon the player gets control back, and what one hand-off costs.
// Prints figures; asserts nothing about time.

#include "board/ChessBrd.h"
#include "platform/Application.h"
#include "platform/Thread.h"

#include <QApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Report(const char* what, std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  std::printf("%-40s median %9.1f us   worst %9.1f us   (%zu runs)\n", what, samples[samples.size() / 2],
              samples.back(), samples.size());
}

// Hands an empty call to the main thread, over and over, timing each round trip.
class PingThread : public TThread {
 public:
  explicit PingThread(int rounds) : FRounds(rounds) {}
  ~PingThread() override { Shutdown(); }
  std::vector<double> Samples;
  std::atomic<bool> Done{false};

 protected:
  void Execute() override {
    const std::function<void()> nothing = [] {};
    for (int i = 0; i < FRounds && !Terminated(); ++i) {
      const auto start = Clock::now();
      if (!Synchronize(nothing)) break;
      Samples.push_back(Micros(Clock::now() - start));
    }
    Done = true;
  }

 private:
  int FRounds;
};

void HandOffRoundTrip() {
  PingThread thread(2000);
  thread.Resume();
  while (!thread.Done) Application.HandleMessage();
  Report("Synchronize round trip", thread.Samples);
}

// Stops a depth-8 search 50 ms after it has started, over and over. On the
// board full of queens the search is deep in one quiescence search by then.
void StopThinkingLatency(const char* what, const std::string& fen) {
  TChessBrd board;
  board.SetAnimateMoves(false);
  if (!board.LoadFen(fen)) return;
  board.SetSearchDepth(8);
  std::vector<double> samples;
  for (int i = 0; i < 100; ++i) {
    board.SetComputerPlaysWhite(true);  // stops, then starts a depth-8 search
    while (!board.Thinking()) Application.ProcessMessages();
    const auto thinking = Clock::now();
    while (Clock::now() - thinking < std::chrono::milliseconds(50)) Application.ProcessMessages();
    const auto start = Clock::now();
    board.StopThinking();
    samples.push_back(Micros(Clock::now() - start));
  }
  Report(what, samples);
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  HandOffRoundTrip();
  StopThinkingLatency("StopThinking during a depth-8 search",
                      "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 8");
  StopThinkingLatency("StopThinking, board full of queens",
                      "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1");
}
