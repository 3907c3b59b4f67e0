// The board tells the application when the player's try at a move is
// refused: a drag let go where it is not accepted, a typed move that cannot
// be played, any move once the game is over; never for a click or a move
// that is played.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(MoveRefused, ToldForARefusedTryAndNothingElse) {
  const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const char* const mated = "k6Q/8/1K6/8/8/8/8/8 b - - 1 1";
  struct Case {
    const char* Name;
    const char* Fen;
    std::function<void(AccessView&)> Try;
    int Refusals;
  };
  const Case cases[] = {
      {"a click on a piece", start, [](AccessView& v) { v.ClickOn(E2); }, 0},
      {"a legal drag", start, [](AccessView& v) { v.Drag(E2, E4); }, 0},
      {"a drag to a square the piece cannot reach", start, [](AccessView& v) { v.Drag(E2, E5); }, 1},
      {"a drag of a piece of the side not to move", start, [](AccessView& v) { v.Drag(E7, E5); }, 1},
      {"a typed legal move", start,
       [](AccessView& v) {
         v.Type("e4");
         v.Key(Qt::Key_Return);
       },
       0},
      {"a typed illegal move", start,
       [](AccessView& v) {
         v.Type("Ke3");
         v.Key(Qt::Key_Return);
       },
       1},
      {"a typed move after the game's end", mated,
       [](AccessView& v) {
         v.Type("Ka7");
         v.Key(Qt::Key_Return);
       },
       1},
      {"a click on a piece after the game's end", mated, [](AccessView& v) { v.ClickOn(A8); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AccessView view;
    view.board->SetComputerPlaysBlack(false);
    ASSERT_TRUE(view.board->LoadFen(c.Fen));
    int refusals = 0;
    view.board->OnMoveRefused = [&](TObject* sender) {
      EXPECT_EQ(sender, view.board);
      ++refusals;
    };
    ASSERT_TRUE(view.Focus());
    c.Try(view);
    EXPECT_EQ(refusals, c.Refusals);
  }
}

}  // namespace
