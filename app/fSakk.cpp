#include "app/fSakk.h"

#include "app/ActivationWatch.h"
#include "app/Maker.h"
#include "app/WindowPlacement.h"
#include "app/fAbout.h"
#include "platform/Application.h"
#include "platform/Jpeg.h"
#include "platform/StringList.h"

#include "Product.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenu>

#include <string>

namespace {

constexpr TColor kArrowTransparent = RGB(0, 64, 128);

TBitmap ResourceBitmap(const std::string& name) {
  TBitmap bitmap;
  bitmap.LoadFromFile(":/" + name);
  return bitmap;
}

// The background picture: its frame's coordinates are read from the side at the bottom of the board.
TBitmap Background(bool whiteAtBottom) {
  TBitmap background;
  LoadJpegFile(whiteAtBottom ? ":/pictures/background.jpg" : ":/pictures/background-black.jpg", background);
  return background;
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(role, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
  widget->setPalette(palette);
}

}  // namespace

TfrmSakk::TfrmSakk(QWidget* parent) : QWidget(parent), timAfterUndo(this), timCancelThink(this) {
  SetFixedClientWindow(this, ("Tavrenchi Chess " + std::string(kVersion)).c_str(), {599, 420});
  SetDefaultFont(this, "Tahoma", 8);
  setAutoFillBackground(true);
  SetPaletteColor(this, QPalette::Window, RGB(234, 234, 234));
  CreateControls();
  SetUpStepLists();
  SetUpGameFormats();
  SetUpTimers();
  WireEvents();
  SetUpAccess();
  new TActivationWatch(this, [this] { FormActivate(this); });  // owned by the window
}

// In creation order, which is also the order from bottom to top.
void TfrmSakk::CreateControls() {
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, 599, 420);
  Image1->SetPicture(Background(true));

  ChessBrd1 = new TChessBrd(this);
  SetUpBoard();

  ld = new TLEDDisplay(this);
  ld->setGeometry(488, 80, 24, 21);
  ld->SetText("2");
  ld->SetBackColor(clNavy);
  ld->SetSegOnColor(clWhite);
  ld->SetSegOffColor(RGB(58, 1, 211));

  Image2 = new TImage(this);
  Image2->setGeometry(456, 34, 103, 31);
  Image2->SetCursor(crHandPoint);

  RzBmpButton1 = CreateButton("arrow-up", {540, 74, 19, 18}, kArrowTransparent);
  RzBmpButton2 = CreateButton("arrow-down", {540, 91, 19, 18}, kArrowTransparent);
  bNewGame = CreateButton("newgame", {64, 394, 139, 26}, clOlive);
  bNewGame->hide();
  bUndo = CreateButton("undo", {196, 394, 142, 26}, clOlive);
  bUndo->hide();
  bWhite = CreateButton("white", {504, 138, 56, 25}, clOlive);
  bWhite->SetGroupIndex(1);
  bWhite->AllowAllUp = true;
  bWhite->SetDown(true);
  bBlack = CreateButton("black", {504, 114, 56, 23}, clOlive);
  bBlack->SetGroupIndex(2);
  bBlack->AllowAllUp = true;

  lb = new TListBox(this);
  SetUpMoveList();

  RzBmpButton5 = CreateButton("about", {416, 114, 65, 25}, clOlive);
  RzBmpButton6 = CreateButton("exit", {416, 140, 65, 25}, clOlive);
}

// The window's settings that differ from the board's defaults arrive as stored
// properties, in the board's own order; the game state keeps the start the
// board was made with.
void TfrmSakk::SetUpBoard() {
  TChessBrd& board = *ChessBrd1;
  board.BeginLoading();
  board.SetBounds(46, 50, 312, 312);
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
  board.SetSearchDepth(2);
  board.SetSizeOfBorder(0);
  board.SetSizeOfSquare(39);
  board.SetThinkingPriority(tpIdle);
  board.SetCursor(crHandPoint);
  board.EndLoading();
}

void TfrmSakk::SetUpMoveList() {
  lb->setGeometry(430, 200, 131, 157);
  lb->SetItemHeight(16);
  lb->setFont(QFont("Verdana", 8));
  SetPaletteColor(lb, QPalette::Base, RGB(27, 51, 111));
  SetPaletteColor(lb, QPalette::Text, clWhite);
}

void TfrmSakk::SetUpStepLists() {
  pmStepListBox = new QMenu(this);
  Loadsteps1 = pmStepListBox->addAction("Load steps...");
  Savesteps1 = pmStepListBox->addAction("Save steps...");
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&SaveDialog1), static_cast<TFileDialog*>(&OpenDialog1)}) {
    dialog->Filter = "Step list (*.ste)|*.ste";
    dialog->DefaultExt = "ste";
  }
  SaveDialog1.Title = "Save steps";
  OpenDialog1.Title = "Load steps";
  lb->PopupMenu = pmStepListBox;
}

