#pragma once

#include "app/GameSession.h"
#include "app/ListBox.h"
#include "app/WindowCommands.h"
#include "board/ChessBrd.h"
#include "chess/Pgn.h"
#include "platform/BmpButton.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "platform/LEDDisplay.h"
#include "platform/Timer.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QMenu;

// "Tavrenchi Chess" and the version: the main window's caption.
std::string MainWindowCaption();

// A picture of the program's resources by its path, such as "buttons/undo-up.bmp".
TBitmap ResourceBitmap(const std::string& name);

// The main window's client area: the board, the move list, the level display
// with its arrows, and the buttons for side, new game, undo, About and exit.
// It knows no chess: it is the view of its game session, passing the user's
// commands to it and showing the board's events. Alone it is a window of its
// own; inside TMainFrame it is the frame's centre. Tests find its controls by
// their object names, as a screen reader finds them by their accessible names.
class TMainWindow : public QWidget {
 public:
  explicit TMainWindow(QWidget* parent = nullptr);

  // The game the window shows and plays; the status bar, menus and other
  // views listen to it.
  TGameSession& Session() const { return *FSession; }
  // Every command, for the frame's menus.
  const TWindowCommands& Commands() const { return *FCommands; }
  // Where the keys go when no other control needs them.
  void FocusBoard();

  // The zoom of the client area (MainWindowZoom.cpp): every control's place,
  // the board's squares, the pictures and the fonts scaled from the 100%
  // layout, the pictures drawn for the screen's device pixel ratio. At a fixed
  // zoom the window takes the scaled size; fitted, it takes whatever size it
  // is given and lays the client area out at the largest zoom that fits,
  // centred.
  double Zoom() const { return FZoom; }
  void SetZoom(double zoom);
  void FitZoomToWindow();

  // Whether check and mate open the "Check!" and "Mate!" boxes; without them
  // the state text and the announcement carry them.
  bool CheckMessages() const { return FCheckMessages; }
  void SetCheckMessages(bool value) { FCheckMessages = value; }
  // Whether the move list shows the game in standard notation, one line per
  // full move ("12. Nf3 Nc6"); without it, the "1. E2-E4" lines, one per
  // half-move. Step-list files keep those lines either way.
  bool StandardNotation() const { return FStandardNotation; }
  void SetStandardNotation(bool value);

  // The board's events.
  void BoardLegalMove(TObject* Sender, Square oldSq, Square newSq);
  void BoardEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void BoardCheck(TObject* Sender, Square oldSq, Square newSq);
  void BoardMate(TObject* Sender, Square oldSq, Square newSq);
  void BoardThreefoldPosition(TObject* Sender);
  void BoardClick(TObject* Sender);
  bool BoardPlayFromEarlierPosition(TObject* Sender, int laterHalfMoves);
  void BoardPaint(TObject* Sender);
  void BoardGameOver(TObject* Sender);
  void BoardThinking(TObject* Sender, int depth, int maxDepth, const std::string& bestSan);
  // The commands and the controls' events.
  void WhiteClick(TObject* Sender);
  void BlackClick(TObject* Sender);
  void LevelUpClick(TObject* Sender);
  void LevelDownClick(TObject* Sender);
  void NewGameClick(TObject* Sender);
  void UndoClick(TObject* Sender);
  void TakeBackClick(TObject* Sender);
  void MoveListClick(TObject* Sender);
  void LogoClick(TObject* Sender);
  void AboutClick(TObject* Sender);
  void ExitClick(TObject* Sender);
  void AfterUndoTimer(TObject* Sender);
  void CancelThinkTimer(TObject* Sender);
  void LoadStepsClick(TObject* Sender);
  void SaveStepsClick(TObject* Sender);
  void SaveGameAsPgnClick(TObject* Sender);
  void OpenPgnGameClick(TObject* Sender);
  void CopyGameAsPgnClick(TObject* Sender);
  void CopyPositionAsFenClick(TObject* Sender);
  void PasteGameOrPositionClick(TObject* Sender);
  // The window's own events.
  void WindowActivate(TObject* Sender);
  void WindowClose(TObject* Sender, bool& CanClose);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void SetUpBoard();
  void SetUpMoveList();
  void SetUpStepLists();
  void SetUpGameFormats();
  void SetUpTimers();
  void WireEvents();
  void WireCommands();
  void WireSession();
  void SetUpAccess();
  // A picture button named name that triggers the command.
  TBmpButton* CreateButton(const char* name, const char* picture, QRect bounds, QRgb transparent,
                           TCommand command);

  void ChooseSide(bool PlayWhite);
  void RefreshMoveList();
  // The game's "1. E2-E4" lines.
  std::vector<std::string> RecordLines() const;
  // The level, or a dash while another opponent plays, and the arrows' names.
  void ShowLevel();
  // Asks before a game with moves is replaced; true to go on.
  bool MayReplaceGame() const;
  // Replaces the game by one read as PGN, opened or pasted, and says so with
  // told before the game's state; dropped comments are told in a box.
  void ReplacePgnGame(const chess::TPgnGame& read, const std::string& told);

  // Names the level buttons by the level each leads to.
  void NameLevelButtons();

  // Zoom (MainWindowZoom.cpp).
  void RememberLayout();
  // The window's own pictures at 100% on a screen of ratio 1, else the
  // layout at the zoom with pictures drawn for the screen.
  void ShowForScreen();
  void LayOut(double zoom, QPoint origin);
  // The largest zoom that fits the window's size, centred.
  void LayOutToFit();
  void ShowPictures();
  void ShowBoardAtZoom(QRect place);
  qreal DeviceScale() const;

  // The controls, from bottom to top, each named as its object name says.
  TImage* FBackground;
  TChessBrd* FBoard;
  TLEDDisplay* FLevelDisplay;
  TImage* FLogo;
  TBmpButton* FLevelUpButton;
  TBmpButton* FLevelDownButton;
  TBmpButton* FNewGameButton;
  TBmpButton* FUndoButton;
  TBmpButton* FWhiteButton;
  TBmpButton* FBlackButton;
  TListBox* FMoveList;
  TBmpButton* FAboutButton;
  TBmpButton* FExitButton;
  // The move list's context menu.
  QMenu* FMoveListMenu;
  TSaveDialog FSaveStepsDialog;
  TOpenDialog FLoadStepsDialog;
  TSaveDialog FSavePgnDialog;
  TOpenDialog FOpenPgnDialog;
  // Wakes the engine 3000 ms after the first of a run of undos.
  TTimer FAfterUndoTimer;
  // Rests the engine 2000 ms after the window was activated.
  TTimer FCancelThinkTimer;

  // Each control with its place at 100%, the side at the frame's bottom,
  // and the zoom.
  std::vector<std::pair<QWidget*, QRect>> FLayout;
  // Each picture button with the path of its pictures, less "-up.bmp".
  std::vector<std::pair<TBmpButton*, std::string>> FButtonPictures;
  bool FWhiteAtBottom = true;
  double FZoom = 1;
  bool FFitsZoom = false;

  TGameSession* FSession = nullptr;
  TWindowCommands* FCommands = nullptr;
  bool FCheckMessages = true;
  bool FStandardNotation = false;
  // The list holds the game in standard notation, not a step list's lines.
  bool FListInStandardNotation = false;
};
