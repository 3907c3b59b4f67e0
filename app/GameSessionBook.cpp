// The computer's side playing from the opening book, and the opening of the
// game in words. A book move is executed by the board as the board engine's
// moves are, from the event loop, so that it is drawn, told and listed alike;
// every change of the game cancels it.

#include "app/BookPlies.h"
#include "app/GameSession.h"
#include "app/OpeningName.h"
#include "board/ChessBrd.h"

#include <QMetaObject>

int TGameSession::BookPlies() const {
  if (!FPlayFromBook) return 0;
  switch (FOpponentChoice.Kind) {
    case TOpponentChoice::TKind::Level:
      return LevelBookPlies(FLevel);
    case TOpponentChoice::TKind::Beginner:
      return BeginnerBookPlies(FOpponentChoice.Rung);
    case TOpponentChoice::TKind::Engine:
      break;
  }
  return 0;
}

// The board's engine may be at work: it is stopped once a book move is found,
// and a move it delivers meanwhile is the computer's move.
bool TGameSession::PlayFromBook() {
  CancelBookMove();
  const int plies = BookPlies();
  if (plies == 0 || !FBoard.ComputerToMove() || !FBoard.GameOverReason().empty()) return false;
  const std::string fen = FBoard.Fen();
  if (!WithinBookPlies(FBoard.Game(), plies)) return false;
  const std::optional<chess::TMove> move = FBook.Move(FBoard.Game().Position());
  if (!move) return false;
  FBoard.StopThinking();
  if (FBoard.Fen() != fen) return true;
  FBoard.SetCustomEngine(true);
  FBoard.SetCustomEngineThinking(true);
  FBookMoveDue = true;
  const unsigned serial = ++FBookSerial;
  QMetaObject::invokeMethod(
      this, [this, serial, move = *move] { PlayBookMove(serial, move); }, Qt::QueuedConnection);
  return true;
}

void TGameSession::PlayBookMove(unsigned serial, const chess::TMove& move) {
  if (!FBookMoveDue || serial != FBookSerial) return;
  FBookMoveDue = false;
  FBoard.SetCustomEngineThinking(false);
  if (FBoard.ExecuteEngineMove(move.From, move.To, move.Promotion)) FBookReplyFen = FBoard.Fen();
  ShowGameState();
}

void TGameSession::CancelBookMove() {
  if (!FBookMoveDue) return;
  FBookMoveDue = false;
  FBoard.SetCustomEngineThinking(false);
}

void TGameSession::FollowOpening() {
  std::string text = ::OpeningText(ShownOpening(FBoard.Game()));
  if (text == FOpeningText) return;
  FOpeningText = std::move(text);
  emit OpeningChanged();
}
