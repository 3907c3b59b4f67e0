/*
 * Builds the main window's frame around a TMainWindow client: the menu bar, the status bar and the
 * return of the last game. The constructor's order matters. The client comes first, because every
 * menu uses its commands and session. The opponent menu must exist before CreateStatusBar, whose
 * ShowStatus calls it. The continue item from the Game menu and the status bar must exist before
 * KeepLastGame reads or writes them. GiveKeysBackAfterMenus connects only the menus already on the
 * bar. Choices are kept in QSettings, and most of them end by handing the focus back to the board.
 */
#include "app/MainFrame.h"

#include "app/AboutWindow.h"
#include "app/ClockMenu.h"
#include "app/GameSounds.h"
#include "app/LastGame.h"
#include "app/LastGameFile.h"
#include "app/LooksMenu.h"
#include "app/MainWindow.h"
#include "app/OpponentMenu.h"
#include "app/Sounds.h"
#include "app/WindowPlacement.h"
#include "platform/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include <functional>

namespace {

// Read once, at start, by the item, and written on each toggle; until something is stored it reads
// as true.
const char* const kContinueLastGameKey = "game/continueLastGame";
// How long the status bar tells what became of the last game.
constexpr int kToldMilliseconds = 10000;

const char* const kKeyboardHelp =
    "The board has the focus when the game starts; Tab moves it through the buttons and the move "
    "list and back.\n\n"
    "Arrow keys move the square cursor; Space or Enter picks up the piece under it and puts it down "
    "on the square chosen next.\n\n"
    "Or type a move, such as e4, Nf3, e2e4 or e7e8=N, and press Enter; it appears in the status bar "
    "as you type. Escape clears it.\n\n"
    "Ctrl+Z takes back your move and the reply, Ctrl+N starts a new game, Plus and Minus change the "
    "level, Ctrl+C copies the game as PGN and Ctrl+Shift+C the position as FEN, Ctrl+V pastes a game "
    "or position, Ctrl+Q exits. Ctrl+Shift+O says the opening's name, and Ctrl+T both clocks when "
    "the game has one.\n\n"
    "A screen reader hears every move, the game's end and each command's result.";

}  // namespace

TMainFrame::TMainFrame(QWidget* parent) : QMainWindow(parent) {
  FClient = new TMainWindow(this);
  setCentralWidget(FClient);
  CreateGameMenu();
  CreateViewMenu();
  CreateOpponentMenu();
  CreateHelpMenu();
  GiveKeysBackAfterMenus();
  CreateStatusBar();
  KeepLastGame();
  // Sized from sizeHint only after the menus and the status bar exist, so the frame's size
  // includes them.
  SetFixedClientWindow(this, MainWindowCaption().c_str(), sizeHint());
  // The zoom menu comes after the frame has been fixed, so a remembered zoom's size from ApplyZoom
  // replaces the first size instead of being replaced by it.
  CreateZoomMenu();
  FClient->FocusBoard();
}

// The menu shows the command's keys; the focus goes back to the board when
// the menu closes (GiveKeysBackAfterMenus).
void TMainFrame::AddCommand(QMenu* menu, TCommand command) {
  // The menu holds the client's own QAction, the one its buttons trigger too. Menu item, button
  // and shortcut therefore run the same handler.
  menu->addAction(FClient->Commands().Action(command));
}

void TMainFrame::CreateGameMenu() {
  QMenu* menu = menuBar()->addMenu("&Game");
  AddCommand(menu, TCommand::NewGame);
  AddCommand(menu, TCommand::TakeBack);
  CreateClockMenu(menu);
  menu->addSeparator();
  AddCommand(menu, TCommand::OpenPgnGame);
  AddCommand(menu, TCommand::SaveGameAsPgn);
  menu->addSeparator();
  AddCommand(menu, TCommand::CopyGameAsPgn);
  AddCommand(menu, TCommand::CopyPositionAsFen);
  AddCommand(menu, TCommand::PasteGameOrPosition);
  menu->addSeparator();
  AddContinueLastGameItem(menu);
  menu->addSeparator();
  AddCommand(menu, TCommand::Exit);
}

void TMainFrame::AddContinueLastGameItem(QMenu* menu) {
  FContinueLastGame = menu->addAction("Continue the &last game at start");
  FContinueLastGame->setObjectName("continueLastGame");
  FContinueLastGame->setCheckable(true);
  FContinueLastGame->setChecked(QSettings().value(kContinueLastGameKey, true).toBool());
  // The item is connected only after its stored value is set, so that setup neither writes the
  // value back nor moves the focus. The value takes effect at the next start, because KeepLastGame
  // reads it only in the constructor.
  connect(FContinueLastGame, &QAction::toggled, this, [this](bool on) {
    QSettings().setValue(kContinueLastGameKey, on);
    FClient->FocusBoard();
  });
}

