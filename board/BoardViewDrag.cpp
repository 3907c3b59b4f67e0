// The view's mouse input: a move is a piece dragged from its square and
// dropped on another, and the board is resized by dragging its bottom-right
// corner. The control has fired the application's event before each handler.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

#include <algorithm>

void TBoardView::MouseDown(TMouseButton button, int x, int y) {
  if (PressForMove(button, SquareAtPoint(x, y))) return;
  const Square s = SquareAtPoint(x, y);
  if (s == None || FGame.PieceOn(s) == ' ') return;
  FDragFrom = s;
  FControl.BeginDrag(false);
}

// Only the board's own drag lifts a piece and may be accepted.
void TBoardView::DragOver(int x, int y, TDragState state, bool& accept) {
  const int half = FSizeOfSquare / 2;
  const int imageX = x + FControl.Left() - half, imageY = y + FControl.Top() - half;
  if (!TImageList::GetDragging()) LiftPiece(imageX, imageY);
  // Out of the board the image would stand still at its edge: hide it there.
  if (state == dsDragLeave) {
    FPieceImages.DragHide();
  } else {
    FPieceImages.DragMove(imageX, imageY);
    FPieceImages.DragShow();
  }
  // Only the player's side moves, also in an earlier position where the
  // computer's side is to move.
  const Square s = SquareAtPoint(x, y);
  if (!FGame.Thinking() &&
      (s == FDragFrom || (IsPlayersPiece(FDragFrom) && FGame.IsPlayableMove(FDragFrom, s))))
    accept = true;
}

// The square is repainted empty and the piece follows the pointer instead.
void TBoardView::LiftPiece(int x, int y) {
  DrawSquare(FDragFrom);
  DrawBoardLines();
  FPieceImages.BeginDrag(PieceImageIndex(FGame.PieceOn(FDragFrom)), 0, 0);
  FPieceImages.DragEnter(FControl.parentWidget(), x, y);
}

// Ending the drag image also releases the window it was shown over.
void TBoardView::EndDragImage() {
  FPieceImages.DragHide();
  FPieceImages.EndDrag();
}

void TBoardView::DragDrop(int x, int y) {
  EndDragImage();
  const Square s = SquareAtPoint(x, y);
  FDragTo = s;
  if (s == FDragFrom) {
    DrawPiece(FDragFrom, FGame.PieceOn(FDragFrom));
    return;
  }
  // The pawn stays while the popup asks for its piece.
  if (AskForPromotion(FDragFrom, s)) {
    RedrawSquare(FDragFrom);
    DrawBoardLines();
    return;
  }
  // A move that arrived from the engine meanwhile can make ours illegal, or
  // end the game: then the board shows what the position holds, the lifted
  // piece included.
  if (RefusedAsGameOver() || !FGame.UserMove(FDragFrom, s)) {
    RedrawSquare(FDragFrom);
    RedrawSquare(s);
    DrawBoardLines();
  }
}

void TBoardView::DragCanceled(bool wasClick) {
  EndDragImage();
  DrawPiece(FDragFrom, FGame.PieceOn(FDragFrom));
  Fire(FEvents.OnIllegalMove, &FControl, FDragFrom);
  if (wasClick) {
    ClickedPiece(FDragFrom);
  } else if (!RefusedAsGameOver()) {
    Fire(FEvents.OnMoveRefused, &FControl);
  }
}

// Another control took the drop: we get neither a drop nor a cancel, yet the
// lifted piece must come back.
void TBoardView::DragEnded(bool elsewhere) {
  if (!elsewhere) return;
  EndDragImage();
  RedrawSquare(FDragFrom);
  DrawBoardLines();
}

void TBoardView::MouseMove(TShiftState shift, int x, int y) {
  const TCursor cursor = FControl.Cursor();
  if (cursor != crSizeNS && cursor != crSizeNWSE && cursor != crSizeWE) FSavedCursor = cursor;
  if (!FResizable) return;
  const int w = FControl.Width(), h = FControl.Height();
  if (x >= w - 10 && x <= w && y >= h - 10 && y <= h) {
    FControl.SetCursor(crSizeNWSE);
    if (shift & ssLeft) FResizing = true;
  } else if (!FResizing) {
    FControl.SetCursor(FSavedCursor);
  }
  if (!FResizing) return;
  // The next paint squares the board to this width.
  const int side = std::clamp(std::max(x, y), FResizeMinSize, FResizeMaxSize);
  if (side != w) FControl.SetWidth(side);
}

void TBoardView::MouseUp() { FResizing = false; }
