// The player's selected piece and the player's moves by click or key: a
// piece of the side to move, when the computer does not play that side, is
// selected; a square it may go to then plays the move as a drop does.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

bool TBoardView::IsPlayersPiece(Square s) const {
  const bool white = FGame.WhiteToMove();
  return s != None && FGame.Game().PieceColor(s) == (white ? 1 : 0) &&
         !(white ? FGame.ComputerPlaysWhite() : FGame.ComputerPlaysBlack());
}

// A selection that a later change of the position made void counts as none.
Square TBoardView::Selected() const { return IsPlayersPiece(FSelected) ? FSelected : None; }

void TBoardView::Select(Square s) {
  const Square old = FSelected;
  if (s == old) return;
  FSelected = s;
  if (old != None) {
    UpdateSquare(old);
    TellAccessibleSelection(old, false);
  }
  if (s != None) {
    UpdateSquare(s);
    TellAccessibleSelection(s, true);
  }
}

bool TBoardView::IsTargetOfSelected(Square s) const {
  const Square from = Selected();
  return from != None && s != from && !FGame.Thinking() && FGame.IsPlayableMove(from, s);
}

// Once the game is over, a piece is not selected: the move is refused.
bool TBoardView::ActivateSquare(Square s) {
  if (IsTargetOfSelected(s)) {
    if (AskForPromotion(Selected(), s)) return false;
    PlayerMove(Selected(), s);
    return true;
  }
  if (FGame.PieceOn(s) != ' ' && RefusedAsGameOver()) {
    Select(None);
    return false;
  }
  Select(s != Selected() && IsPlayersPiece(s) ? s : None);
  return false;
}

bool TBoardView::RefusedAsGameOver() {
  if (!FGame.GameOver()) return false;
  SetTypedFieldText(GameOverRefusal(true));
  Announce(GameOverRefusal(false));
  Fire(FEvents.OnMoveRefused, &FControl);
  return true;
}

// The move counts as dropped, so that it is not glided; an engine move that
// arrives first may make it illegal.
bool TBoardView::PlayerMove(Square from, Square to, char promotion) {
  Select(None);
  if (RefusedAsGameOver()) return false;
  FDragFrom = from;
  FDragTo = to;
  return FGame.UserMove(from, to, promotion);
}

void TBoardView::EndMoveAsDrop(Square to) {
  const TPoint origin = SquareOrigin(to);
  FControl.NotifyEndDrag(&FControl, origin.X + FSizeOfSquare / 2, origin.Y + FSizeOfSquare / 2);
}
