// The board component: its two halves made and the control's messages passed
// on, each after the platform's own handling where it has one.

#include "board/ChessBrd.h"

#include "board/ChessThread.h"

#include <QKeyEvent>

TChessBrd::TChessBrd(QWidget* parent)
    : TGraphicControl(parent), FBoardGame(*this, *this, FBoardView), FBoardView(*this, FBoardGame, *this) {
  SetBounds(0, 0, 8 * SizeOfSquare() + 2 * SizeOfBorder(), 8 * SizeOfSquare() + 2 * SizeOfBorder());
}

// The custom engine's turn check follows every message.
bool TChessBrd::WndProc(QEvent* event) {
  const bool handled = TGraphicControl::WndProc(event);
  FBoardGame.TurnCheck();
  return handled;
}

void TChessBrd::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  FBoardView.MouseDown(button, x, y);
}

void TChessBrd::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  FBoardView.MouseMove(shift, x, y);
}

void TChessBrd::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  FBoardView.MouseUp();
}

// Only the board's own drag moves a piece.
void TChessBrd::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  TGraphicControl::DragOver(source, x, y, state, accept);
  if (source == this) FBoardView.DragOver(x, y, state, accept);
}

void TChessBrd::DragDrop(TObject* source, int x, int y) {
  TGraphicControl::DragDrop(source, x, y);
  if (source == this) FBoardView.DragDrop(x, y);
}

void TChessBrd::DragCanceled() {
  TGraphicControl::DragCanceled();
  FBoardView.DragCanceled(DragWasClick());
}

void TChessBrd::DoStartDrag() {
  FBoardView.DragStarting();
  TGraphicControl::DoStartDrag();
}

void TChessBrd::DoEndDrag(TObject* target, int x, int y) {
  FBoardView.DragEnded(target && target != this);
  TGraphicControl::DoEndDrag(target, x, y);
}

bool TChessBrd::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      FBoardView.ClaimsShortcut(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return TGraphicControl::event(event);
}

void TChessBrd::paintEvent(QPaintEvent* event) {
  TGraphicControl::paintEvent(event);
  FBoardView.PaintMarks(event);
}

// No key acts while the computer's move is being executed; Space and Enter
// are clicks of the board besides what they do on it.
void TChessBrd::keyPressEvent(QKeyEvent* event) {
  if (InEngineHandOff()) return;
  FBoardView.KeyboardInUse();
  if (TBoardView::IsActivationKey(event)) Click();
  if (!FBoardView.KeyPress(event)) TGraphicControl::keyPressEvent(event);
}

void TChessBrd::focusInEvent(QFocusEvent* event) {
  TGraphicControl::focusInEvent(event);
  FBoardView.FocusIn(event);
}

void TChessBrd::focusOutEvent(QFocusEvent* event) {
  TGraphicControl::focusOutEvent(event);
  FBoardView.FocusOut(event);
}
