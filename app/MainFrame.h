#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QSettings;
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

  TMainWindow* FClient;
  // The Game menu.
  QAction* FNewGameAction;
  QAction* FTakeBackAction;
  QAction* FOpenPgnGameAction;
  QAction* FSaveGameAsPgnAction;
  QAction* FCopyGameAsPgnAction;
  QAction* FCopyPositionAsFenAction;
  QAction* FPasteGameOrPositionAction;
  QAction* FExitAction;
  // The View menu's check items.
  QAction* FMarkLastMoveAction;
  QAction* FMarkCheckAction;
  QAction* FAskPromotionPieceAction;
  QAction* FCheckMessagesAction;
  // The Opponent menu.
  TOpponentMenu* FOpponentMenu;
  // The Help menu.
  QAction* FKeyboardHelpAction;
  QAction* FAboutAction;
  // The status bar, left to right.
  QLabel* FTypedMoveField;
  QLabel* FStateField;
  QLabel* FLevelField;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateGameMenu();
  void CreateViewMenu();
  void CreateOpponentMenu();
  void CreateHelpMenu();
  void GiveKeysBackAfterMenus();
  void CreateStatusBar();
  // A menu command that runs handler and gives the focus back to the board.
  QAction* AddCommand(QMenu* menu, const char* text, QKeySequence keys, std::function<void()> handler);
  // A check item of the View menu, stored under key, on by default.
  QAction* AddViewItem(QMenu* menu, const char* text, const char* key, std::function<void(bool)> apply);
  void ShowKeyboardHelp();
  void ShowStatus();
};
