// The game side's hand-off with the engine thread, and with the application's
// custom engine: where the engine is woken, stopped and served.
//
// Protocol: the engine thread reads the position, side to move, rights,
// en-passant square, sides, depth and priority in place at the start of a
// cycle or search. The main thread changes the position or the side to move
// only while the engine waits in a hand-off (a report we run here) or after
// StopThinking has returned with the thread parked.

#include "board/BoardGame.h"
#include "board/ChessThread.h"
#include "chess/San.h"
#include "engine/Levels.h"
#include "platform/Application.h"
#include "platform/GraphicControl.h"

#include <algorithm>

void TBoardGame::CreateEngineThread() {
  const TBoardRefs refs{FGame.Position(), FComputerPlaysWhite, FComputerPlaysBlack,
                        FSearchDepth,     FThinkingPriority,   FMoveTimeBudget};
  auto reportMove = [this](Square from, Square to) {
    EndSearch();
    const bool made = ExecuteEngineMove(from, to, 0);
    FEngineMoveRefused = !made;
    return made;
  };
  auto reportIdle = [this] {
    FInHandOff = true;
    EngineIdle();
    FInHandOff = false;
  };
  auto reportIteration = [this](unsigned serial, int depth, int maxDepth, Square from, Square to) {
    return IterationReport(serial, depth, maxDepth, from, to);
  };
  FThread = std::make_unique<TChessThread>(refs, reportMove, reportIdle, reportIteration);
  FThread->SetPriority(FThinkingPriority);
}

bool TBoardGame::ExecuteEngineMove(Square from, Square to, char promotion) {
  FInHandOff = true;
  const bool made = ExecuteMove(from, to, promotion);
  FInHandOff = false;
  return made;
}

bool TBoardGame::ComputerToMove() const {
  return (FComputerPlaysWhite && WhiteToMove()) || (FComputerPlaysBlack && !WhiteToMove());
}

void TBoardGame::EndSearch() { FThread->EndCycle(); }

// The move is written in SAN here, where the position is still the search's:
// the main thread changes it only after the search has ended. Queued by the
// thread, the iteration is told unless its cycle has ended meanwhile (stopped,
// or its move played), and dropped with the thread, which goes with the board.
std::function<void()> TBoardGame::IterationReport(unsigned serial, int depth, int maxDepth, Square from,
                                                  Square to) {
  const std::string san = chess::WriteSan(FGame.Position(), {from, to, FGame.PromotionPiece()});
  return [this, serial, depth, maxDepth, san] {
    if (serial == FThread->Cycle()) Fire(FEvents.OnThinking, &FOwner, depth, maxDepth, san);
  };
}

void TBoardGame::StartThinking() {
  if (FOwner.Loading() || GameOver()) return;
  if (!FCustomEngine) {
    EndSearch();
    FThread->ClearCancel();
    FThread->Resume();
    return;
  }
  // The application supplies the computer's move.
  if (!ComputerToMove() || !FEvents.OnCalculateMove || FHalted) return;
  Square from = None;
  Square to = None;
  Fire(FEvents.OnCalculateMove, &FOwner, from, to);
  if (FHalted || ExecuteMove(from, to)) return;
  Fire(FEvents.OnCalculationFailed, &FOwner, from, to);
}

// Waits until the thread is parked, serving its reports meanwhile: a move
// already on its way is executed, and the idle report parks the thread without
// restarting it because the stop request is set. Inside a report the thread cannot park
// before we return, so then we only leave the flags for its next idle report.
// The custom engine does not excuse a thread that still runs: switched on
// after the thread was resumed, it would otherwise leave the thread reading
// the position while the caller changes it.
void TBoardGame::StopThinking() {
  FThread->Cancel();
  EndSearch();
  if (!FInHandOff) {
    while (!FThread->Parked()) Application.HandleMessage();
  }
  FHalted = true;
}

// Runs inside the thread's idle report. The thread stays parked until the next
// StartThinking when the player has the move (every way to the computer's turn
// starts it), and when the game is finished (no move found, or the move
// refused, as after a threefold repetition: thinking again would find the same
// move).
void TBoardGame::EngineIdle() {
  FThread->ClearThinking();
  FThread->Suspend();
  const bool finished = FThread->NoMove() || FEngineMoveRefused;
  FEngineMoveRefused = false;
  if (!FThread->Cancelled() && !finished && ComputerToMove()) StartThinking();
}

bool TBoardGame::Thinking() const { return FThread->Thinking() || FCustomEngineThinking; }

bool TBoardGame::EngineAtWork() const { return !FThread->Parked(); }

bool TBoardGame::EngineReportWaiting() const { return FThread->WaitingForHandOff(); }

void TBoardGame::SetThinkingPriority(TThreadPriority value) {
  FThinkingPriority = value;
  FThread->SetPriority(value);
}

void TBoardGame::SetSearchDepth(int value) {
  FSearchDepth = std::clamp(value, engine::MinLevelDepth, engine::MaxLevelDepth);
}

void TBoardGame::SetComputerPlaysWhite(bool value) {
  StopThinking();
  FComputerPlaysWhite = value;
  StartThinking();
}

void TBoardGame::SetComputerPlaysBlack(bool value) {
  StopThinking();
  FComputerPlaysBlack = value;
  StartThinking();
}

void TBoardGame::StartPlay() {
  StartThinking();
  FTurnCheckTimer.SetInterval(500);
  FTurnCheckTimer.SetOnTimer([this](TObject*) { TurnCheck(); });
}

// Custom engine: asks the application whenever the computer has the move.
void TBoardGame::TurnCheck() {
  if (!FHalted && FCustomEngine && ComputerToMove() && !FOwner.Loading()) StartThinking();
}
