#pragma once

#include "platform/Types.h"

#include <QListWidget>

#include <string>
#include <vector>

class QMenu;

// A list of text lines in fixed rows that the list draws itself: each line a
// small margin from the left and centred in its row, the selected one in the
// system's highlight colours. Lines are 8-bit text kept byte for byte.
//
// OnClick fires only when the user changes the selection, by a click on a line
// or from the keyboard; selecting from the program never fires it. A right
// click opens PopupMenu, when there is one. A focus that Tab brought shows as
// a frame in the text colour; a click puts it away.
class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent = nullptr);

  std::vector<std::string> Items() const;
  // Replaces every line; afterwards no line is selected.
  void SetItems(const std::vector<std::string>& lines);
  // The selected line from 0, or -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);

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
};
