#pragma once

// Finding the UCI engines of this machine, and checking an executable the
// player picks before it is offered as an opponent.

#include "app/UciProtocol.h"

#include <QString>
#include <QStringList>

// Debian's stockfish: on PATH, else in /usr/games; the empty text when there
// is none.
QString FindStockfish();

// What a check of an executable found: its identity, or why it was refused.
struct TEngineCheck {
  QString Refusal;  // a sentence; empty when the program is a UCI engine
  uci::TIdentity Identity;
  bool Accepted() const { return Refusal.isEmpty(); }
};

// Runs program, says "uci" and accepts it once it answers "uciok" within
// limitMs; the child is ended before the check returns. Blocks the calling
// thread for at most limitMs and a short grace to end the child.
TEngineCheck CheckEngine(const QString& program, const QStringList& arguments = {}, int limitMs = 5000);
