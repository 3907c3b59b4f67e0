// The view's making: its pen and font, the built-in piece set, and the
// keyboard focus and accessibility of its control.

#include "board/BoardView.h"

#include "board/Accessibility.h"
#include "platform/GraphicControl.h"

TBoardView::TBoardView(TGraphicControl& control, TBoardGame& game, const TBoardEvents& events)
    : FControl(control), FGame(game), FEvents(events) {
  FLineStyle.Color = clBlack;
  FCoordFont.Color = clWhite;
  FCoordFont.Name = "Arial";
  FCoordFont.Size = 7;
  FCoordFont.Pitch = fpDefault;
  LoadDefaultPieceSet();
  BuildPieceImages();
  FControl.setFocusPolicy(Qt::StrongFocus);
  InstallBoardAccessibility();
}
