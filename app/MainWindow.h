#pragma once

#include "app/ListBox.h"
#include "app/Opponents.h"
#include "board/ChessBrd.h"
#include "chess/Pgn.h"
#include "engine/Levels.h"
#include "platform/BmpButton.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "platform/LEDDisplay.h"
#include "platform/Timer.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QMenu;
class TOpponent;
class TUciOpponent;

// "Tavrenchi Chess" and the version: the main window's caption.
std::string MainWindowCaption();

// The main window's client area: the board, the move list, the level display
// with its arrows, and the buttons for side, new game, undo, About and exit.
// It knows no chess: it passes the user's actions to the board, shows the
// board's events, and decides when the computer may think. Alone it is a
// window of its own; inside TMainFrame it is the frame's centre.
class TMainWindow : public QWidget {
 public:
  explicit TMainWindow(QWidget* parent = nullptr);

  // The game's state in words, for the status bar: whose move it is, the
  // engine's progress, or how the game ended.
  const std::string& StateText() const { return FStateText; }
  // Fired whenever StateText, the level or the opponent changes.
  std::function<void()> OnStateChange;
  // Whether check and mate open the "Check!" and "Mate!" boxes; without them
  // the state text and the announcement carry them.
  bool CheckMessages() const { return FCheckMessages; }
  void SetCheckMessages(bool value) { FCheckMessages = value; }

  // The level of play, engine::MinLevel to engine::MaxLevel, as the level
  // display shows it.
  int Level() const { return FLevel; }

  // Who plays the computer's side: the level on the display (the default), or
  // another opponent, asked when the computer has the move; every change of
  // the game cancels its request. A change is said in words.
  const TOpponentChoice& OpponentChoice() const { return FOpponentChoice; }
  void SetOpponent(const TOpponentChoice& choice);
  // The other opponent while one is chosen, else null.
  TOpponent* Opponent() const { return FOpponent; }
  // The status bar's words for the computer's side: "Level 2", or the opponent.
  std::string OpponentText() const;
  // Tests fix the beginner rungs' choices; in play every run draws its own.
  std::optional<std::uint64_t> FBeginnerSeed;
  // A UCI engine's time for a move, and for any answer beyond it.
  int FEngineMoveTimeMs;
  int FEngineAnswerLimitMs;

  // The controls, from bottom to top; the tests reach them as the user does.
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
  // The move list's context menu and its commands.
  QMenu* FMoveListMenu;
  QAction* FLoadStepsAction;
  QAction* FSaveStepsAction;
  QAction* FSaveGameAsPgnAction;
  QAction* FOpenPgnGameAction;
  QAction* FCopyGameAsPgnAction;
  QAction* FCopyPositionAsFenAction;
  QAction* FPasteGameOrPositionAction;
  TSaveDialog FSaveStepsDialog;
  TOpenDialog FLoadStepsDialog;
  TSaveDialog FSavePgnDialog;
  TOpenDialog FOpenPgnDialog;
  // Wakes the engine 3000 ms after the first of a run of undos.
  TTimer FAfterUndoTimer;
  // Rests the engine 2000 ms after the window was activated.
  TTimer FCancelThinkTimer;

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
  // The controls' events.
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

 private:
  void CreateControls();
  void SetUpBoard();
  void SetUpMoveList();
  void SetUpStepLists();
  void SetUpGameFormats();
  void SetUpTimers();
  void WireEvents();
  void SetUpAccess();
  TBmpButton* CreateButton(const char* picture, QRect bounds, QRgb transparent);

  void ChooseSide(bool PlayWhite);
  void LevelUp();
  void LevelDown();
  void SetLevel(int level);
  void RefreshMoveList();
  void ShowState(const std::string& text);
  // Asks before a game with moves is replaced; true to go on.
  bool MayReplaceGame() const;
  // Shows the position after line k of the move list (-1: the game's start).
  void ShowPositionAfterLine(int k);
  // The game as PGN, the computer's side named by its level.
  std::string GameAsPgn() const;
  // Shows a game read from a file or the clipboard in place of the board's;
  // a game read as PGN brings its tags.
  void ReplaceGame(const chess::TGame& game, std::optional<chess::TPgnTags> tags = std::nullopt);
  // Replaces the game by one read as PGN, opened or pasted, with its tags,
  // and says so with told before the game's state.
  void ReplacePgnGame(const chess::TPgnGame& read, const std::string& told);

  // Names the level buttons by the level each leads to.
  void NameLevelButtons();

  // The computer may move now: the board's engine thinks if the level plays,
  // else the opponent is asked.
  void LetComputerThink();
  // Asks the opponent when the computer has the move and the game goes on.
  void AskOpponent();
  // Drops the opponent's request: a late move is never played.
  void CancelOpponent();
  void OpponentMoved(const chess::TMove& move);
  // One box with the sentence; the game stays, the level plays on.
  void OpponentFailed(const QString& sentence);
  TOpponent* MakeOpponent(const TOpponentChoice& choice);
  // An engine tells its options anew at each start: the choice then names a
  // strength it offers now, and the engine plays that.
  void EngineStarted(TUciOpponent& engine);
  // Ends the opponent, its child process included.
  void DropOpponent();
  // Back to the level on the display, at the level it last showed; the
  // board's engine rests.
  void UseLevel();
  void OpponentChanged();

  int FLevel = engine::DefaultLevel;
  TOpponentChoice FOpponentChoice;
  TOpponent* FOpponent = nullptr;  // a child of the window
  std::string FAskedFen;           // the position the opponent was asked about
  bool FCheckMessages = true;
  // The tags of a game read as PGN, written again with it; its result only while
  // its moves are those read.
  std::optional<chess::TPgnTags> FReadTags;
  std::vector<chess::TMove> FReadMoves;
  std::string FStateText;
};
