// The board's side of the engine thread.
//
// Protocol: the engine thread reads the position, side to move, rights,
// en-passant square, sides, depth and priority in place at the start of a
// cycle or search. The main thread changes the position or the side to move
// only while the engine waits in a hand-off (a report we run here) or after
// StopThinking has returned with the thread parked.

#include "board/ChessBrd.h"
#include "board/ChessThread.h"
#include "engine/Types.h"
#include "platform/Application.h"

#include <algorithm>
#include <type_traits>

// The seam between the rules' types and the engine's: the engine reads the
// en-passant square as one byte, a square as its own index plus one, and the
// rights as its castling bits.
static_assert(std::is_same_v<std::underlying_type_t<Square>, std::uint8_t>);
static_assert(A8 - 1 == 0 && H8 - 1 == 7 && A1 - 1 == 56 && H1 - 1 == 63);
static_assert(engine::FileOf(E2 - 1) == chess::FileOf(E2) - 1 &&
              engine::RowOf(E2 - 1) == 8 - chess::RankOf(E2));
static_assert(std::is_same_v<CastleSet, std::uint8_t>);
static_assert(WhiteKingSide == engine::crWhiteKingSide && WhiteQueenSide == engine::crWhiteQueenSide &&
              BlackKingSide == engine::crBlackKingSide && BlackQueenSide == engine::crBlackQueenSide);
static_assert(sizeof(chess::TPosition::Board) == 66);

void TChessBrd::CreateEngineThread() {
  const chess::TPosition& position = FGame.Position();
  const TBoardRefs refs{position.Board,      position.WhiteToMove,
                        position.Castling,   reinterpret_cast<const std::uint8_t&>(position.EnPassant),
                        FComputerPlaysWhite, FComputerPlaysBlack,
                        FSearchDepth,        FThinkingPriority};
  auto reportMove = [this](std::uint8_t from, std::uint8_t to) {
    FInHandOff = true;
    const bool made = ExecuteMove(static_cast<Square>(from), static_cast<Square>(to));
    FEngineMoveRefused = !made;
    FInHandOff = false;
    return made;
  };
  auto reportIdle = [this] {
    FInHandOff = true;
    EngineIdle();
    FInHandOff = false;
  };
  FThread = std::make_unique<TChessThread>(refs, reportMove, reportIdle);
  FThread->SetPriority(FThinkingPriority);
}

bool TChessBrd::ComputerToMove() const {
  return (FComputerPlaysWhite && WhiteToMove()) || (FComputerPlaysBlack && !WhiteToMove());
}

void TChessBrd::StartThinking() {
  if (Designing() || Loading()) return;
  if (!FCustomEngine) {
    if (FThread) {
      FThread->ClearCancel();
      FThread->Resume();
    }
    return;
  }
  // The application supplies the computer's move.
  if (!ComputerToMove() || !OnCalculateMove || FHalted) return;
  Square from = None;
  Square to = None;
  const TThinkEvent calculate = OnCalculateMove;  // a handler may unassign itself
  calculate(this, from, to);
  if (FHalted || ExecuteMove(from, to) || !OnCalculationFailed) return;
  const TMoveEvent failed = OnCalculationFailed;
  failed(this, from, to);
}

// Waits until the thread is parked, serving its reports meanwhile: a move
// already on its way is executed, and the idle report parks the thread without
// restarting it because the stop request is set. Inside a report the thread cannot park
// before we return, so then we only leave the flags for its next idle report.
void TChessBrd::StopThinking() {
  if (!FCustomEngine && FThread) {
    FThread->Cancel();
    if (!FInHandOff) {
      while (!FThread->Parked()) Application.HandleMessage();
    }
  }
  FHalted = true;
}

// Runs inside the thread's idle report. The thread stays parked until the next
// StartThinking when the player has the move (every way to the computer's turn
// starts it), and when the game is finished (no move found, or the move
// refused, as after a threefold repetition: thinking again would find the same
// move).
void TChessBrd::EngineIdle() {
  FThread->ClearThinking();
  FThread->Suspend();
  const bool finished = FThread->NoMove() || FEngineMoveRefused;
  FEngineMoveRefused = false;
  if (!FThread->Cancelled() && !finished && ComputerToMove()) StartThinking();
}

bool TChessBrd::Thinking() const { return FThread && FThread->Thinking(); }

bool TChessBrd::EngineAtWork() const { return FThread && !FThread->Parked(); }

bool TChessBrd::EngineReportWaiting() const { return FThread && FThread->WaitingForHandOff(); }

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
  FThinkingPriority = value;
  if (FThread) FThread->SetPriority(value);
}

void TChessBrd::SetSearchDepth(int value) { FSearchDepth = std::clamp(value, 1, 8); }

void TChessBrd::SetComputerPlaysWhite(bool value) {
  StopThinking();
  FComputerPlaysWhite = value;
  StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  StopThinking();
  FComputerPlaysBlack = value;
  StartThinking();
}

// Custom engine: asks the application whenever the computer has the move.
void TChessBrd::TurnCheck() {
  if (!FHalted && FCustomEngine && ComputerToMove() && !Designing() && !Loading()) StartThinking();
}

void TChessBrd::TurnCheckTick(TObject*) { TurnCheck(); }

bool TChessBrd::WndProc(QEvent* event) {
  const bool handled = TGraphicControl::WndProc(event);
  TurnCheck();
  return handled;
}
