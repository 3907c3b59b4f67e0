/*
 * The game's window: the board, the level display, the picture buttons and the move list at fixed
 * places, wired to a TGameSession. The constructor creates the controls first. The later steps
 * bind handlers to those controls: board events, command actions, timers and session signals. Two
 * timers steer the engine: one lets the computer reply 3000 ms after the first undo, the other
 * stops an idle engine 2000 ms after the window is activated. The move list shows either the
 * board's record lines or standard notation. FListInStandardNotation remembers which, so clicks
 * and saves read it the right way.
 */
#include "app/MainWindow.h"

#include "Product.h"
#include "app/AboutWindow.h"
#include "app/ActivationWatch.h"
#include "app/GameState.h"
#include "app/KeysToBoard.h"
#include "app/Maker.h"
#include "app/StandardMoveList.h"
#include "app/WindowPlacement.h"
#include "look/WindowLayout.h"
#include "look/WindowPalette.h"
#include "platform/Application.h"
#include "platform/StringList.h"

#include <QCloseEvent>
#include <QMenu>

#include <string>

namespace {

// Keeps only the red, green and blue parts of the packed QRgb; alpha is dropped.
constexpr TColor ColorOf(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

// name is a path in the application's Qt resources, as in "pieces/window-set.bmp".
TBitmap ResourceBitmap(const std::string& name) {
  TBitmap bitmap;
  bitmap.LoadFromFile(":/" + name);
  return bitmap;
}

namespace {

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, QRgb color) {
  // palette() gives a copy to change. Setting one role leaves the other roles as they were.
  QPalette palette = widget->palette();
  palette.setColor(role, QColor(color));
  widget->setPalette(palette);
}

}  // namespace

std::string MainWindowCaption() { return std::string("Tavrenchi Chess ").append(kVersion); }

TMainWindow::TMainWindow(QWidget* parent)
    : QWidget(parent),
      FAfterUndoTimer(this),
      FCancelThinkTimer(this),
      FCommands(new TWindowCommands(*this, [this] { return FSession->MayAct(); })) {
  // Inside a frame, only the size is fixed. Standing alone, the window also gets its caption.
  if (parent)
    setFixedSize(layout::kClient);
  else
    SetFixedClientWindow(this, MainWindowCaption().c_str(), layout::kClient);
  SetDefaultFont(this, "Tahoma", 8);
  setAutoFillBackground(true);
  // With autoFill on, the Window role paints the grey behind every control.
  SetPaletteColor(this, QPalette::Window, qRgb(234, 234, 234));
  CreateControls();
  RememberLayout();
  ShowForScreen();
  SetUpStepLists();
  SetUpGameFormats();
  SetUpTimers();
  // The events are wired only after CreateControls, because they bind to FBoard, FMoveList and
  // FLogo.
  WireEvents();
  // The buttons already hold their actions from CreateButton; the handlers are attached here.
  WireCommands();
  WireSession();
  SetUpAccess();
  new TActivationWatch(window(), [this] { WindowActivate(this); });  // owned by the window
  FSession->ShowGameState();
}

void TMainWindow::FocusBoard() { FBoard->setFocus(Qt::OtherFocusReason); }

// In creation order, which is also the order from bottom to top.
void TMainWindow::CreateControls() {
  // Created first, so it lies below every later sibling.
  FBackground = new TImage(this);
  FBackground->setObjectName("background");
  FBackground->setGeometry({{0, 0}, layout::kClient});

  FBoard = new TChessBrd(this);
  FBoard->setObjectName("board");
  // The session comes before SetUpBoard and the level display, because both read its level.
  FSession = new TGameSession(*FBoard, this);
  SetUpBoard();

  FLevelDisplay = new TLEDDisplay(this);
  FLevelDisplay->setObjectName("levelDisplay");
  FLevelDisplay->setGeometry(layout::kLevel);
  FLevelDisplay->SetText(std::to_string(FSession->Level()));
  FLevelDisplay->SetBackColor(ColorOf(look::kLevelBack));
  FLevelDisplay->SetSegOnColor(ColorOf(look::kLevelLit));
  FLevelDisplay->SetSegOffColor(RGB(58, 1, 211));

  FLogo = new TImage(this);
  FLogo->setObjectName("logo");
  FLogo->setGeometry(layout::kLogo);
  FLogo->SetCursor(crHandPoint);

  FLevelUpButton =
      CreateButton("levelUpButton", "arrow-up", layout::kLevelUp, look::kArrowKey, TCommand::LevelUp);
  FLevelDownButton =
      CreateButton("levelDownButton", "arrow-down", layout::kLevelDown, look::kArrowKey, TCommand::LevelDown);
  FNewGameButton =
      CreateButton("newGameButton", "newgame", layout::kNewGame, look::kButtonKey, TCommand::NewGame);
  // The new-game and undo buttons stay hidden until the board is first clicked (BoardClick).
  FNewGameButton->hide();
  FUndoButton = CreateButton("undoButton", "undo", layout::kUndo, look::kButtonKey, TCommand::Undo);
  FUndoButton->hide();
  FWhiteButton = CreateButton("whiteButton", "white", layout::kWhite, look::kButtonKey, TCommand::PlayWhite);
  // White and Black sit in different groups, 1 and 2, so pressing one never releases the other.
  // WhiteClick and BlackClick set both buttons by hand.
  FWhiteButton->SetGroupIndex(1);
  FWhiteButton->AllowAllUp = true;
  FWhiteButton->Radio = true;
  // White starts down, matching the board's SetComputerPlaysBlack(true).
  FWhiteButton->SetDown(true);
  FBlackButton = CreateButton("blackButton", "black", layout::kBlack, look::kButtonKey, TCommand::PlayBlack);
  FBlackButton->SetGroupIndex(2);
  FBlackButton->AllowAllUp = true;
  FBlackButton->Radio = true;

  FMoveList = new TListBox(this);
  FMoveList->setObjectName("moveList");
  SetUpMoveList();

  FAboutButton = CreateButton("aboutButton", "about", layout::kAbout, look::kButtonKey, TCommand::About);
  FExitButton = CreateButton("exitButton", "exit", layout::kExit, look::kButtonKey, TCommand::Exit);
}

// The window's settings that differ from the board's defaults arrive as stored
// properties, in the board's own order; the game state keeps the start the
// board was made with.
void TMainWindow::SetUpBoard() {
  TChessBrd& board = *FBoard;
  board.BeginLoading();
  board.SetBounds(layout::kBoard.x(), layout::kBoard.y(), layout::kBoard.width(), layout::kBoard.height());
  board.SetAnimationDelay(1);
  board.SetBorderColor(RGB(0, 64, 128));
  board.SetComputerPlaysBlack(true);
  TFont coordFont;
  coordFont.Color = clBlack;
  coordFont.Name = "Tahoma";
  coordFont.SetHeight(9);
  board.SetCoordFont(&coordFont);
  // Without the setter: the set takes effect at the first paint.
  const TBitmap pieceSet = ResourceBitmap("pieces/window-set.bmp");
  board.StoredCustomPieceSet()->Assign(&pieceSet);
  TPen lineStyle;
  lineStyle.Style = psClear;
  board.SetLineStyle(&lineStyle);
  // The engine's depth follows the session's level from the start.
  board.SetSearchDepth(engine::LevelDepth(FSession->Level()));
  board.SetSizeOfBorder(0);
  board.SetSizeOfSquare(layout::kSquare);
  board.SetThinkingPriority(tpIdle);
  board.SetCursor(crHandPoint);
  board.EndLoading();
}

void TMainWindow::SetUpMoveList() {
  FMoveList->setGeometry(layout::kMoveList);
  FMoveList->SetItemHeight(layout::kMoveListRow);
  FMoveList->setFont(QFont("Verdana", 8));
  SetPaletteColor(FMoveList, QPalette::Base, look::kMoveListBack);
  SetPaletteColor(FMoveList, QPalette::Text, look::kMoveListText);
}

void TMainWindow::SetUpStepLists() {
  FMoveListMenu = new QMenu(this);
  FMoveListMenu->setObjectName("moveListMenu");
  FMoveListMenu->addAction(FCommands->Action(TCommand::LoadSteps));
  FMoveListMenu->addAction(FCommands->Action(TCommand::SaveSteps));
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&FSaveStepsDialog), static_cast<TFileDialog*>(&FLoadStepsDialog)}) {
    // The filter is written as a description, a "|", then the pattern.
    dialog->Filter = "Step list (*.ste)|*.ste";
    dialog->DefaultExt = "ste";
  }
  FSaveStepsDialog.Title = "Save steps";
  FLoadStepsDialog.Title = "Load steps";
  // A right click on the list opens this menu, and the list's selection is left alone.
  FMoveList->PopupMenu = FMoveListMenu;
}

