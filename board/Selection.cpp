// The player's selected piece and the player's moves by click or key: a
// piece of the side to move, when the computer does not play that side, is
// selected; a square it may go to then plays the move as a drop does.

#include "board/ChessBrd.h"

bool TChessBrd::IsPlayersPiece(Square s) const {
  const bool white = WhiteToMove();
  return s != None && PieceColor(s) == (white ? 1 : 0) &&
         !(white ? ComputerPlaysWhite() : ComputerPlaysBlack());
}

// A selection that a later change of the position made void counts as none.
Square TChessBrd::Selected() const { return IsPlayersPiece(FSelected) ? FSelected : None; }

void TChessBrd::Select(Square s) {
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

bool TChessBrd::IsTargetOfSelected(Square s) const {
  const Square from = Selected();
  return from != None && s != from && !Thinking() && IsLegalMove(from, s);
}

bool TChessBrd::ActivateSquare(Square s) {
  if (IsTargetOfSelected(s)) {
    PlayerMove(Selected(), s);
    return true;
  }
  Select(s != Selected() && IsPlayersPiece(s) ? s : None);
  return false;
}

// The move counts as dropped, so that it is not glided; an engine move that
// arrives first may make it illegal.
bool TChessBrd::PlayerMove(Square from, Square to, char promotion) {
  Select(None);
  FDragFrom = from;
  FDragTo = to;
  const char promotionPiece = FGame.PromotionPiece();
  if (promotion != 0) FGame.SetPromotionPiece(promotion);
  const bool made = UserMove(from, to);
  if (promotion != 0) FGame.SetPromotionPiece(promotionPiece);
  return made;
}

void TChessBrd::EndMoveAsDrop(Square to) {
  const TPoint origin = SquareOrigin(to);
  DoEndDrag(this, origin.X + FSizeOfSquare / 2, origin.Y + FSizeOfSquare / 2);
}
