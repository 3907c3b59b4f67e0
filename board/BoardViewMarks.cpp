// The marks and frames, drawn over what the board shows on the screen rather
// than into its canvas, so that the board's own drawing stays as it is: the
// last move's squares tinted yellow, and framed in orange while FrameLastMove
// holds, and a checked king's red, then a black and yellow frame on the
// selected square's edge and a white and blue one inside the cursor square's.

#include "board/BoardView.h"
#include "chess/Rules.h"
#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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

void TBoardView::SetMarkLastMove(bool value) {
  FMarkLastMove = value;
  UpdateMarks();
}

void TBoardView::SetMarkCheck(bool value) {
  FMarkCheck = value;
  UpdateMarks();
}

void TBoardView::SetFrameLastMove(bool value) {
  FFrameLastMove = value;
  for (const Square s : {FShownMarks.From, FShownMarks.To})
    if (s != None) UpdateSquare(s);
}

// The last move is the half-move recorded from the position before the shown
// one; none at the record's first position.
TBoardView::TMarks TBoardView::CurrentMarks() const {
  TMarks marks;
  const chess::TGame& game = FGame.Game();
  if (FMarkLastMove) {
    const bool white = !game.WhiteToMove();
    const int move = white ? game.CurrentMove() : game.CurrentMove() - 1;
    if (move >= 1 && game.Record().Contains(move, white) &&
        game.Record().Contains(game.CurrentMove(), !white)) {
      marks.From = game.Record().Slot(move, white).FromSquare;
      marks.To = game.Record().Slot(move, white).ToSquare;
    }
  }
  const chess::TPosition& position = game.Position();
  const char king = position.WhiteToMove ? 'K' : 'k';
  if (FMarkCheck && chess::KingAttacked(position.Board, king)) {
    for (int s = A8; s <= H1; ++s)
      if (position.Board[s] == king) marks.Check = static_cast<Square>(s);
  }
  return marks;
}

void TBoardView::UpdateMarks() {
  const TMarks marks = CurrentMarks();
  if (marks == FShownMarks) return;
  for (const TMarks& shown : {FShownMarks, marks})
    for (const Square s : {shown.From, shown.To, shown.Check})
      if (s != None) UpdateSquare(s);
  FShownMarks = marks;
}

// Every paint follows a change of what the board shows: a selection the new
// position made void goes, and screen readers learn what changed.
void TBoardView::PaintMarks(const QPaintEvent* event) {
  if (FSelected != Selected()) Select(None);
  UpdateMarks();
  QPainter painter(&FControl);
  painter.setClipRegion(event->region());
  for (const Square s : {FShownMarks.From, FShownMarks.To}) {
    if (s == None) continue;
    painter.fillRect(SquareRect(s), QColor(255, 210, 0, 110));
    if (FFrameLastMove)
      FillRing(painter, SquareRect(s), 0, std::max(3, FSizeOfSquare / 8), QColor(255, 110, 0));
  }
  if (FShownMarks.Check != None) painter.fillRect(SquareRect(FShownMarks.Check), QColor(230, 0, 0, 140));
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