// After the opponent menu has brought back its choice.
void TMainFrame::KeepLastGame() {
  // Made before the item is checked, so it exists even when nothing is restored. The frame owns it
  // as its Qt parent.
  auto* lastGame = new TLastGame(*FClient, LastGamePath(), this);
  if (!FContinueLastGame->isChecked()) return;
  const std::string told = lastGame->Restore();
  // An empty text means nothing was restored: no message, no announcement.
  if (told.empty()) return;
  statusBar()->showMessage(QString::fromStdString(told), kToldMilliseconds);
  // The first move clears the message before its 10 seconds are up. The connection stays for the
  // rest of the run.
  connect(&FClient->Session(), &TGameSession::MoveMade, statusBar(), &QStatusBar::clearMessage);
  FClient->Session().Board().Announce(told + ". " + FClient->Session().StateText());
}

void TMainFrame::CreateClockMenu(QMenu* gameMenu) {
  QMenu* menu = gameMenu->addMenu("C&lock");
  menu->setObjectName("clockMenu");
  new TClockMenu(menu, FClient->Session(), [this] { FClient->FocusBoard(); });
}

void TMainFrame::AddViewItem(QMenu* menu, const char* text, const char* key,
                             std::function<void(bool)> apply) {
  QAction* action = menu->addAction(text);
  action->setObjectName(key);
  action->setCheckable(true);
  // The stored value, true by default, is applied at once, so the board starts as it was left. The
  // toggle is connected only afterwards.
  action->setChecked(QSettings().value(QString("view/") + key, true).toBool());
  apply(action->isChecked());
  connect(action, &QAction::toggled, this, [this, key, apply](bool on) {
    QSettings().setValue(QString("view/") + key, on);
    apply(on);
    FClient->FocusBoard();
  });
}

void TMainFrame::CreateViewMenu() {
  // Kept because CreateZoomMenu later adds to this same menu.
  QMenu* menu = FViewMenu = menuBar()->addMenu("&View");
  TChessBrd& board = FClient->Session().Board();
  // The lambdas hold the board by reference; the board lives in the client, which the frame owns.
  AddViewItem(menu, "Mark the &last move", "markLastMove", [&board](bool on) { board.SetMarkLastMove(on); });
  AddViewItem(menu, "Mark a king in &check", "markCheck", [&board](bool on) { board.SetMarkCheck(on); });
  AddViewItem(menu, "Ask for the &promotion piece", "askPromotionPiece",
              [&board](bool on) { board.SetAskPromotionPiece(on); });
  AddViewItem(menu, "&Message boxes for check and mate", "checkMessages",
              [this](bool on) { FClient->SetCheckMessages(on); });
  AddLooksItems(menu);
}

// The board's colours, the pieces' style and the move list's notation.
void TMainFrame::AddLooksItems(QMenu* menu) {
  menu->addSeparator();
  AddLooksMenus(menu, FClient->Session().Board(), [this] { FClient->FocusBoard(); });
  AddViewItem(menu, "Moves in &standard notation", "standardNotation",
              [this](bool on) { FClient->SetStandardNotation(on); });
  AddSoundsItem(menu);
}

void TMainFrame::AddSoundsItem(QMenu* menu) {
  TGameSession& session = FClient->Session();
  SoundTheGame(session);
  AddViewItem(menu, "&Sounds", "sounds", [&session](bool on) { session.Sounds().SetEnabled(on); });
}

void TMainFrame::CreateOpponentMenu() {
  FOpponentMenu = new TOpponentMenu(menuBar()->addMenu("&Opponent"), FClient->Session(),
                                    [this] { FClient->FocusBoard(); });
  FOpponentMenu->setObjectName("opponentMenu");
}

void TMainFrame::CreateHelpMenu() {
  QMenu* menu = menuBar()->addMenu("&Help");
  QAction* keyboardHelp = menu->addAction("Playing by &keyboard and screen reader");
  keyboardHelp->setObjectName("keyboardHelp");
  connect(keyboardHelp, &QAction::triggered, this, [this] {
    // When the client's commands say no action may run now, the item does nothing.
    if (FClient->Commands().MayAct()) ShowKeyboardHelp();
  });
  AddCommand(menu, TCommand::About);
}

// A menu closed without a choice leaves the keys with the menu bar, where a
// typed move's letters would open menus: the board takes them back, unless
// the arrows went on to the next menu.
void TMainFrame::GiveKeysBackAfterMenus() {
  for (QAction* title : menuBar()->actions()) {
    // aboutToHide fires while the menu is still up, and before the next menu opens when the arrows
    // move along the bar. The check is queued to the event loop, so by then activePopupWidget is
    // the next menu, if there is one, and the board is left alone.
    connect(title->menu(), &QMenu::aboutToHide, this, [this] {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!QApplication::activePopupWidget()) FClient->FocusBoard();
          },
          Qt::QueuedConnection);
    });
  }
}

void TMainFrame::ShowKeyboardHelp() {
  Application.MessageBox(kKeyboardHelp, "Playing by keyboard and screen reader", mfIconInformation);
}

