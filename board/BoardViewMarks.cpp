// The selection and keyboard-cursor frames, drawn over what the board shows
// on the screen rather than into its canvas, so that the board's own drawing
// stays as it is: a black and yellow frame on the selected square's edge, a
// white and blue one inside the cursor square's.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// Fills a ring `width` pixels wide, `inset` pixels inside the square.
void FillRing(QPainter& painter, const QRect& square, int inset, int width, const QColor& color) {
  const QRect outer = square.adjusted(inset, inset, -inset, -inset);
  const QRegion ring = QRegion(outer).subtracted(outer.adjusted(width, width, -width, -width));
  for (const QRect& part : ring) painter.fillRect(part, color);
}

}  // namespace

QRect TBoardView::SquareRect(Square s) const {
  const TPoint origin = SquareOrigin(s);
  return {origin.X, origin.Y, FSizeOfSquare, FSizeOfSquare};
}

void TBoardView::UpdateSquare(Square s) { FControl.update(SquareRect(s)); }

// Every paint follows a change of what the board shows: a selection the new
// position made void goes, and screen readers learn what changed.
void TBoardView::PaintMarks(const QPaintEvent* event) {
  if (FSelected != Selected()) Select(None);
  QPainter painter(&FControl);
  painter.setClipRegion(event->region());
  if (FSelected != None) {
    FillRing(painter, SquareRect(FSelected), 0, 4, Qt::black);
    FillRing(painter, SquareRect(FSelected), 1, 2, QColor(255, 220, 0));
  }
  if (CursorShown()) {
    FillRing(painter, SquareRect(CursorSquare()), 4, 4, Qt::white);
    FillRing(painter, SquareRect(CursorSquare()), 5, 2, QColor(0, 80, 255));
  }
  painter.end();
  TellAccessibleCells();
}
