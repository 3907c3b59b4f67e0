#pragma once

#include "app/WindowCommands.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QMenu;
class TMainWindow;
class TOpponentMenu;

// The main window's frame: the game's window as its centre, the menu bar
// above it with the game's commands, the view's choices, the opponent and
// help, and the status bar below it with the typed move, the game's state and
// the level or opponent. The view's choices and the opponent are remembered
// between runs.
class TMainFrame : public QMainWindow {
 public:
  explicit TMainFrame(QWidget* parent = nullptr);

  // The window in the frame's centre.
  TMainWindow& Client() const { return *FClient; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateGameMenu();
  // Game > Clock, below the game's commands.
  void CreateClockMenu(QMenu* gameMenu);
  void CreateViewMenu();
  void CreateOpponentMenu();
  void CreateHelpMenu();
  void GiveKeysBackAfterMenus();
  void CreateStatusBar();
  // The client's command in the menu.
  void AddCommand(QMenu* menu, TCommand command);
  // A check item of the View menu, stored under key, on by default.
  void AddViewItem(QMenu* menu, const char* text, const char* key, std::function<void(bool)> apply);
  void ShowKeyboardHelp();
  void ShowStatus();
  // The two clocks beside the state, shown while the game has a clock.
  void CreateClockFields();
  void ShowClocks();

  TMainWindow* FClient;
  TOpponentMenu* FOpponentMenu;
  // The status bar, left to right; each named by its object name.
  QLabel* FTypedMoveField;
  QLabel* FStateField;
  QLabel* FLevelField;
  QLabel* FWhiteClockField;
  QLabel* FBlackClockField;
};
