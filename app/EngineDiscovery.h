#pragma once

// Finding the UCI engines of this machine, and checking an executable before
// it is offered as an opponent, without holding the event loop.

#include "uci/UciProtocol.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Debian's stockfish: on PATH, else in /usr/games; the empty text when there
// is none.
QString FindStockfish();

// The game's own UCI engine, tavrenchi-engine: beside the running program (in
// the build tree, in its tools folder), else on PATH or in /usr/games; the
// empty text when there is none.
QString FindOwnEngine();

// What a check of an executable found: its identity, or why it was refused.
struct TEngineCheck {
  QString Refusal;  // a sentence; empty when the program is a UCI engine
  uci::TIdentity Identity;
  bool Accepted() const { return Refusal.isEmpty(); }
};

// Runs program and accepts it once it answers "uci" with "uciok" and then
// "isready" with "readyok", each within limitMs. Returns at once; done gets
// the check from the event loop, unless owner (not null) is destroyed first,
// which ends the child. An accepted engine is then asked to quit, a refused one
// is killed; nothing waits for it.
void CheckEngine(const QString& program, const QStringList& arguments, int limitMs, QObject* owner,
                 std::function<void(const TEngineCheck&)> done);
inline constexpr int kEngineCheckLimitMs = 5000;
