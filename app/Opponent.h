#pragma once

// A player of the computer's side other than the board's own engine, asked for
// its moves without blocking the event loop. Its signals come from the event
// loop; a handler may ask again or cancel, and ends the opponent with
// deleteLater only.

#include "chess/Game.h"
#include "chess/Move.h"

#include <QObject>
#include <QString>

class TOpponent : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Asks for a move in the position game shows; any earlier request is
  // cancelled. MoveFound follows once with a legal move, or Failed.
  virtual void Think(const chess::TGame& game) = 0;
  // Drops the request: its move, should it come, is never reported.
  virtual void Cancel() = 0;
  // A move is asked for and not yet reported.
  virtual bool Thinking() const = 0;
  // The next request begins a new game.
  virtual void NewGame() = 0;

 signals:
  // The move in the position last asked about: legal there.
  void MoveFound(const chess::TMove& move);
  // Once: the opponent can play no more, in a sentence for the player.
  void Failed(const QString& sentence);
};
