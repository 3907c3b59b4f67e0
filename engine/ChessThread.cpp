#include "engine/ChessThread.h"

#include <utility>

TChessThread::TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback,
                           std::function<void()> idleCallback)
    : FRefs(refs), FMoveCallback(std::move(moveCallback)), FIdleCallback(std::move(idleCallback)) {}

// Stop a running search first, so that the thread can be joined soon.
TChessThread::~TChessThread() {
  FCancel = true;
  Shutdown();
}
