#pragma once

// The Opponent menu: a radio item for each opponent the window offers (the
// level on the display, the beginner rungs, every known UCI engine at the
// strengths it offers), then "Add a UCI engine...". The engines are the
// machine's stockfish and those the player added, each checked by its
// handshake in the background when the menu first opens (or at start, when an
// engine was the last choice) and offered as it answered; while checks are
// under way a disabled "Looking for engines..." item stands before "Add a UCI
// engine...", and last the check item "Play from the opening book" (on unless
// turned off). The choices and the added programs are remembered between runs;
// an engine that is gone or does not answer is left out, and the level plays
// in its place.

#include "app/EngineDiscovery.h"
#include "app/Opponents.h"
#include "platform/Dialogs.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class TGameSession;

class TOpponentMenu : public QObject {
  Q_OBJECT

 public:
  // The most added programs remembered; a settings file may claim more.
  static constexpr int kMostAddedEngines = 64;

  // After a choice the keys go where giveKeysBack puts them.
  TOpponentMenu(QMenu* menu, TGameSession& session, std::function<void()> giveKeysBack);

  QMenu* Menu() const { return FMenu; }
  // The radio items, in the menu's order.
  const std::vector<QAction*>& Items() const { return FItems; }
  QAction* AddEngineAction() const { return FAddEngineAction; }
  QAction* BookAction() const { return FBookAction; }
  // Whether engines are being checked: "Looking for engines..." is shown.
  bool Looking() const { return FChecking > 0 || !FToCheck.empty(); }
  // Checks the session's opponent and remembers it (once the last run's choice
  // is restored or found gone); an engine that told about itself anew when it
  // started is offered as it told.
  void ShowChosen();
  // Looks for the machine's engines and checks the added ones, once.
  void FindEngines();

 private:
  // The items anew, the chosen one checked.
  void Build();
  void CheckChosenItem();
  // The checked engines in the menu's order: stockfish, then the added ones.
  std::vector<TKnownEngine> Offered() const;
  void Choose(const TOpponentChoice& choice);
  void AddEngine();
  // Queues a check of the program; at most a few run at once.
  void Check(const QString& program);
  void CheckQueued();
  void Checked(const QString& program, const TEngineCheck& check);
  void AddPicked(const QString& program);
  // The last run's choice, once every check is done, when its engine is
  // offered: at that strength, or the nearest it offers now.
  void RestoreRemembered();
  void Learn(const TKnownEngine& engine);
  void RememberAddedPrograms() const;
  // The book's item, kept by this object while the menu is built anew.
  void CreateBookItem();

  QMenu* FMenu;
  TGameSession& FSession;
  std::function<void()> FGiveKeysBack;
  QActionGroup* FGroup;
  QAction* FAddEngineAction = nullptr;
  QAction* FBookAction = nullptr;
  TOpenDialog FAddEngineDialog;
  bool FEnginesFound = false;
  QString FStockfish;                     // found on the machine
  std::vector<QString> FAddedPrograms;    // picked by the player, in the order added
  std::vector<TKnownEngine> FEngines;     // accepted by their check in this run
  std::vector<QString> FToCheck;          // queued checks
  int FChecking = 0;                      // checks under way
  std::vector<QString> FPicked;           // added by the player, their checks not yet done
  QString FRemembered;                    // the last run's choice, until it can be restored
  std::vector<TOpponentChoice> FChoices;  // one for each item
  std::vector<QAction*> FItems;
};
