#pragma once

#include "app/WindowCommands.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class TMainWindow;
class TOpponentMenu;

// The main window's frame: the game's window as its centre, the menu bar
// above it with the game's commands, the view's choices, the opponent and
// help, and the status bar below it with the typed move, the game's state, the
// opening and the level or opponent. The view's choices and the opponent are
// remembered between runs, and the game in progress comes back at the next start.
class TMainFrame : public QMainWindow {
 public:
  explicit TMainFrame(QWidget* parent = nullptr);

  // The window in the frame's centre.
  TMainWindow& Client() const { return *FClient; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateGameMenu();
  // Game > Continue the last game at start: on by default, remembered.
  void AddContinueLastGameItem(QMenu* menu);
  // The game kept between runs, and brought back if the item says so.
  void KeepLastGame();
  // Game > Clock, below the game's commands.
  void CreateClockMenu(QMenu* gameMenu);
  void CreateViewMenu();
  void AddLooksItems(QMenu* menu);
  void CreateOpponentMenu();
  void CreateHelpMenu();
  // View > Zoom, its remembered choice applied (MainFrameZoom.cpp).
  void CreateZoomMenu();
  // The frame fixed around the zoomed client, or resizable when it fits.
  void ApplyZoom(bool fits);
  void GiveKeysBackAfterMenus();
  void CreateStatusBar();
  // The client's command in the menu.
  void AddCommand(QMenu* menu, TCommand command);
  // A check item of the View menu, stored under key, on by default.
  void AddViewItem(QMenu* menu, const char* text, const char* key, std::function<void(bool)> apply);
  // View > Sounds, and the game heard.
  void AddSoundsItem(QMenu* menu);
  void ShowKeyboardHelp();
  void ShowStatus();
  // The opening's field after the state's, and the key that says it.
  void AddOpeningField();
  void SayOpening();
  // The two clocks beside the state, shown while the game has a clock.
  void CreateClockFields();
  void ShowClocks();

  TMainWindow* FClient;
  TOpponentMenu* FOpponentMenu;
  QMenu* FViewMenu = nullptr;
  QAction* FContinueLastGame;
  // The status bar, left to right; each named by its object name.
  QLabel* FTypedMoveField;
  QLabel* FStateField;
  QLabel* FOpeningField;
  QLabel* FLevelField;
  QLabel* FWhiteClockField;
  QLabel* FBlackClockField;
};