void TMainWindow::SetUpTimers() {
  FAfterUndoTimer.setObjectName("afterUndoTimer");
  FCancelThinkTimer.setObjectName("cancelThinkTimer");
  FAfterUndoTimer.SetEnabled(false);
  FAfterUndoTimer.SetInterval(3000);
  FCancelThinkTimer.SetEnabled(false);
  FCancelThinkTimer.SetInterval(2000);
}

TBmpButton* TMainWindow::CreateButton(const char* name, const char* picture, QRect bounds, QRgb transparent,
                                      TCommand command) {
  auto* button = new TBmpButton(this);
  button->setObjectName(name);
  button->setGeometry(bounds);
  // Only the picture's name is recorded here; no picture is loaded in CreateButton.
  FButtonPictures.push_back({button, std::string("buttons/") + picture});
  button->SetTransparentColor(ColorOf(transparent));
  button->SetCursor(crHandPoint);
  // The action is looked up once, when the button is made. A click triggers it like the menu item
  // does, so both reach the handler WireCommands attaches.
  button->OnClick = [action = FCommands->Action(command)](TObject*) { action->trigger(); };
  return button;
}

void TMainWindow::WireEvents() {
  using namespace std::placeholders;
  FBoard->OnLegalMove = std::bind(&TMainWindow::BoardLegalMove, this, _1, _2, _3);
  FBoard->OnEndDrag = std::bind(&TMainWindow::BoardEndDrag, this, _1, _2, _3, _4);
  FBoard->OnCheck = std::bind(&TMainWindow::BoardCheck, this, _1, _2, _3);
  FBoard->OnMate = std::bind(&TMainWindow::BoardMate, this, _1, _2, _3);
  FBoard->OnThreefoldPosition = std::bind(&TMainWindow::BoardThreefoldPosition, this, _1);
  FBoard->OnClick = std::bind(&TMainWindow::BoardClick, this, _1);
  FBoard->OnPlayFromEarlierPosition = std::bind(&TMainWindow::BoardPlayFromEarlierPosition, this, _1, _2);
  FBoard->OnPaint = std::bind(&TMainWindow::BoardPaint, this, _1);
  FBoard->OnGameOver = std::bind(&TMainWindow::BoardGameOver, this, _1);
  FBoard->OnThinking = std::bind(&TMainWindow::BoardThinking, this, _1, _2, _3, _4);
  FMoveList->OnClick = std::bind(&TMainWindow::MoveListClick, this, _1);
  FLogo->OnClick = std::bind(&TMainWindow::LogoClick, this, _1);
  FAfterUndoTimer.SetOnTimer(std::bind(&TMainWindow::AfterUndoTimer, this, _1));
  FCancelThinkTimer.SetOnTimer(std::bind(&TMainWindow::CancelThinkTimer, this, _1));
}

