// The end of a game: mate, stalemate, repetition, a dead position and the
// fifty-move rule end it; the engine no longer starts, and the player's moves
// by drag, click, key or typing are refused with the reason.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct EndCase {
  const char* name;
  const char* fen;
  std::vector<std::string> moves;  // the last one ends the game
  const char* reason;
  Square piece;   // a piece of the side to move at the end
  Square target;  // a square the rules would let it go to
};

const EndCase kEnds[] = {
    {"mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", {"a1a8"}, "Checkmate: White wins", G8, H8},
    {"mate by Black",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     {"f2f3", "e7e5", "g2g4", "d8h4"},
     "Checkmate: Black wins",
     E1,
     F2},
    {"stalemate", "7k/5Q2/8/6K1/8/8/8/8 w - - 0 1", {"g5g6"}, "Stalemate: draw", G6, G5},
    {"king against king", "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", {"e1d2"}, "Draw: neither side can mate", E8, E7},
    {"fifty-move rule", "4k3/8/8/8/8/8/8/R3K3 w - - 99 60", {"a1a2"}, "Draw by the fifty-move rule", E8, E7},
    {"threefold repetition",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
     "Draw by threefold repetition",
     E2,
     E4},
};

// The move that ends the game says how, and OnGameOver follows its events once.
TEST(GameOver, TheEndingMoveSaysHowAndFiresOnGameOverLast) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.name);
    AccessView view;
    TChessBrd& board = *view.board;
    LoadFen(board, c.fen);
    EventLog log(board);
    board.OnGameOver = [&](TObject* sender) {
      EXPECT_EQ(sender, &board);
      log.Lines.push_back("GameOver");
    };
    for (const std::string& move : c.moves) {
      EXPECT_EQ(board.GameOverReason(), "");
      ASSERT_TRUE(Play(board, move));
    }
    EXPECT_EQ(board.GameOverReason(), c.reason);
    EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), "GameOver"), 1);
    EXPECT_EQ(log.Lines.back(), "GameOver");
    EXPECT_TRUE(RunUntil([&] { return board.Announcement() == c.reason; }));
  }
}

// The field shows a refusal and screen readers are told it, the position
// staying; then the field is cleared and another sentence told, so that the
// next refusal shows anew.
bool Refused(AccessView& view, const std::string& position, const std::string& shown) {
  TChessBrd& board = *view.board;
  const bool refused = board.Position() == position && board.TypedMoveField() &&
                       board.TypedMoveField()->isVisible() &&
                       board.TypedMoveField()->text().toStdString() == shown &&
                       RunUntil([&] { return board.Announcement() == shown; });
  view.Type("x");
  view.Key(Qt::Key_Escape);
  board.Announce("next");
  return refused && !board.TypedMoveField()->isVisible() &&
         RunUntil([&] { return board.Announcement() == "next"; });
}

// Dragged and typed moves are refused with the reason, in the typed-move
// field and to screen readers.
TEST(GameOver, DraggedAndTypedMovesAreRefusedWithTheReason) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.name);
    AccessView view;
    TChessBrd& board = *view.board;
    LoadFen(board, c.fen);
    PlayAll(board, c.moves);
    ASSERT_TRUE(view.Focus());
    const std::string position = board.Position();
    const std::string refusal = std::string("The game is over: ") + c.reason;
    view.Drag(c.piece, c.target);
    EXPECT_TRUE(Refused(view, position, refusal)) << "drag";
    const std::string typed = Name(c.piece) + Name(c.target);
    view.Type(typed.c_str());
    view.Key(Qt::Key_Return);
    EXPECT_TRUE(Refused(view, position, typed + ": " + refusal)) << "typed";
  }
}

// A click on a piece, or the move given to PlayerMove, is refused alike.
TEST(GameOver, ClickedMovesAreRefusedWithTheReason) {
  AccessView view;
  TChessBrd& board = *view.board;
  LoadFen(board, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
  view.ClickOn(A1);
  ASSERT_TRUE(Play(board, "a1a8"));
  ASSERT_TRUE(view.Focus());
  const std::string position = board.Position();
  view.ClickOn(G1);
  EXPECT_EQ(board.Selected(), None);
  EXPECT_TRUE(Refused(view, position, "The game is over: Checkmate: White wins")) << "click";
  EXPECT_FALSE(board.PlayerMove(G1, G2));
  EXPECT_TRUE(Refused(view, position, "The game is over: Checkmate: White wins")) << "PlayerMove";
}

// Neither side's engine starts once the game is over, though it is to move.
TEST(GameOver, TheEngineDoesNotStart) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.name);
    AccessView view;
    TChessBrd& board = *view.board;
    LoadFen(board, c.fen);
    PlayAll(board, c.moves);
    const std::string position = board.Position();
    board.SetComputerPlaysWhite(true);
    board.SetComputerPlaysBlack(true);
    RunFor(100);
    EXPECT_FALSE(board.EngineAtWork());
    EXPECT_FALSE(board.Thinking());
    EXPECT_EQ(board.Position(), position);
  }
}

// A game loaded where it is already over is over at once; undoing the ending
// move lets play go on.
TEST(GameOver, FollowsTheShownPosition) {
  AccessView view;
  TChessBrd& board = *view.board;
  LoadFen(board, "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(board.GameOverReason(), "Draw: neither side can mate");
  LoadFen(board, "4k3/8/8/8/8/8/8/R3K3 w - - 99 60");
  EXPECT_EQ(board.GameOverReason(), "");
  ASSERT_TRUE(Play(board, "a1a2"));
  EXPECT_EQ(board.GameOverReason(), "Draw by the fifty-move rule");
  ASSERT_TRUE(board.UndoMove());
  EXPECT_EQ(board.GameOverReason(), "");
  view.Drag(A1, A3);
  EXPECT_EQ(board.PieceColor(A3), 1);
}

}  // namespace
