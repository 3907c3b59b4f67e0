// The computer's side played by another opponent than the level on the
// display: asked when the computer has the move, its move executed by the
// board as the board engine's are, its request cancelled by every change of
// the game, and a failure told once, with a return to the level.

#include "app/BeginnerOpponent.h"
#include "app/GameSession.h"
#include "app/UciOpponent.h"
#include "board/ChessBrd.h"

#include <random>

std::string TGameSession::OpponentText() const {
  return FOpponentChoice.IsLevel() ? "Level " + std::to_string(FLevel) : FOpponentChoice.Name().toStdString();
}

// The board's engine rests while another opponent plays: CustomEngine stays
// set, with no OnCalculateMove to ask.
void TGameSession::SetOpponent(const TOpponentChoice& choice) {
  if (choice == FOpponentChoice) return;
  if (choice.IsLevel()) {
    UseLevel();
    LetComputerThink();
    return;
  }
  FBoard.StopThinking();
  DropOpponent();
  FOpponentChoice = choice;
  FOpponent = MakeOpponent(choice);
  connect(FOpponent, &TOpponent::MoveFound, this, [this](const chess::TMove& move) { OpponentMoved(move); });
  connect(FOpponent, &TOpponent::Failed, this, [this](const QString& sentence) { OpponentFailed(sentence); });
  FBoard.SetCustomEngine(true);
  ChangedOpponent();
  AskOpponent();
}

void TGameSession::UseLevel() {
  if (FOpponentChoice.IsLevel()) return;
  DropOpponent();
  FOpponentChoice = TOpponentChoice::Level();
  ChangedOpponent();
}

void TGameSession::ChangedOpponent() {
  emit OpponentChanged();
  FBoard.Announce("Opponent: " + OpponentText());
  ShowGameState();
}

TOpponent* TGameSession::MakeOpponent(const TOpponentChoice& choice) {
  if (choice.Kind == TOpponentChoice::TKind::Beginner) {
    std::random_device device;
    const std::uint64_t seed = FBeginnerSeed.value_or(std::uint64_t(device()) << 32 | device());
    return new TBeginnerOpponent(choice.Rung, seed, this);
  }
  auto* engine = new TUciOpponent(choice.Engine.Program, {}, this);
  engine->SetElo(choice.Elo);
  engine->SetMoveTime(FEngineMoveTimeMs);
  engine->SetAnswerLimit(FEngineAnswerLimitMs);
  connect(engine, &TUciOpponent::Ready, this, [this, engine] { EngineStarted(*engine); });
  return engine;
}

void TGameSession::EngineStarted(TUciOpponent& engine) {
  const TKnownEngine now = KnownEngine(FOpponentChoice.Engine.Program, engine.Identity());
  const TOpponentChoice offered = OfferedChoice(now, FOpponentChoice.Elo);
  if (offered == FOpponentChoice && offered.Engine == FOpponentChoice.Engine) return;
  FOpponentChoice = offered;
  engine.SetElo(offered.Elo);
  ChangedOpponent();
  if (engine.Thinking()) ShowState("Thinking: " + OpponentText());
}

void TGameSession::DropOpponent() {
  CancelOpponent();
  if (!FOpponent) return;
  disconnect(FOpponent, nullptr, this, nullptr);
  FOpponent->deleteLater();
  FOpponent = nullptr;
}

void TGameSession::LetComputerThink() {
  if (FOpponent) return AskOpponent();
  WakeLevel();
}

void TGameSession::WakeLevel() {
  if (PlayFromBook()) return;
  FBoard.SetCustomEngine(false);
  FBoard.StartThinking();
}

void TGameSession::HoldComputer() { FBoard.SetCustomEngine(true); }

void TGameSession::ResumeComputer() {
  if (FOpponent)
    AskOpponent();
  else if (!PlayFromBook())
    FBoard.StartThinking();
}

void TGameSession::AskOpponent() {
  if (!FOpponent || !FBoard.ComputerToMove() || !FBoard.GameOverReason().empty()) return;
  if (PlayFromBook()) return;
  const std::string fen = FBoard.Fen();
  if (FOpponent->Thinking() && fen == FAskedFen) return;
  FAskedFen = fen;
  FBoard.SetCustomEngineThinking(true);
  ShowState("Thinking: " + OpponentText());
  TellOpponentTheClock();
  FOpponent->Think(FBoard.Game());
}

void TGameSession::CancelOpponent() {
  CancelBookMove();
  if (!FOpponent || !FOpponent->Thinking()) return;
  FOpponent->Cancel();
  FBoard.SetCustomEngineThinking(false);
  ShowGameState();
}

// Asked about this position, the move is legal here; the check keeps out a
// move for a position left by a way that did not cancel.
void TGameSession::OpponentMoved(const chess::TMove& move) {
  FBoard.SetCustomEngineThinking(false);
  if (FBoard.Fen() != FAskedFen) return;
  if (!FBoard.ExecuteEngineMove(move.From, move.To, move.Promotion))
    OpponentFailed(QString::fromStdString("The board refused the move of " + OpponentText() + "."));
}

void TGameSession::OpponentFailed(const QString& sentence) {
  FBoard.SetCustomEngineThinking(false);
  UseLevel();
  emit OpponentFailure(sentence);
  LetComputerThink();
}