void TMainWindow::WireCommands() {
  using namespace std::placeholders;
  const std::pair<TCommand, void (TMainWindow::*)(TObject*)> handlers[] = {
      {TCommand::NewGame, &TMainWindow::NewGameClick},
      {TCommand::TakeBack, &TMainWindow::TakeBackClick},
      {TCommand::Undo, &TMainWindow::UndoClick},
      {TCommand::LevelUp, &TMainWindow::LevelUpClick},
      {TCommand::LevelDown, &TMainWindow::LevelDownClick},
      {TCommand::PlayWhite, &TMainWindow::WhiteClick},
      {TCommand::PlayBlack, &TMainWindow::BlackClick},
      {TCommand::LoadSteps, &TMainWindow::LoadStepsClick},
      {TCommand::SaveSteps, &TMainWindow::SaveStepsClick},
      {TCommand::SaveGameAsPgn, &TMainWindow::SaveGameAsPgnClick},
      {TCommand::OpenPgnGame, &TMainWindow::OpenPgnGameClick},
      {TCommand::CopyGameAsPgn, &TMainWindow::CopyGameAsPgnClick},
      {TCommand::CopyPositionAsFen, &TMainWindow::CopyPositionAsFenClick},
      {TCommand::PasteGameOrPosition, &TMainWindow::PasteGameOrPositionClick},
      {TCommand::About, &TMainWindow::AboutClick},
      {TCommand::Exit, &TMainWindow::ExitClick},
  };
  // Each member function is bound to this and handed to the command of the same row.
  for (const auto& [command, handler] : handlers) FCommands->Handle(command, std::bind(handler, this, _1));
}

void TMainWindow::WireSession() {
  connect(FSession, &TGameSession::GameChanged, this, [this] { RefreshMoveList(); });
  // A level change and an opponent change both redraw the display, which shows "-" when the
  // opponent is not a level.
  connect(FSession, &TGameSession::LevelChanged, this, [this] { ShowLevel(); });
  connect(FSession, &TGameSession::OpponentChanged, this, [this] { ShowLevel(); });
  // The failure's sentence is shown in an error box with an empty caption.
  connect(FSession, &TGameSession::OpponentFailure, this,
          [](const QString& sentence) { Application.MessageBox(sentence.toStdString(), "", mfIconError); });
}