// Screen readers read each field's text as its name, and what it is as its
// description.
void TMainFrame::CreateStatusBar() {
  FTypedMoveField = new QLabel(this);
  // Before screen readers first ask for it: the board makes it heard.
  FClient->Session().Board().SetTypedMoveField(FTypedMoveField);
  FTypedMoveField->setAccessibleDescription("Typed move");
  // Keeps room for a typed move while the label is still empty.
  FTypedMoveField->setMinimumWidth(160);
  FStateField = new QLabel(this);
  FStateField->setObjectName("stateField");
  FStateField->setAccessibleDescription("Game state");
  FLevelField = new QLabel(this);
  FLevelField->setObjectName("levelField");
  FLevelField->setAccessibleDescription("Opponent");
  statusBar()->addWidget(FTypedMoveField);
  // The state and the opening both stretch by 1 and share the space left over. The permanent
  // widgets sit on the right: White's clock, Black's clock, then the level.
  statusBar()->addWidget(FStateField, 1);
  AddOpeningField();
  CreateClockFields();
  statusBar()->addPermanentWidget(FLevelField);
  statusBar()->setSizeGripEnabled(false);
  const TGameSession* session = &FClient->Session();
  // Each of the three signals redraws both fields from the session. The signals' arguments are not
  // used.
  for (auto changed :
       {&TGameSession::StateChanged, &TGameSession::LevelChanged, &TGameSession::OpponentChanged})
    connect(session, changed, this, [this] { ShowStatus(); });
  // Fills the fields once before any signal arrives. This needs FOpponentMenu, made earlier in the
  // constructor.
  ShowStatus();
}

void TMainFrame::ShowStatus() {
  const TGameSession& session = FClient->Session();
  FStateField->setText(QString::fromStdString(session.StateText()));
  FLevelField->setText(QString::fromStdString(session.OpponentText()));
  FOpponentMenu->ShowChosen();
}

// The name may be long: the field takes only the room the state leaves.
void TMainFrame::AddOpeningField() {
  FOpeningField = new QLabel(this);
  FOpeningField->setObjectName("openingField");
  FOpeningField->setAccessibleDescription("Opening");
  // With its width policy Ignored, a long name is clipped instead of widening the status bar. The
  // tooltip holds the whole text.
  FOpeningField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(FOpeningField, 1);
  const TGameSession* session = &FClient->Session();
  // Filled only on OpeningChanged, so the field stays empty until the first signal.
  connect(session, &TGameSession::OpeningChanged, this, [this, session] {
    FOpeningField->setText(QString::fromStdString(session->OpeningText()));
    FOpeningField->setToolTip(FOpeningField->text());
  });
  auto* say = new QAction(this);
  say->setObjectName("sayOpening");
  // The action belongs to the frame, so the shortcut works whichever child has the focus.
  say->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
  addAction(say);
  connect(say, &QAction::triggered, this, [this] { SayOpening(); });
}

void TMainFrame::SayOpening() {
  const std::string& opening = FClient->Session().OpeningText();
  // An empty name gives "No opening named"; otherwise "Opening: " followed by the name.
  FClient->Session().Board().Announce(opening.empty() ? "No opening named" : "Opening: " + opening);
}

void TMainFrame::CreateClockFields() {
  FWhiteClockField = new QLabel(this);
  FWhiteClockField->setObjectName("whiteClockField");
  FWhiteClockField->setAccessibleDescription("White's clock");
  FBlackClockField = new QLabel(this);
  FBlackClockField->setObjectName("blackClockField");
  FBlackClockField->setAccessibleDescription("Black's clock");
  statusBar()->addPermanentWidget(FWhiteClockField);
  statusBar()->addPermanentWidget(FBlackClockField);
  connect(&FClient->Session().Clock(), &TClockKeeper::Changed, this, [this] { ShowClocks(); });
  ShowClocks();
}

// "White 4:58", the running clock marked "▸".
void TMainFrame::ShowClocks() {
  const TClockKeeper& clock = FClient->Session().Clock();
  const chess::TClockTimes times = clock.Times();
  for (const bool white : {true, false}) {
    QLabel* field = white ? FWhiteClockField : FBlackClockField;
    // Both fields hide while the clock is off, but their text is still kept up to date.
    field->setVisible(clock.On());
    // Only one field can carry the mark. For example, while the clock counts and White is to move,
    // White's field gets "▸ White " plus its time, and Black's gets "Black " plus its time.
    const bool running = clock.Counting() && clock.WhiteToMove() == white;
    field->setText(QString::fromUtf8(running ? "\u25B8 " : "") + (white ? "White " : "Black ") +
                   QString::fromStdString(chess::ClockText(times.Of(white))));
  }
}

// The client decides, with its confirmation and the engine's rest.
void TMainFrame::closeEvent(QCloseEvent* event) {
  // canClose starts true; WindowClose sets it from the user's answer.
  bool canClose = true;
  FClient->WindowClose(FClient, canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}
