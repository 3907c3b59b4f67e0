#pragma once

#include "platform/Types.h"

#include <QListWidget>

#include <optional>
#include <string>
#include <vector>

class QMenu;

// A list of text lines in fixed rows that the list draws itself: each line a
// small margin from the left and centred in its row, the selected one in the
// system's highlight colours. Lines are 8-bit text kept byte for byte;
// screen readers hear each without its padding spaces, or as told.
//
// OnClick fires only when the user changes the selection, by a click on a line
// or from the keyboard; selecting from the program never fires it. A right
// click opens PopupMenu, when there is one. A focus that Tab brought shows as
// a frame in the text colour; a click puts it away.
class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent = nullptr);

  std::vector<std::string> Items() const;
  // Replaces every line; afterwards no line is selected. Screen readers hear
  // spoken[i] for line i when given.
  void SetItems(const std::vector<std::string>& lines, const std::vector<std::string>& spoken = {});
  // The selected line from 0, or -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);
  // Where the user clicked the selected line last, in the viewport; none
  // when the keyboard chose it.
  std::optional<QPoint> ClickPoint() const { return FClickPoint; }
  // The left margin of each line's text.
  static constexpr int kTextIndent = 2;

  TNotifyEvent OnClick;
  QMenu* PopupMenu = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int FItemHeight = 16;
  bool FFocusShown = false;
  std::optional<QPoint> FClickPoint;
};