void TfrmSakk::SetUpTimers() {
  timAfterUndo.SetEnabled(false);
  timAfterUndo.SetInterval(3000);
  timCancelThink.SetEnabled(false);
  timCancelThink.SetInterval(2000);
}

TBmpButton* TfrmSakk::CreateButton(const char* picture, QRect bounds, TColor transparent) {
  auto* button = new TBmpButton(this);
  button->setGeometry(bounds);
  const std::string base = std::string("buttons/") + picture;
  button->SetBitmapUp(ResourceBitmap(base + "-up.bmp"));
  button->SetBitmapDown(ResourceBitmap(base + "-down.bmp"));
  if (QFile::exists(QString::fromStdString(":/" + base + "-latched.bmp")))
    button->SetBitmapLatched(ResourceBitmap(base + "-latched.bmp"));
  button->SetTransparentColor(transparent);
  button->SetCursor(crHandPoint);
  return button;
}

void TfrmSakk::WireEvents() {
  using namespace std::placeholders;
  ChessBrd1->OnLegalMove = std::bind(&TfrmSakk::ChessBrd1LegalMove, this, _1, _2, _3);
  ChessBrd1->OnEndDrag = std::bind(&TfrmSakk::ChessBrd1EndDrag, this, _1, _2, _3, _4);
  ChessBrd1->OnCheck = std::bind(&TfrmSakk::ChessBrd1Check, this, _1, _2, _3);
  ChessBrd1->OnMate = std::bind(&TfrmSakk::ChessBrd1Mate, this, _1, _2, _3);
  ChessBrd1->OnThreefoldPosition = std::bind(&TfrmSakk::ChessBrd1ThreefoldPosition, this, _1);
  ChessBrd1->OnClick = std::bind(&TfrmSakk::ChessBrd1Click, this, _1);
  bWhite->OnClick = std::bind(&TfrmSakk::bWhiteClick, this, _1);
  bBlack->OnClick = std::bind(&TfrmSakk::bBlackClick, this, _1);
  RzBmpButton1->OnClick = std::bind(&TfrmSakk::RzBmpButton1Click, this, _1);
  RzBmpButton2->OnClick = std::bind(&TfrmSakk::RzBmpButton2Click, this, _1);
  bNewGame->OnClick = std::bind(&TfrmSakk::RzBmpButton3Click, this, _1);
  bUndo->OnClick = std::bind(&TfrmSakk::bUndoClick, this, _1);
  lb->OnClick = std::bind(&TfrmSakk::ListBox1Click, this, _1);
  Image2->OnClick = std::bind(&TfrmSakk::Image2Click, this, _1);
  RzBmpButton5->OnClick = std::bind(&TfrmSakk::RzBmpButton5Click, this, _1);
  RzBmpButton6->OnClick = std::bind(&TfrmSakk::RzBmpButton6Click, this, _1);
  timAfterUndo.SetOnTimer(std::bind(&TfrmSakk::timAfterUndoTimer, this, _1));
  timCancelThink.SetOnTimer(std::bind(&TfrmSakk::timCancelThinkTimer, this, _1));
  connect(Loadsteps1, &QAction::triggered, this, [this] { Loadsteps1Click(Loadsteps1); });
  connect(Savesteps1, &QAction::triggered, this, [this] { Savesteps1Click(Savesteps1); });
}

// --- The board's events ------------------------------------------------------

// The list shows the move at once; the engine rests until the drag has ended.
void TfrmSakk::ChessBrd1LegalMove(TObject*, Square, Square) {
  RefreshMoveList();
  ChessBrd1->SetCustomEngine(true);
}

// Every drag ends here, also one that put the piece back: the computer thinks
// if it is to move.
void TfrmSakk::ChessBrd1EndDrag(TObject*, TObject*, int, int) {
  RefreshMoveList();
  ChessBrd1->SetCustomEngine(false);
  ChessBrd1->StartThinking();
}

void TfrmSakk::ChessBrd1Check(TObject*, Square, Square) { Application.MessageBox("Check!"); }

void TfrmSakk::ChessBrd1Mate(TObject*, Square, Square) { Application.MessageBox("Mate!"); }

void TfrmSakk::ChessBrd1ThreefoldPosition(TObject*) { Application.MessageBox("Threefold repetition!"); }

void TfrmSakk::ChessBrd1Click(TObject*) {
  bNewGame->show();
  bUndo->show();
}

// --- Side and level ------------------------------------------------------------

void TfrmSakk::bWhiteClick(TObject*) {
  bWhite->SetDown(true);
  bBlack->SetDown(false);
  ChooseSide(true);
}

void TfrmSakk::bBlackClick(TObject*) {
  bWhite->SetDown(false);
  bBlack->SetDown(true);
  ChooseSide(false);
}

