#include "engine/ChessThread.h"

// Whenever the computer has the move: think, hand the move over, then report
// idle. The board parks the thread inside the idle report and resumes it for
// the next cycle. A cancelled search reports no move.
void TChessThread::Execute() {
  while (!Terminated()) {
    FNoMove = false;
    const bool computerToMove = FRefs.WhiteToMove ? FRefs.ComputerPlaysWhite : FRefs.ComputerPlaysBlack;
    if (computerToMove) {
      SetPriority(FRefs.ThinkingPriority);
      FThinking = true;
      const bool found = Think();
      if (!FCancel) {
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
  const engine::TEngineMove move = FPV[0][0];
  if (FMoveCallback) FMoveCallback(move.From + 1, move.To + 1);
}

void TChessThread::ReportIdle() {
  if (FIdleCallback) FIdleCallback();
}
