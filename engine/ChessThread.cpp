#include "engine/ChessThread.h"

#include <algorithm>

using namespace engine;

TChessThread::TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback,
                           std::function<void()> idleCallback)
    : FRefs(refs), FMoveCallback(std::move(moveCallback)), FIdleCallback(std::move(idleCallback)) {
  std::fill(std::begin(FColor), std::end(FColor), Empty);
  std::fill(std::begin(FPiece), std::end(FPiece), Empty);
  std::fill(&FPieceBits[0][0], &FPieceBits[0][0] + 12, Bitboard{0});
  std::fill(std::begin(FSideBits), std::end(FSideBits), Bitboard{0});
}

// Stop a running search first, so that the thread can be joined soon.
TChessThread::~TChessThread() {
  FCancel = true;
  Shutdown();
}
