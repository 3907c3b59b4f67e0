#include "board/ChessThread.h"

#include "bridge/EngineConversion.h"

#include <utility>

TChessThread::TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback,
                           std::function<void()> idleCallback, TIterationCallback iterationCallback)
    : FRefs(refs),
      FMoveCallback(std::move(moveCallback)),
      FIdleCallback(std::move(idleCallback)),
      FIterationCallback(std::move(iterationCallback)) {
  if (!FIterationCallback) return;
  FSearcher.SetIterationCallback([this](int depth, int) {
    if (FSearcher.PrincipalVariation().empty()) return;
    const engine::TEngineMove best = FSearcher.BestMove();
    if (auto report = FIterationCallback(FSerial, depth, FMaxDepth, bridge::ChessSquare(best.From),
                                         bridge::ChessSquare(best.To)))
      Queue(std::move(report));
  });
}

// Stop a running search first, so that the thread can be joined soon.
TChessThread::~TChessThread() {
  Cancel();
  Shutdown();
}

// Whenever the computer has the move: think, hand the move over, then report
// idle. The board parks the thread inside the idle report and resumes it for
// the next cycle. A cancelled search reports no move.
void TChessThread::Execute() {
  while (!Terminated()) {
    FNoMove = false;
    const bool computerToMove =
        FRefs.Position.WhiteToMove ? FRefs.ComputerPlaysWhite : FRefs.ComputerPlaysBlack;
    if (computerToMove) {
      SetPriority(FRefs.ThinkingPriority);
      FSerial = FCycle;
      FMaxDepth = FRefs.SearchDepth.load(std::memory_order_relaxed);
      const int budget = FRefs.MoveTimeBudget.load(std::memory_order_relaxed);
      FSearcher.SetDeadline(
          budget > 0 ? std::optional(engine::TSearcher::Clock::now() + std::chrono::milliseconds(budget))
                     : std::nullopt);
      FThinking = true;
      const bool found = FSearcher.Think(bridge::EnginePosition(FRefs.Position), FMaxDepth);
      if (!Cancelled()) {
        FThinking = false;
        FNoMove = !found;
        if (found && !Synchronize(FReportMove)) return;
      }
    }
    if (!Synchronize(FReportIdle)) return;
  }
}

// Main thread. Only the squares travel; the board promotes to its own piece.
void TChessThread::ReportMove() {
  const engine::TEngineMove move = FSearcher.BestMove();
  if (FMoveCallback) FMoveCallback(bridge::ChessSquare(move.From), bridge::ChessSquare(move.To));
}

void TChessThread::ReportIdle() {
  if (FIdleCallback) FIdleCallback();
}