// --- The board's events ------------------------------------------------------

// The list shows the move at once; the engine rests until the drag has ended.
void TMainWindow::BoardLegalMove(TObject*, Square, Square) {
  FSession->Clock().Moved();
  FSession->NoteMoveMade();
  RefreshMoveList();
  FSession->HoldComputer();
}

// Every drag ends here, also one that put the piece back: the computer thinks
// if it is to move.
void TMainWindow::BoardEndDrag(TObject*, TObject*, int, int) {
  // This also runs when the piece went back to its square, so the list and the engine's turn are
  // checked in both cases.
  RefreshMoveList();
  FSession->LetComputerThink();
}

// A move typed while the box is open is kept and played (TKeysToBoard).
void TMainWindow::BoardCheck(TObject*, Square, Square) {
  if (!FCheckMessages) return;
  // The guard is a local, so it covers exactly the MessageBox call.
  const TKeysToBoard keys(*FBoard);
  Application.MessageBox("Check!");
}

void TMainWindow::BoardMate(TObject*, Square, Square) {
  if (FCheckMessages) Application.MessageBox("Mate!");
}

// Shown whatever FCheckMessages says.
void TMainWindow::BoardThreefoldPosition(TObject*) { Application.MessageBox("Threefold repetition!"); }

void TMainWindow::BoardClick(TObject*) {
  FNewGameButton->show();
  FUndoButton->show();
}

// No keeps the game and shows its end again.
bool TMainWindow::BoardPlayFromEarlierPosition(TObject*, int laterHalfMoves) {
  // For example, 1 gives "The 1 later half-move will be lost." and 3 gives "The 3 later half-moves
  // will be lost."
  const std::string later = laterHalfMoves == 1
                                ? "The 1 later half-move will be lost."
                                : "The " + std::to_string(laterHalfMoves) + " later half-moves will be lost.";
  const bool play = Application.Confirm("Play from here? " + later);
  // The list is redrawn from the board, putting its selection back on the game's last line.
  if (!play) RefreshMoveList();
  return play;
}

// Every move ends with a paint: the state follows it.
void TMainWindow::BoardPaint(TObject*) { FSession->ShowGameState(); }

// The board itself says how the game ended.
void TMainWindow::BoardGameOver(TObject*) { FSession->ShowGameState(); }

void TMainWindow::BoardThinking(TObject*, int depth, int maxDepth, const std::string& bestSan) {
  FSession->ShowState(ThinkingText(depth, maxDepth, bestSan));
}

// --- Side and level ------------------------------------------------------------

void TMainWindow::WhiteClick(TObject*) {
  // Both buttons are set, because their separate groups would not release each other.
  FWhiteButton->SetDown(true);
  FBlackButton->SetDown(false);
  ChooseSide(true);
}

void TMainWindow::BlackClick(TObject*) {
  FWhiteButton->SetDown(false);
  FBlackButton->SetDown(true);
  ChooseSide(false);
}

// The position stays: if the computer now has the move, it thinks at once.
// The frame's coordinates turn with the board.
void TMainWindow::ChooseSide(bool PlayWhite) {
  // Set before ShowPictures, which reads it.
  FWhiteAtBottom = PlayWhite;
  ShowPictures();
  FSession->ChooseSide(PlayWhite);
}

void TMainWindow::LevelUpClick(TObject*) { FSession->LevelUp(); }

void TMainWindow::LevelDownClick(TObject*) { FSession->LevelDown(); }

void TMainWindow::ShowLevel() {
  FLevelDisplay->SetText(FSession->OpponentChoice().IsLevel() ? std::to_string(FSession->Level()) : "-");
  NameLevelButtons();
}

// --- Game commands ---------------------------------------------------------------

void TMainWindow::NewGameClick(TObject*) {
  if (Application.Confirm("Do you really want to start a new game?")) FSession->NewGame();
}

// The timer's 3000 ms run from the first of several presses.
void TMainWindow::UndoClick(TObject*) {
  // Each press still takes back a half-move.
  if (!FAfterUndoTimer.Enabled()) FAfterUndoTimer.SetEnabled(true);
  FSession->UndoHalfMove();
}

// The player to move, the engine rests: no timer wakes it.
void TMainWindow::TakeBackClick(TObject*) {
  FAfterUndoTimer.SetEnabled(false);
  FSession->TakeBack();
}

// A finished game is replaced without a question, as an empty one is.
bool TMainWindow::MayReplaceGame() const {
  // The dialog is asked only when the session does not allow replacing without a question.
  return FSession->MayReplaceUnasked() ||
         Application.Confirm("Do you really want to replace the game in progress?");
}

