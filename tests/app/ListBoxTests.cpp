// The move list's own list box: rows it draws itself, and clicks that only the
// user makes.

#include "GameWindow.h"
#include "app/ListBox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>

namespace {

TEST(ListBox, OnlyTheUsersChoiceCountsAsAClick) {
  TListBox lb;
  lb.resize(131, 157);
  lb.show();
  int clicks = 0;
  lb.OnClick = [&](TObject*) { ++clicks; };
  lb.SetItems({"1. E2-E4", "              E7-E5", "2. G1-F3"});
  EXPECT_EQ(lb.ItemIndex(), -1);
  EXPECT_EQ(lb.visualItemRect(lb.item(1)).top(), 16);
  EXPECT_EQ(lb.visualItemRect(lb.item(1)).height(), 16);

  lb.SetItemIndex(2);
  EXPECT_EQ(lb.ItemIndex(), 2);
  EXPECT_EQ(clicks, 0);

  Click(lb.viewport(), lb.visualItemRect(lb.item(0)).center());
  EXPECT_EQ(lb.ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);

  // A right click leaves the selection to the menu it opens.
  Click(lb.viewport(), lb.visualItemRect(lb.item(1)).center(), Qt::RightButton);
  EXPECT_EQ(lb.ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);

  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&lb, &down);
  EXPECT_EQ(lb.ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);

  lb.SetItems({"1. D2-D4"});
  EXPECT_EQ(lb.ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

// Lines are 8-bit text and come back byte for byte.
TEST(ListBox, KeepsEveryByteOfALine) {
  TListBox lb;
  std::string line;
  for (int byte = 1; byte < 256; ++byte) line += char(byte == '\n' || byte == '\r' ? ' ' : byte);
  lb.SetItems({line});
  EXPECT_EQ(lb.Items(), std::vector<std::string>{line});
}

// The focus that Tab brings is framed in the text colour; a click's is not.
// Screen readers hear a line without its padding, or as they are told; the
// list knows where a line was clicked, and that the keyboard chose none.
TEST(ListBox, ReadersHearLinesWithoutPaddingAndClicksArePlaced) {
  TListBox lb;
  lb.resize(131, 157);
  lb.show();
  lb.SetItems({"1. E2-E4", "              E7-E5", "2. G1-F3"}, {"one"});
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&lb);
  ASSERT_EQ(list->childCount(), 3);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "one");
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "E7-E5");
  EXPECT_EQ(list->child(2)->text(QAccessible::Name), "2. G1-F3");
  EXPECT_EQ(lb.Items()[1], "              E7-E5");

  const QPoint at = lb.visualItemRect(lb.item(1)).topLeft() + QPoint(30, 3);
  Click(lb.viewport(), at);
  EXPECT_EQ(lb.ClickPoint(), at);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&lb, &up);
  EXPECT_EQ(lb.ClickPoint(), std::nullopt);
}

TEST(ListBox, FramesAFocusThatTabBrought) {
  QWidget window;
  auto* lb = new TListBox(&window);
  lb->setGeometry(10, 10, 131, 157);
  QPalette palette = lb->palette();
  palette.setColor(QPalette::Base, QColor(27, 51, 111));
  palette.setColor(QPalette::Text, Qt::white);
  lb->setPalette(palette);
  lb->SetItems({"1. E2-E4"});
  window.show();
  window.activateWindow();
  const auto corner = [&] { return lb->viewport()->grab().toImage().pixel(0, 100); };
  // The window's activation gives the list the focus first.
  ASSERT_TRUE(RunUntil([&] { return lb->hasFocus(); }));
  EXPECT_EQ(corner(), qRgb(27, 51, 111));
  lb->clearFocus();
  lb->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(corner(), qRgb(255, 255, 255));
  Click(lb->viewport(), {60, 100});
  EXPECT_EQ(corner(), qRgb(27, 51, 111));
  lb->clearFocus();
  lb->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(corner(), qRgb(255, 255, 255));
  lb->clearFocus();
  EXPECT_EQ(corner(), qRgb(27, 51, 111));
}

}  // namespace
