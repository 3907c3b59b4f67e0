#include "app/MainFrame.h"

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/OpponentMenu.h"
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

const char* const kKeyboardHelp =
    "The board has the focus when the game starts; Tab moves it through the buttons and the move "
    "list and back.\n\n"
    "Arrow keys move the square cursor; Space or Enter picks up the piece under it and puts it down "
    "on the square chosen next.\n\n"
    "Or type a move, such as e4, Nf3, e2e4 or e7e8=N, and press Enter; it appears in the status bar "
    "as you type. Escape clears it.\n\n"
    "Ctrl+Z takes back your move and the reply, Ctrl+N starts a new game, Plus and Minus change the "
    "level, Ctrl+C copies the game as PGN and Ctrl+Shift+C the position as FEN, Ctrl+V pastes a game "
    "or position, Ctrl+Q exits.\n\n"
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
  SetFixedClientWindow(this, MainWindowCaption().c_str(), sizeHint());
  FClient->FBoard->setFocus();
}

QAction* TMainFrame::AddCommand(QMenu* menu, const char* text, QKeySequence keys,
                                std::function<void()> handler) {
  QAction* action = menu->addAction(text);
  // The client's own shortcuts act on the keys; the menu shows them and takes
  // them while it is open.
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  connect(action, &QAction::triggered, this, [this, handler] {
    if (FClient->FBoard->InEngineHandOff()) return;
    handler();
    FClient->FBoard->setFocus(Qt::OtherFocusReason);
  });
  return action;
}

void TMainFrame::CreateGameMenu() {
  QMenu* menu = menuBar()->addMenu("&Game");
  TMainWindow& w = *FClient;
  FNewGameAction =
      AddCommand(menu, "&New game", Qt::CTRL | Qt::Key_N, [&w] { w.NewGameClick(w.FNewGameButton); });
  FTakeBackAction =
      AddCommand(menu, "&Take back my move", Qt::CTRL | Qt::Key_Z, [&w] { w.TakeBackClick(w.FUndoButton); });
  menu->addSeparator();
  FOpenPgnGameAction =
      AddCommand(menu, "&Open PGN game...", {}, [&w] { w.OpenPgnGameClick(w.FOpenPgnGameAction); });
  FSaveGameAsPgnAction =
      AddCommand(menu, "&Save game as PGN...", {}, [&w] { w.SaveGameAsPgnClick(w.FSaveGameAsPgnAction); });
  menu->addSeparator();
  FCopyGameAsPgnAction = AddCommand(menu, "&Copy game as PGN", Qt::CTRL | Qt::Key_C,
                                    [&w] { w.CopyGameAsPgnClick(w.FCopyGameAsPgnAction); });
  FCopyPositionAsFenAction = AddCommand(menu, "Copy position as &FEN", Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                                        [&w] { w.CopyPositionAsFenClick(w.FCopyPositionAsFenAction); });
  FPasteGameOrPositionAction = AddCommand(menu, "&Paste game or position", Qt::CTRL | Qt::Key_V,
                                          [&w] { w.PasteGameOrPositionClick(w.FPasteGameOrPositionAction); });
  menu->addSeparator();
  FExitAction = AddCommand(menu, "E&xit", Qt::CTRL | Qt::Key_Q, [&w] { w.ExitClick(w.FExitButton); });
}

QAction* TMainFrame::AddViewItem(QMenu* menu, const char* text, const char* key,
                                 std::function<void(bool)> apply) {
  QAction* action = menu->addAction(text);
  action->setCheckable(true);
  action->setChecked(QSettings().value(QString("view/") + key, true).toBool());
  apply(action->isChecked());
  connect(action, &QAction::toggled, this, [this, key, apply](bool on) {
    QSettings().setValue(QString("view/") + key, on);
    apply(on);
    FClient->FBoard->setFocus(Qt::OtherFocusReason);
  });
  return action;
}

void TMainFrame::CreateViewMenu() {
  QMenu* menu = menuBar()->addMenu("&View");
  TChessBrd& board = *FClient->FBoard;
  FMarkLastMoveAction = AddViewItem(menu, "Mark the &last move", "markLastMove",
                                    [&board](bool on) { board.SetMarkLastMove(on); });
  FMarkCheckAction =
      AddViewItem(menu, "Mark a king in &check", "markCheck", [&board](bool on) { board.SetMarkCheck(on); });
  FAskPromotionPieceAction = AddViewItem(menu, "Ask for the &promotion piece", "askPromotionPiece",
                                         [&board](bool on) { board.SetAskPromotionPiece(on); });
  FCheckMessagesAction = AddViewItem(menu, "&Message boxes for check and mate", "checkMessages",
                                     [this](bool on) { FClient->SetCheckMessages(on); });
}

void TMainFrame::CreateOpponentMenu() {
  FOpponentMenu = new TOpponentMenu(menuBar()->addMenu("&Opponent"), *FClient);
}

void TMainFrame::CreateHelpMenu() {
  QMenu* menu = menuBar()->addMenu("&Help");
  FKeyboardHelpAction =
      AddCommand(menu, "Playing by &keyboard and screen reader", {}, [this] { ShowKeyboardHelp(); });
  FAboutAction = AddCommand(menu, "&About", {}, [this] { FClient->AboutClick(FClient->FAboutButton); });
}

// A menu closed without a choice leaves the keys with the menu bar, where a
// typed move's letters would open menus: the board takes them back, unless
// the arrows went on to the next menu.
void TMainFrame::GiveKeysBackAfterMenus() {
  for (QAction* title : menuBar()->actions()) {
    connect(title->menu(), &QMenu::aboutToHide, this, [this] {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!QApplication::activePopupWidget()) FClient->FBoard->setFocus(Qt::OtherFocusReason);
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
  FClient->FBoard->SetTypedMoveField(FTypedMoveField);
  FTypedMoveField->setAccessibleDescription("Typed move");
  FTypedMoveField->setMinimumWidth(160);
  FStateField = new QLabel(this);
  FStateField->setAccessibleDescription("Game state");
  FLevelField = new QLabel(this);
  FLevelField->setAccessibleDescription("Opponent");
  statusBar()->addWidget(FTypedMoveField);
  statusBar()->addWidget(FStateField, 1);
  statusBar()->addPermanentWidget(FLevelField);
  statusBar()->setSizeGripEnabled(false);
  FClient->OnStateChange = [this] { ShowStatus(); };
  ShowStatus();
}

void TMainFrame::ShowStatus() {
  FStateField->setText(QString::fromStdString(FClient->StateText()));
  FLevelField->setText(QString::fromStdString(FClient->OpponentText()));
  FOpponentMenu->ShowChosen();
}

// The client decides, with its confirmation and the engine's rest.
void TMainFrame::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FClient->WindowClose(FClient, canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}