void TMainWindow::AfterUndoTimer(TObject*) {
  FSession->LetComputerThink();
  // Turning itself off makes the timer fire once per undo burst.
  FAfterUndoTimer.SetEnabled(false);
}

// --- The move list -----------------------------------------------------------------

void TMainWindow::SetStandardNotation(bool value) {
  FStandardNotation = value;
  RefreshMoveList();
}

std::vector<std::string> TMainWindow::RecordLines() const {
  std::vector<std::string> lines;
  FBoard->GetMoveList(lines);
  return lines;
}

// The whole game record, also when the board shows an earlier position.
void TMainWindow::RefreshMoveList() {
  // Records the form the list now holds. LoadStepsClick turns it off, because loaded lines are
  // plain text.
  FListInStandardNotation = FStandardNotation;
  if (FStandardNotation) {
    ShowStandardNotation(*FMoveList, FBoard->Game());
  } else {
    const std::vector<std::string> lines = RecordLines();
    FMoveList->SetItems(lines);
    // Selects the last line. With no lines the index is -1, and SetItemIndex then clears the
    // selection.
    FMoveList->SetItemIndex(int(lines.size()) - 1);
  }
  FMoveList->update();
  FSession->ShowGameState();
}

// The engine stays idle: the user is looking at an earlier position.
void TMainWindow::MoveListClick(TObject*) {
  if (!FListInStandardNotation) {
    FSession->ShowPositionAfterLine(FMoveList->ItemIndex());
  } else if (const auto chosen = ChosenPosition(*FMoveList, FBoard->Game())) {
    FSession->ShowRecordedPosition(chosen->Move, chosen->WhiteToMove);
  }
}

// --- Step-list files -------------------------------------------------------------

void TMainWindow::SaveStepsClick(TObject*) {
  if (!FSaveStepsDialog.Execute()) return;
  TStringList steps;
  // Standard notation is never written. The file gets the board's record lines in that case, and
  // otherwise the list's lines as shown, which may be loaded text.
  steps.Strings = FListInStandardNotation ? RecordLines() : FMoveList->Items();
  std::string error;
  // The error text comes from SaveToFile and is shown with an empty caption.
  if (!steps.SaveToFile(FSaveStepsDialog.FileName, &error)) Application.MessageBox(error, "", mfIconError);
}

// The file's lines replace the list as text; the game record stays, and the
// board shows the game's start.
void TMainWindow::LoadStepsClick(TObject*) {
  if (!FLoadStepsDialog.Execute()) return;
  TStringList steps;
  std::string error;
  if (!steps.LoadFromFile(FLoadStepsDialog.FileName, &error)) {
    Application.MessageBox(error, "", mfIconError);
    return;
  }
  // SetItems leaves no line selected, so ItemIndex() below is -1, which is how the game's start is
  // shown.
  FMoveList->SetItems(steps.Strings);
  FListInStandardNotation = false;
  FSession->ShowPositionAfterLine(FMoveList->ItemIndex());
}

// --- About, logo, activation and closing -------------------------------------------

void TMainWindow::LogoClick(TObject*) { Application.ShellOpen(kMakerAddress); }

void TMainWindow::AboutClick(TObject*) {
  // Nothing happens while there is no AboutWindow.
  if (AboutWindow) AboutWindow->ShowModal();
}

// Closes the top-level window: the frame when there is one, whose closeEvent also asks
// WindowClose.
void TMainWindow::ExitClick(TObject*) { window()->close(); }

// The engine is stopped 2000 ms after the window comes back into use.
void TMainWindow::WindowActivate(TObject*) {
  if (!FCancelThinkTimer.Enabled()) FCancelThinkTimer.SetEnabled(true);
}

// The engine at work has the move or soon parks by itself, and nothing would
// start it again after a stop: it is left to finish.
void TMainWindow::CancelThinkTimer(TObject*) {
  // The timer is turned off whether or not the engine was stopped.
  if (!FBoard->EngineAtWork()) FBoard->StopThinking();
  FCancelThinkTimer.SetEnabled(false);
}

void TMainWindow::WindowClose(TObject*, bool& CanClose) {
  // The engine and the opponent are stopped before the question, so nothing moves while the box is
  // open. ResumeComputer starts them again on a No.
  FBoard->StopThinking();
  FSession->CancelOpponent();
  CanClose = Application.Confirm("Do you really want to exit?");
  if (!CanClose) FSession->ResumeComputer();
}

// Reached when this window stands alone as its own top-level window.
void TMainWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  WindowClose(this, canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}
