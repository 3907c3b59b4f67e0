#pragma once

// The Opponent menu: a radio item for each opponent the window offers (the
// level on the display, the beginner rungs, every known UCI engine at its
// strengths), then "Add a UCI engine...". Stockfish is found without asking,
// when the menu first opens (or at start, when an engine was the last
// choice); an engine the player picks is checked first. The choice and the added
// engines are remembered between runs; a remembered engine that is gone is
// left out, and the level plays in its place.

#include "app/Opponents.h"
#include "platform/Dialogs.h"

#include <QObject>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class TMainWindow;

class TOpponentMenu : public QObject {
 public:
  TOpponentMenu(QMenu* menu, TMainWindow& client);

  // The radio items, in the menu's order.
  const std::vector<QAction*>& Items() const { return FItems; }
  QAction* AddEngineAction() const { return FAddEngineAction; }
  // Checks the client's opponent and remembers it.
  void ShowChosen();
  // Looks for the machine's engines once and offers them.
  void FindEngines();

  TOpenDialog FAddEngineDialog;

 private:
  void Build();
  void Choose(const TOpponentChoice& choice);
  void AddEngine();
  void RememberAddedEngines() const;

  QMenu* FMenu;
  TMainWindow& FClient;
  QActionGroup* FGroup;
  QAction* FAddEngineAction = nullptr;
  bool FEnginesFound = false;
  std::vector<TKnownEngine> FFoundEngines;  // found on the machine
  std::vector<TKnownEngine> FAddedEngines;  // picked by the player, in the order added
  std::vector<TOpponentChoice> FChoices;    // one for each item
  std::vector<QAction*> FItems;
};
