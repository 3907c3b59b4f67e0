// Mouse input: a move is a piece dragged from its square and dropped on
// another, and the board is resized by dragging its bottom-right corner.
// Every handler lets the platform fire the application's event first.

#include "board/ChessBrd.h"

#include <algorithm>

void TChessBrd::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (PressForMove(button, SquareAtPoint(x, y))) return;
  const Square s = SquareAtPoint(x, y);
  if (s == None || PieceOn(s) == ' ') return;
  FDragFrom = s;
  BeginDrag(false);
}

// Only the board's own drag lifts a piece and may be accepted.
void TChessBrd::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  TGraphicControl::DragOver(source, x, y, state, accept);
  if (source != this) return;
  const int half = FSizeOfSquare / 2;
  const int imageX = x + Left() - half, imageY = y + Top() - half;
  if (!TImageList::GetDragging()) LiftPiece(imageX, imageY);
  // Out of the board the image would stand still at its edge: hide it there.
  if (state == dsDragLeave) {
    FPieceImages.DragHide();
  } else {
    FPieceImages.DragMove(imageX, imageY);
    FPieceImages.DragShow();
  }
  const Square s = SquareAtPoint(x, y);
  if (!Thinking() && (s == FDragFrom || IsLegalMove(FDragFrom, s))) accept = true;
}

// The square is repainted empty and the piece follows the pointer instead.
void TChessBrd::LiftPiece(int x, int y) {
  DrawSquare(FDragFrom);
  DrawBoardLines();
  FPieceImages.BeginDrag(PieceImageIndex(PieceOn(FDragFrom)), 0, 0);
  FPieceImages.DragEnter(parentWidget(), x, y);
}

// Ending the drag image also releases the window it was shown over.
void TChessBrd::EndDragImage() {
  FPieceImages.DragHide();
  FPieceImages.EndDrag();
}

void TChessBrd::DragDrop(TObject* source, int x, int y) {
  TGraphicControl::DragDrop(source, x, y);
  if (source != this) return;
  EndDragImage();
  const Square s = SquareAtPoint(x, y);
  FDragTo = s;
  if (s == FDragFrom) {
    DrawPiece(FDragFrom, PieceOn(FDragFrom));
    return;
  }
  // A move that arrived from the engine meanwhile can make ours illegal: then
  // the board shows what the position holds, the lifted piece included.
  if (!UserMove(FDragFrom, s)) {
    RedrawSquare(FDragFrom);
    RedrawSquare(s);
    DrawBoardLines();
  }
}

void TChessBrd::DragCanceled() {
  TGraphicControl::DragCanceled();
  EndDragImage();
  DrawPiece(FDragFrom, PieceOn(FDragFrom));
  if (OnIllegalMove) OnIllegalMove(this, FDragFrom);
  if (DragWasClick()) ClickedPiece(FDragFrom);
}

// Another control took the drop: we get neither a drop nor a cancel, yet the
// lifted piece must come back.
void TChessBrd::DoEndDrag(TObject* target, int x, int y) {
  if (target && target != this) {
    EndDragImage();
    RedrawSquare(FDragFrom);
    DrawBoardLines();
  }
  TGraphicControl::DoEndDrag(target, x, y);
}

void TChessBrd::RedrawSquare(Square s) {
  DrawSquare(s);
  DrawPiece(s, PieceOn(s));
}

void TChessBrd::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  const TCursor cursor = Cursor();
  if (cursor != crSizeNS && cursor != crSizeNWSE && cursor != crSizeWE) FSavedCursor = cursor;
  if (!FResizable) return;
  const int w = Width(), h = Height();
  if (x >= w - 10 && x <= w && y >= h - 10 && y <= h) {
    SetCursor(crSizeNWSE);
    if (shift & ssLeft) FResizing = true;
  } else if (!FResizing) {
    SetCursor(FSavedCursor);
  }
  if (!FResizing) return;
  // The next paint squares the board to this width.
  const int side = std::clamp(std::max(x, y), FResizeMinSize, FResizeMaxSize);
  if (side != w) SetWidth(side);
}

void TChessBrd::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  FResizing = false;
}

void TChessBrd::Click() { TGraphicControl::Click(); }
