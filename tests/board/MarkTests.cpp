// The last move's and the checked king's marks: tints over what the board
// shows, never in its canvas, following the shown position in both
// orientations, and absent while switched off.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <map>

namespace {

enum class Mark { LastMove, Check };
using Marks = std::map<Square, Mark>;

// A mark tints a square's corner on the screen away from the canvas's colour:
// the red one takes most of its green.
Marks MarksShown(AccessView& view) {
  const QImage shown = view.board->grab().toImage();
  const QImage& canvas = view.Screen();
  Marks marks;
  for (int s = A8; s <= H1; ++s) {
    const TPoint origin = view.board->SquareOrigin(static_cast<Square>(s));
    const QRgb on = shown.pixel(origin.X + 2, origin.Y + 2), under = canvas.pixel(origin.X + 2, origin.Y + 2);
    if (on == under) continue;
    marks[static_cast<Square>(s)] = qGreen(on) < qGreen(under) - 40 ? Mark::Check : Mark::LastMove;
  }
  return marks;
}

TEST(Marks, FollowTheShownPositionInBothOrientations) {
  for (const bool whiteOnTop : {false, true}) {
    SCOPED_TRACE(whiteOnTop ? "White on top" : "White below");
    AccessView view;
    TChessBrd& board = *view.board;
    board.SetWhiteOnTop(whiteOnTop);
    board.SetMarkLastMove(true);
    board.SetMarkCheck(true);
    const auto shows = [&](const Marks& marks) {
      return RunUntil([&] { return MarksShown(view) == marks; });
    };
    EXPECT_TRUE(shows({}));
    ASSERT_TRUE(Play(board, "e2e4"));
    EXPECT_TRUE(shows({{E2, Mark::LastMove}, {E4, Mark::LastMove}}));
    PlayAll(board, {"f7f6", "d1h5"});
    EXPECT_TRUE(shows({{D1, Mark::LastMove}, {H5, Mark::LastMove}, {E8, Mark::Check}}));
    ASSERT_TRUE(board.UndoMove());
    EXPECT_TRUE(shows({{F7, Mark::LastMove}, {F6, Mark::LastMove}}));
    ASSERT_TRUE(board.GotoMove(1, true));
    EXPECT_TRUE(shows({}));
    ASSERT_TRUE(board.GotoMove(2, true));
    EXPECT_TRUE(shows({{F7, Mark::LastMove}, {F6, Mark::LastMove}}));
    const chess::TGame game = board.Game();
    board.NewGame();
    EXPECT_TRUE(shows({}));
    board.SetGame(game);
    EXPECT_TRUE(shows({{F7, Mark::LastMove}, {F6, Mark::LastMove}}));
    LoadFen(board, "4k3/8/8/8/8/8/8/r3K3 w - - 0 1");
    EXPECT_TRUE(shows({{E1, Mark::Check}}));
    EXPECT_TRUE(view.ShowsFullPaint()) << "the canvas holds no mark";
    board.SetMarkCheck(false);
    EXPECT_TRUE(shows({}));
  }
}

// Off, as they start, the marks change nothing on the screen.
TEST(Marks, OffTheyShowNothing) {
  AccessView view;
  TChessBrd& board = *view.board;
  EXPECT_FALSE(board.MarkLastMove());
  EXPECT_FALSE(board.MarkCheck());
  PlayAll(board, {"e2e4", "f7f6", "d1h5"});
  RunFor(50);
  EXPECT_TRUE(MarksShown(view).empty());
}

// For low vision the last move's squares are framed by a thick orange ring:
// a pixel a few pixels in from the square's edge turns orange, the square's
// middle keeps the plain tint.
TEST(Marks, FramedLastMoveIsAThickRing) {
  AccessView view;
  TChessBrd& board = *view.board;
  board.SetMarkLastMove(true);
  ASSERT_TRUE(Play(board, "e2e4"));
  const TPoint origin = board.SquareOrigin(E2);
  const int edge = 3, middle = board.SizeOfSquare() / 2;
  const auto shown = [&](int x, int y) { return board.grab().toImage().pixel(origin.X + x, origin.Y + y); };
  const QRgb plainEdge = shown(edge, middle), plainMiddle = shown(middle, middle);
  board.SetFrameLastMove(true);
  EXPECT_TRUE(board.FrameLastMove());
  ASSERT_TRUE(RunUntil([&] { return shown(edge, middle) != plainEdge; }));
  EXPECT_EQ(shown(edge, middle), qRgb(255, 110, 0));
  EXPECT_EQ(shown(middle, middle), plainMiddle);
  board.SetFrameLastMove(false);
  EXPECT_TRUE(RunUntil([&] { return shown(edge, middle) == plainEdge; }));
}

}  // namespace
