#pragma once

// Game > Clock: the clocks to choose from as radio items, "Custom clock..."
// for each side's own, and "Say the clocks" (Ctrl+T). The choice is
// remembered between runs and given to the session's clock at once.

#include "chess/GameClock.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class TGameSession;

class TClockMenu : public QObject {
 public:
  // done runs after each choice, so that the keys go back to the board.
  TClockMenu(QMenu* menu, TGameSession& session, std::function<void()> done);

 private:
  void Choose(const QAction* item);
  void AskCustom();
  void Apply(const chess::TClockSetting& setting);
  // Checks the item of the session's clock: a preset's, else the custom one.
  void ShowChosen();

  TGameSession& FSession;
  std::function<void()> FDone;
  QActionGroup* FItems;
  QAction* FCustom;
};
