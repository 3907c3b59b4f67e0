// Click-to-move beside the drag: a click selects a piece of the player to
// move, a click on a square it may go to plays the move as a drop does, and
// everything else drops the selection.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kStart = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";

using Log = std::vector<std::string>;
using Framed = std::vector<std::pair<Square, Frame>>;

// The click on the piece is a drag released before the drag distance, with
// its events as ever; the click on the target plays the move without a glide
// and ends as a drop, which lets the window start the engine.
TEST(ClickInput, ClickOnAPieceThenOnItsTargetPlaysTheMove) {
  struct Case {
    const char* fen;
    Square from, to;
    std::string position;  // after the move
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", E2, E4, Placement({{E8, 'k'}, {E4, 'P'}, {E1, 'K'}})},
      {"4k3/8/8/3p4/4B3/8/8/4K3 w - - 0 1", E4, D5, Placement({{E8, 'k'}, {D5, 'B'}, {E1, 'K'}})},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", E1, G1, Placement({{E8, 'k'}, {G1, 'K'}, {F1, 'R'}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    AccessView view;
    LoadFen(*view.board, c.fen);
    view.ClickOn(c.from);
    EXPECT_EQ(view.log, (Log{"Click", "IllegalMove " + Name(c.from), "EndDrag"}));
    EXPECT_EQ(view.board->Selected(), c.from);
    EXPECT_EQ(view.Framed(), (Framed{{c.from, Frame::Selection}}));
    view.log.clear();

    view.ClickOn(c.to);
    EXPECT_EQ(view.log, (Log{"LegalMove " + MoveName(c.from, c.to), "EndDrag on board", "Click"}));
    EXPECT_EQ(view.board->Position(), c.position);
    EXPECT_EQ(view.board->Selected(), None);
    EXPECT_EQ(view.tickReads, 0) << "a glide";
    EXPECT_TRUE(view.Framed().empty());
    EXPECT_TRUE(view.ShowsFullPaint());
  }
}

// What a click on a square does to the selection of the white pawn on e2.
TEST(ClickInput, OtherClicksChangeOrDropTheSelection) {
  struct Case {
    const char* name;
    QPoint at;  // board pixels; {-1, -1}: the centre of `square`
    Square square;
    Qt::MouseButton button;
    Square selected;  // afterwards
  };
  AccessView probe;
  const Case cases[] = {
      {"another own piece", {-1, -1}, G1, Qt::LeftButton, G1},
      {"the selected piece again", {-1, -1}, E2, Qt::LeftButton, None},
      {"an empty square it cannot reach", {-1, -1}, E5, Qt::LeftButton, None},
      {"an opponent's piece it cannot take", {-1, -1}, E7, Qt::LeftButton, None},
      {"the border", {10, 10}, None, Qt::LeftButton, None},
      {"a right click on a square it may go to", {-1, -1}, E4, Qt::RightButton, E2},
      {"a right click on another own piece", {-1, -1}, G1, Qt::RightButton, E2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccessView view;
    view.ClickOn(E2);
    ASSERT_EQ(view.board->Selected(), E2);
    view.ClickOn(c.at.x() < 0 ? view.Centre(c.square) : c.at, c.button);
    EXPECT_EQ(view.board->Selected(), c.selected);
    EXPECT_EQ(view.board->Position(), kStart);
    const Framed framed = c.selected == None ? Framed{} : Framed{{c.selected, Frame::Selection}};
    EXPECT_EQ(view.Framed(), framed);
  }
}

// Only a piece of the side to move is selected, and only when the computer
// does not play that side; the start of a drag drops a selection.
TEST(ClickInput, OnlyThePlayerToMoveSelectsAndADragDropsTheSelection) {
  AccessView view;
  TChessBrd& board = *view.board;
  view.ClickOn(E7);
  EXPECT_EQ(board.Selected(), None);

  board.SetCustomEngine(true);  // no engine runs: the application would move
  board.SetComputerPlaysWhite(true);
  view.ClickOn(E2);
  EXPECT_EQ(board.Selected(), None);
  board.SetComputerPlaysWhite(false);

  view.ClickOn(G1);
  ASSERT_EQ(board.Selected(), G1);
  view.log.clear();
  PressLeft(&board, view.Centre(E2));
  MoveHeld(&board, view.Centre(E2) + QPoint(15, 15));
  EXPECT_EQ(board.Selected(), None);
  MoveHeld(&board, view.Centre(E4));
  ReleaseLeft(&board, view.Centre(E4));
  EXPECT_EQ(view.log, (Log{"Click", "LegalMove e2e4", "EndDrag on board"}));
  EXPECT_TRUE(view.Framed().empty());
}

// A selection that a change of the position made void is gone, from the
// board and from the screen.
TEST(ClickInput, ASelectionTheNewPositionVoidsGoes) {
  AccessView view;
  TChessBrd& board = *view.board;
  view.ClickOn(E2);
  ASSERT_EQ(board.Selected(), E2);
  ASSERT_TRUE(board.ExecuteMove(D2, D4));  // now Black is to move
  EXPECT_EQ(board.Selected(), None);
  EXPECT_TRUE(RunUntil([&] { return view.Framed().empty(); }));
  ASSERT_TRUE(board.UndoMove());
  EXPECT_EQ(board.Selected(), None) << "the dropped selection stays dropped";
}

}  // namespace
