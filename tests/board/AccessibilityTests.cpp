// The board as screen readers see it through Qt's accessibility: a table of
// its squares in screen order, the selection and the cursor on its cells, and
// a status line that says each move.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <string>
#include <vector>

namespace {

QAccessibleInterface* Of(TChessBrd& board) { return QAccessible::queryAccessibleInterface(&board); }

std::string NameOf(QAccessibleInterface* cell) { return cell->text(QAccessible::Name).toStdString(); }

// Row by row from the top left of the screen, whichever side is below.
TEST(Accessibility, TheBoardIsATableOfItsSquaresInScreenOrder) {
  for (const bool whiteOnTop : {false, true}) {
    SCOPED_TRACE(whiteOnTop ? "White on top" : "White below");
    AccessView view;
    view.board->SetWhiteOnTop(whiteOnTop);
    LoadFen(*view.board, "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
    QAccessibleInterface* board = Of(*view.board);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Chess board");
    EXPECT_TRUE(board->state().focusable);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 8);
    ASSERT_EQ(table->columnCount(), 8);

    std::vector<std::string> names;
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(board->child(row * 8 + column), cell);
        EXPECT_EQ(board->indexOfChild(cell), row * 8 + column);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        names.push_back(NameOf(cell));
      }
    EXPECT_EQ(names.front(), whiteOnTop ? "h1, empty" : "a8, empty");
    EXPECT_EQ(names.back(), whiteOnTop ? "a8, empty" : "h1, empty");
    EXPECT_EQ(names[whiteOnTop ? 59 : 4], "e8, black king");
    EXPECT_EQ(names[whiteOnTop ? 27 : 36], "e4, white pawn");
    EXPECT_EQ(names[whiteOnTop ? 36 : 27], "d5, black pawn");
    EXPECT_EQ(table->rowDescription(0), whiteOnTop ? "1" : "8");
    EXPECT_EQ(table->columnDescription(0), whiteOnTop ? "h" : "a");

    // Each cell lies where its square is on the screen.
    const QPoint e4 = view.board->mapToGlobal(view.Centre(E4));
    QAccessibleInterface* atE4 = board->childAt(e4.x(), e4.y());
    ASSERT_NE(atE4, nullptr);
    EXPECT_EQ(NameOf(atE4), "e4, white pawn");
    EXPECT_TRUE(atE4->rect().contains(e4));
    EXPECT_EQ(atE4->rect().size(), QSize(40, 40));
  }
}

TEST(Accessibility, TheSelectedCellIsSelectedAndTheCursorCellFocused) {
  AccessView view;
  QAccessibleInterface* board = Of(*view.board);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_TRUE(view.Focus());
  view.board->clearFocus();
  EXPECT_EQ(board->focusChild(), nullptr) << "without the focus";
  ASSERT_TRUE(view.Focus());
  ASSERT_NE(board->focusChild(), nullptr);
  EXPECT_EQ(NameOf(board->focusChild()), "a1, white rook");
  EXPECT_TRUE(board->focusChild()->state().focused);
  view.Key(Qt::Key_Right);
  EXPECT_EQ(NameOf(board->focusChild()), "b1, white knight");
  EXPECT_FALSE(table->cellAt(7, 0)->state().focused);

  EXPECT_EQ(table->selectedCellCount(), 0);
  view.ClickOn(G1);
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(NameOf(table->selectedCells().front()), "g1, white knight");
  EXPECT_TRUE(table->cellAt(7, 6)->state().selected);
  EXPECT_TRUE(table->cellAt(7, 6)->tableCellInterface()->isSelected());
  EXPECT_FALSE(table->cellAt(7, 1)->state().selected);
}

struct SpokenCase {
  const char* fen;
  const char* move;
  const char* sentence;
};

// Every move, the player's and the computer's alike, is said in words on the
// status line after the cells.
TEST(Accessibility, EachMoveIsSaidOnTheStatusLine) {
  const SpokenCase cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "White pawn e2 to e4"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "g8f6", "Black knight g8 to f6"},
      {"rnbqkbnr/pppp1ppp/5Q2/8/8/8/PPPPPKPP/RNB2BNR b kq - 0 1", "d8f6", "Black queen d8 takes f6, check"},
      {"4k3/8/5Q2/8/8/8/8/4K1n1 b - - 0 1", "g1f3", "Black knight g1 to f3, check"},
      {"4k3/8/8/8/8/5N2/8/4K2n w - - 0 1", "f3h2", "White knight f3 to h2"},
      {"4k3/8/8/3p4/4B3/8/8/4K3 w - - 0 1", "e4d5", "White bishop e4 takes d5"},
      {"7k/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", "White rook a1 to a8, check"},
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "White rook a1 to a8, mate"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "White castles king side"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "Black castles queen side"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "White pawn e5 takes d6 en passant"},
      {"6k1/P4ppp/8/8/8/8/8/6K1 w - - 0 1", "a7a8", "White pawn a7 to a8, promotes to queen, mate"},
      {"1r5k/P7/8/8/8/8/8/7K w - - 0 1", "a7b8", "White pawn a7 takes b8, promotes to queen, check"},
      {"7k/5Q2/8/8/8/8/8/7K w - - 0 1", "f7g6", "White queen f7 to g6, stalemate"},
  };
  for (const SpokenCase& c : cases) {
    SCOPED_TRACE(c.fen);
    AccessView view;
    LoadFen(*view.board, c.fen);
    ASSERT_TRUE(Play(*view.board, c.move));
    EXPECT_EQ(view.board->Announcement(), c.sentence);
    QAccessibleInterface* status = Of(*view.board)->child(64);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(NameOf(status), c.sentence);
  }
}

// The player's move, the reply and the sentences the window adds are told in
// order, each shown on the status line before the next replaces it.
TEST(Accessibility, SentencesAreToldInOrderNoneOverwritten) {
  AccessView view;
  TChessBrd& board = *view.board;
  AnnouncementLog said(board);
  board.SetSearchDepth(1);
  board.SetComputerPlaysBlack(true);
  ASSERT_TRUE(board.UserMove(E2, E4));
  board.Announce("Level 1");  // as the window does
  ASSERT_TRUE(said.Told(3));
  EXPECT_EQ(said.Texts[0], "White pawn e2 to e4");
  EXPECT_EQ(said.Texts[1], "Level 1");
  EXPECT_EQ(said.Texts[2].rfind("Black ", 0), 0u) << said.Texts[2];
}

// The cells follow the moves.
TEST(Accessibility, CellNamesFollowThePosition) {
  AccessView view;
  QAccessibleTableInterface* table = Of(*view.board)->tableInterface();
  ASSERT_TRUE(Play(*view.board, "g1f3"));
  EXPECT_EQ(NameOf(table->cellAt(7, 6)), "g1, empty");
  EXPECT_EQ(NameOf(table->cellAt(5, 5)), "f3, white knight");
  ASSERT_TRUE(view.board->UndoMove());
  EXPECT_EQ(NameOf(table->cellAt(7, 6)), "g1, white knight");
}

}  // namespace
