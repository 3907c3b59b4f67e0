// The promotion popup: a pawn dragged or clicked onto the last rank asks for
// its piece while AskPromotionPiece holds.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QPainter>

#include <tuple>

#include <string>
#include <vector>

namespace {

const char* const kPromotion = "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1";

std::vector<std::string> Choices(QMenu* popup) {
  std::vector<std::string> names;
  for (QAction* action : popup->actions()) names.push_back(action->text().toStdString());
  return names;
}

TEST(PromotionPopup, OffersTheFourPiecesQueenFirstAndTellsScreenReaders) {
  AccessView view;
  TChessBrd& board = *view.board;
  board.SetAskPromotionPiece(true);
  LoadFen(board, kPromotion);
  view.Drag(B7, B8);
  QMenu* popup = board.PromotionPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Choices(popup), (std::vector<std::string>{"Queen", "Rook", "Bishop", "Knight"}));
  EXPECT_EQ(popup->activeAction(), popup->actions().front());
  EXPECT_EQ(board.Position()[B7 - A8], 'P') << "the pawn stays until a piece is chosen";
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->text(QAccessible::Name), "Promote to");
  ASSERT_EQ(menu->childCount(), 4);
  EXPECT_EQ(menu->child(3)->text(QAccessible::Name), "Knight");
  EXPECT_TRUE(RunUntil([&] { return board.Announcement() == "Promote to: queen, rook, bishop or knight"; }));
  QTest::keyClick(popup, Qt::Key_Escape);
}

struct ChoiceCase {
  const char* name;
  bool byClick;               // the pawn clicked to b8, else dragged
  std::vector<Qt::Key> keys;  // in the popup; none: the knight clicked
  const char* position;       // after the choice
};

// Arrows and Enter, or a click, play the move with the piece chosen, for this
// move only; Escape cancels it and the pawn stays.
TEST(PromotionPopup, KeysOrAClickChooseAndEscapeCancels) {
  const ChoiceCase cases[] = {
      {"Enter takes the queen", false, {Qt::Key_Return}, "1Q2k3/8/8/8/8/8/8/4K3"},
      {"arrows to the bishop", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "1B2k3/8/8/8/8/8/8/4K3"},
      {"a click on the knight", false, {}, "1N2k3/8/8/8/8/8/8/4K3"},
      {"Escape cancels", true, {Qt::Key_Escape}, "4k3/1P6/8/8/8/8/8/4K3"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccessView view;
    TChessBrd& board = *view.board;
    board.SetAskPromotionPiece(true);
    LoadFen(board, kPromotion);
    if (c.byClick) {
      view.ClickOn(B7);
      view.ClickOn(B8);
    } else {
      view.Drag(B7, B8);
    }
    QMenu* popup = board.PromotionPopup();
    ASSERT_NE(popup, nullptr);
    if (c.keys.empty()) {
      QAction* knight = popup->actions().back();
      QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(knight).center());
    }
    for (const Qt::Key key : c.keys) QTest::keyClick(popup, key);
    EXPECT_TRUE(RunUntil([&] { return board.PromotionPopup() == nullptr; }));
    EXPECT_EQ(board.Fen().substr(0, board.Fen().find(' ')), c.position);
    EXPECT_EQ(board.PromotionPiece(), 'q') << "the board's own piece stays";
  }
}

// Off, as it starts, the pawn becomes the board's promotion piece at once.
// A set whose every piece is a square of its own colour, the white piece of
// column k coloured (k, 0, 0) and the black one (0, k, 0).
TBitmap ColouredPieceSet(int cell) {
  QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
  QPainter painter(&set);
  for (int column = 0; column < 6; ++column) {
    painter.fillRect(column * cell, 0, cell, cell, QColor(column, 0, 0));
    painter.fillRect(column * cell, 2 * cell, cell, cell, QColor(0, column, 0));
    for (const int mask : {1, 3}) painter.fillRect(column * cell, mask * cell, cell, cell, Qt::black);
  }
  return TBitmap(set);
}

// Each choice shows the board's own picture of the piece the pawn becomes,
// in the pawn's colour.
TEST(PromotionPopup, EachNameHasThePiecesPicture) {
  AccessView view;
  TChessBrd& board = *view.board;
  const TBitmap set = ColouredPieceSet(40);
  board.SetCustomPieceSet(&set);
  board.SetAskPromotionPiece(true);
  for (const auto& [fen, from, to, black] :
       {std::tuple{kPromotion, B7, B8, false}, {"4k3/8/8/8/8/8/1p6/4K3 b - - 0 1", B2, B1, true}}) {
    SCOPED_TRACE(fen);
    LoadFen(board, fen);
    view.Drag(from, to);
    QMenu* popup = board.PromotionPopup();
    ASSERT_NE(popup, nullptr);
    const int columns[] = {4, 3, 2, 1};  // queen, rook, bishop, knight
    ASSERT_EQ(popup->actions().size(), 4);
    for (int i = 0; i < 4; ++i) {
      const QImage icon = popup->actions()[i]->icon().pixmap(40).toImage();
      ASSERT_EQ(icon.size(), QSize(40, 40));
      EXPECT_EQ(icon.pixelColor(20, 20), black ? QColor(0, columns[i], 0) : QColor(columns[i], 0, 0));
    }
    QTest::keyClick(popup, Qt::Key_Escape);
    RunUntil([&] { return board.PromotionPopup() == nullptr; });
  }
}

TEST(PromotionPopup, OffThePawnBecomesTheBoardsPiece) {
  AccessView view;
  TChessBrd& board = *view.board;
  EXPECT_FALSE(board.AskPromotionPiece());
  LoadFen(board, kPromotion);
  view.Drag(B7, B8);
  EXPECT_EQ(board.PromotionPopup(), nullptr);
  EXPECT_EQ(board.Fen().substr(0, board.Fen().find(' ')), "1Q2k3/8/8/8/8/8/8/4K3");
}

}  // namespace