// The position stays: if the computer now has the move, it thinks at once.
// The frame's coordinates turn with the board.
void TfrmSakk::ChooseSide(bool PlayWhite) {
  ChessBrd1->SetWhiteOnTop(!PlayWhite);
  Image1->SetPicture(Background(PlayWhite));
  ChessBrd1->SetComputerPlaysBlack(PlayWhite);
  ChessBrd1->SetComputerPlaysWhite(!PlayWhite);
  ChessBrd1->SetCustomEngine(false);
  ChessBrd1->StartThinking();
}

void TfrmSakk::RzBmpButton1Click(TObject*) { LevelUp(); }

void TfrmSakk::RzBmpButton2Click(TObject*) { LevelDown(); }

void TfrmSakk::LevelUp() {
  const int level = std::stoi(ld->Text()) + 1;
  if (level <= 8) SetLevel(level);
}

void TfrmSakk::LevelDown() {
  const int level = std::stoi(ld->Text()) - 1;
  if (level >= 0) SetLevel(level);
}

// A search under way starts again at the new depth; level 0 searches at depth 1.
// The engine wakes, so that the computer moves if it has the move, also after a
// new game that left it resting since its last move.
void TfrmSakk::SetLevel(int level) {
  ChessBrd1->StopThinking();
  ld->SetText(std::to_string(level));
  ChessBrd1->SetSearchDepth(level);
  ChessBrd1->SetCustomEngine(false);
  ChessBrd1->StartThinking();
}

// --- Game commands ---------------------------------------------------------------

// The side, the level and the engine's rest stay as they are.
void TfrmSakk::RzBmpButton3Click(TObject*) {
  if (!Application.Confirm("Do you really want to start a new game?")) return;
  ChessBrd1->NewGame();
  RefreshMoveList();
}

// The timer's 3000 ms run from the first of several presses.
void TfrmSakk::bUndoClick(TObject*) {
  if (!timAfterUndo.Enabled()) timAfterUndo.SetEnabled(true);
  ChessBrd1->UndoMove();
  RefreshMoveList();
}

void TfrmSakk::timAfterUndoTimer(TObject*) {
  ChessBrd1->SetCustomEngine(false);
  ChessBrd1->StartThinking();
  timAfterUndo.SetEnabled(false);
}

// --- The move list -----------------------------------------------------------------

// The whole game record, also when the board shows an earlier position.
void TfrmSakk::RefreshMoveList() {
  std::vector<std::string> lines;
  ChessBrd1->GetMoveList(lines);
  lb->SetItems(lines);
  lb->SetItemIndex(int(lines.size()) - 1);
  lb->update();
}

// The engine stays idle: the user is looking at an earlier position.
void TfrmSakk::ListBox1Click(TObject*) { ShowPositionAfterLine(lb->ItemIndex()); }

void TfrmSakk::ShowPositionAfterLine(int k) { ChessBrd1->GotoMove((k + 1) / 2 + 1, (k + 1) % 2 == 0); }

// --- Step-list files -------------------------------------------------------------

void TfrmSakk::Savesteps1Click(TObject*) {
  if (!SaveDialog1.Execute()) return;
  TStringList steps;
  steps.Strings = lb->Items();
  std::string error;
  if (!steps.SaveToFile(SaveDialog1.FileName, &error)) Application.MessageBox(error, "", mfIconError);
}

// The file's lines replace the list as text; the game record stays, and the
// board shows the game's start.
void TfrmSakk::Loadsteps1Click(TObject*) {
  if (!OpenDialog1.Execute()) return;
  TStringList steps;
  std::string error;
  if (!steps.LoadFromFile(OpenDialog1.FileName, &error)) {
    Application.MessageBox(error, "", mfIconError);
    return;
  }
  lb->SetItems(steps.Strings);
  ShowPositionAfterLine(lb->ItemIndex());
}

// --- About, logo, activation and closing -------------------------------------------

void TfrmSakk::Image2Click(TObject*) { Application.ShellOpen(kMakerAddress); }

void TfrmSakk::RzBmpButton5Click(TObject*) {
  if (frmAbout) frmAbout->ShowModal();
}

void TfrmSakk::RzBmpButton6Click(TObject*) { close(); }

// The engine is stopped 2000 ms after the window comes back into use.
void TfrmSakk::FormActivate(TObject*) {
  if (!timCancelThink.Enabled()) timCancelThink.SetEnabled(true);
}

// The engine at work has the move or soon parks by itself, and nothing would
// start it again after a stop: it is left to finish.
void TfrmSakk::timCancelThinkTimer(TObject*) {
  if (!ChessBrd1->EngineAtWork()) ChessBrd1->StopThinking();
  timCancelThink.SetEnabled(false);
}

void TfrmSakk::FormClose(TObject*, bool& CanClose) {
  ChessBrd1->StopThinking();
  CanClose = Application.Confirm("Do you really want to exit?");
  if (!CanClose) ChessBrd1->StartThinking();
}

void TfrmSakk::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormClose(this, canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}
