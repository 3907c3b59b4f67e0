// What the view tells screen readers: each move and notice in words on the
// status line, in order, the cells whose content or place changed, the
// cursor's cell as the focus, and the selection.

#include "board/Accessibility.h"
#include "board/BoardView.h"
#include "board/MoveAnnouncement.h"
#include "platform/GraphicControl.h"

#include <QAccessible>
#include <QTimer>

// Told before the check, mate and draw events, whose message boxes would
// otherwise speak first.
void TBoardView::AnnounceMove(const std::string& before, Square from, Square to, bool check, bool canMove) {
  Announce(DescribeMove(before, FGame.Position(), from, to, check, canMove));
}

// A sentence waits while the one shown is held, so that a reply never
// replaces the player's move before screen readers have it.
void TBoardView::Announce(const std::string& sentence) {
  FAnnouncementQueue.push_back(sentence);
  if (!FAnnouncementHeld) TellNextAnnouncement();
}

// The status line's text is replaced and told twice: by the name change, for
// readers that follow names (Qt's AT-SPI bridge sends it without the text),
// and by the text update, whose event carries the new text to be spoken.
void TBoardView::TellNextAnnouncement() {
  FAnnouncementHeld = !FAnnouncementQueue.empty();
  if (!FAnnouncementHeld) return;
  const QString old = QString::fromStdString(FAnnouncement);
  FAnnouncement = std::move(FAnnouncementQueue.front());
  FAnnouncementQueue.pop_front();
  QAccessibleEvent named(&FControl, QAccessible::NameChanged);
  named.setChild(kAnnouncementChild);
  QAccessible::updateAccessibility(&named);
  QAccessibleTextUpdateEvent updated(&FControl, 0, old, QString::fromStdString(FAnnouncement));
  updated.setChild(kAnnouncementChild);
  QAccessible::updateAccessibility(&updated);
  QTimer::singleShot(kAnnouncementHold, &FControl, [this] { TellNextAnnouncement(); });
}

// Screen readers keep the names they have read: every cell whose content or
// place on the screen changed is told again, and the cursor's cell, which a
// turn of the board moves, is focused anew.
void TBoardView::TellAccessibleCells() {
  const std::string position = FGame.Position();
  std::string cells(64, ' ');
  for (int index = 0; index < 64; ++index) cells[index] = position[SquareAtCell(index % 8, index / 8) - A8];
  if (!FToldCells.empty()) {
    for (int index = 0; index < 64; ++index) {
      if (cells[index] == FToldCells[index]) continue;
      QAccessibleEvent event(&FControl, QAccessible::NameChanged);
      event.setChild(index);
      QAccessible::updateAccessibility(&event);
    }
  }
  FToldCells = cells;
  if (CellIndex(ScreenCell(CursorSquare())) != FToldCursorCell) TellAccessibleFocus();
}

void TBoardView::TellAccessibleFocus() {
  FToldCursorCell = CellIndex(ScreenCell(CursorSquare()));
  if (!FControl.hasFocus()) return;
  QAccessibleEvent event(&FControl, QAccessible::Focus);
  event.setChild(FToldCursorCell);
  QAccessible::updateAccessibility(&event);
}

void TBoardView::TellAccessibleSelection(Square s, bool selected) {
  QAccessibleEvent event(&FControl, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  event.setChild(CellIndex(ScreenCell(s)));
  QAccessible::updateAccessibility(&event);
}
