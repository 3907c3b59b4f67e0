// Click-to-move beside the drag: a press on a square the selected piece may
// go to plays the move at once; a press and release on a piece, which the
// drag input ends as a cancelled drag, selects or unselects it; a press
// anywhere else, or the start of a drag, drops the selection.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

#include <utility>

bool TBoardView::PressForMove(TMouseButton button, Square s) {
  FPressButton = button;
  if (button != mbLeft) return false;
  if (std::exchange(FKeyboardInUse, false)) UpdateSquare(CursorSquare());
  if (IsTargetOfSelected(s)) {
    if (AskForPromotion(Selected(), s)) return true;
    PlayerMove(Selected(), s);
    EndMoveAsDrop(s);
    return true;
  }
  if (FGame.Game().PieceColor(s) == -1) Select(None);
  return false;
}

void TBoardView::ClickedPiece(Square s) {
  if (FPressButton == mbLeft) ActivateSquare(s);
}

void TBoardView::DragStarting() { Select(None); }
