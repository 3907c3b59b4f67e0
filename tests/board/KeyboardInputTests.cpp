// The keyboard on the board: a cursor square moved in screen directions,
// Space and Enter selecting and playing as clicks do, and moves typed into a
// field under the board.

#include "board/AccessTesting.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using Framed = std::vector<std::pair<Square, Frame>>;

// The cursor starts at the bottom left of the screen; the keys move it as
// they point on the screen, whichever side is at the bottom.
TEST(KeyboardInput, CursorKeysMoveInScreenDirectionsInBothOrientations) {
  struct Step {
    Qt::Key key;
    Square whiteBelow, whiteOnTop;  // where the cursor is afterwards
  };
  const Step steps[] = {
      {Qt::Key_Left, A1, H8}, {Qt::Key_Down, A1, H8},     {Qt::Key_Right, B1, G8},  {Qt::Key_Up, B2, G7},
      {Qt::Key_End, H2, A7},  {Qt::Key_Right, H2, A7},    {Qt::Key_PageUp, H8, A1}, {Qt::Key_Up, H8, A1},
      {Qt::Key_Home, A8, H1}, {Qt::Key_PageDown, A1, H8},
  };
  for (const bool whiteOnTop : {false, true}) {
    SCOPED_TRACE(whiteOnTop ? "White on top" : "White below");
    AccessView view;
    view.board->SetWhiteOnTop(whiteOnTop);
    ASSERT_TRUE(view.Focus());
    EXPECT_EQ(view.board->CursorSquare(), whiteOnTop ? H8 : A1);
    for (const Step& step : steps) {
      view.Key(step.key);
      EXPECT_EQ(Name(view.board->CursorSquare()), Name(whiteOnTop ? step.whiteOnTop : step.whiteBelow))
          << "after key " << step.key;
    }
  }
}

// The cursor is framed while the board has the focus and the keyboard is in
// use: after a key, or when Tab brought the focus; a click puts it away.
TEST(KeyboardInput, TheCursorFrameShowsOnlyWithFocusAndKeyboardUse) {
  AccessView view;
  ASSERT_TRUE(view.Focus());
  EXPECT_FALSE(view.board->CursorShown());
  EXPECT_TRUE(view.Framed().empty());
  view.Key(Qt::Key_Right);
  EXPECT_EQ(view.Framed(), (Framed{{B1, Frame::Cursor}}));

  view.board->clearFocus();
  EXPECT_TRUE(RunUntil([&] { return view.Framed().empty(); }));
  ASSERT_TRUE(view.Focus(true));
  EXPECT_EQ(view.Framed(), (Framed{{B1, Frame::Cursor}}));

  view.ClickOn(QPoint(10, 10));
  EXPECT_TRUE(view.board->hasFocus());
  EXPECT_TRUE(RunUntil([&] { return view.Framed().empty(); }));
}

// Space and Enter are clicks of the board and act on the cursor square as a
// click on it does; the move ends as a drop, unglided; Escape drops a selection.
TEST(KeyboardInput, SpaceAndEnterSelectAndPlayAsClicksDo) {
  AccessView view;
  TChessBrd& board = *view.board;
  ASSERT_TRUE(view.Focus());
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
    view.Key(key);
  view.Key(Qt::Key_Space);
  EXPECT_EQ(board.Selected(), E2);
  EXPECT_EQ(view.Framed(), (Framed{{E2, Frame::Selection}}));
  view.Key(Qt::Key_Escape);
  EXPECT_EQ(board.Selected(), None);
  view.Key(Qt::Key_Return);
  EXPECT_EQ(board.Selected(), E2);
  view.log.clear();

  view.Key(Qt::Key_Up);
  view.Key(Qt::Key_Up);
  view.Key(Qt::Key_Enter);
  EXPECT_EQ(view.log, (Log{"Click", "LegalMove e2e4", "EndDrag on board"}));
  EXPECT_EQ(board.Selected(), None);
  EXPECT_EQ(board.CursorSquare(), E4);
  EXPECT_EQ(view.tickReads, 0) << "a glide";
  EXPECT_EQ(view.Framed(), (Framed{{E4, Frame::Cursor}}));
  EXPECT_TRUE(view.ShowsFullPaint());
}

struct TypedCase {
  const char* fen;
  const char* typed;
  const char* field;     // shown after Enter; empty: the field is hidden
  const char* position;  // FEN placement afterwards
};

// Enter plays the typed move as a drop; a refused one stays in the field with
// its reason, is told to screen readers, and changes nothing.
TEST(KeyboardInput, TypedMovesArePlayedOrRefusedWithAReason) {
  const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const char* startPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
  const char* promotion = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
  const char* twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
  const TypedCase cases[] = {
      {start, "e2e4", "", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"},
      {start, "G1-F3", "", "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R"},
      {start, "e2e5", "e2e5: no legal move matches it", startPlacement},
      {start, "e7e5", "e7e5: no legal move matches it", startPlacement},
      {start, "e3e4", "e3e4: no legal move matches it", startPlacement},
      {start, "hello", "hello: not a move", startPlacement},
      {start, "e2e4q", "e2e4q: it promotes, but moves no pawn to the last rank", startPlacement},
      {start, "Nf3", "", "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R"},
      {twoKnights, "Nd2", "Nd2: it is ambiguous: b1d2 or f1d2", "4k3/8/8/8/8/8/8/1N2KN2"},
      {twoKnights, "Nbd2", "", "4k3/8/8/8/8/8/3N4/4KN2"},
      {promotion, "a7a8", "a7a8: it names no piece for the pawn to become", "4k3/P7/8/8/8/8/8/4K3"},
      {promotion, "a8=Q+", "", "Q3k3/8/8/8/8/8/8/4K3"},
      {promotion, "a7a8=N", "", "N3k3/8/8/8/8/8/8/4K3"},
      {promotion, "a7a8r+", "", "R3k3/8/8/8/8/8/8/4K3"},
      {"r3k3/8/8/8/8/8/8/4K2R w K - 0 1", "O-O", "", "r3k3/8/8/8/8/8/8/5RK1"},
      {"r3k3/8/8/8/8/8/8/4K2R b q - 0 1", "0-0-0", "", "2kr4/8/8/8/8/8/8/4K2R"},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(std::string(c.fen) + " " + c.typed);
    AccessView view;
    TChessBrd& board = *view.board;
    LoadFen(board, c.fen);
    ASSERT_TRUE(view.Focus());
    view.Type(c.typed);
    ASSERT_NE(board.TypedMoveField(), nullptr);
    EXPECT_EQ(board.TypedMoveField()->text().toStdString(), c.typed);
    EXPECT_TRUE(board.TypedMoveField()->isVisible());
    view.log.clear();
    view.Key(Qt::Key_Return);
    EXPECT_EQ(board.Fen().substr(0, board.Fen().find(' ')), c.position);
    const bool played = std::string(c.field).empty();
    EXPECT_EQ(board.TypedMoveField()->isVisible(), !played);
    if (played) {
      EXPECT_EQ(view.log.back(), "EndDrag on board");
      EXPECT_EQ(board.TypedMove(), "");
    } else {
      EXPECT_EQ(board.TypedMoveField()->text().toStdString(), c.field);
      EXPECT_EQ(board.Announcement(), c.field);
      EXPECT_EQ(view.log, Log{"Click"});
    }
  }
}

// Backspace takes back the last letter and Escape the whole text; after a
// refusal the text is edited again; while no text is typed, symbols are not
// taken, so that plus and minus stay the window's.
TEST(KeyboardInput, TypedTextIsEditedWithBackspaceAndEscape) {
  AccessView view;
  TChessBrd& board = *view.board;
  ASSERT_TRUE(view.Focus());
  view.Type("+-=#");
  EXPECT_EQ(board.TypedMove(), "");
  view.Type("e2e5");
  view.Key(Qt::Key_Return);
  ASSERT_EQ(board.TypedMoveField()->text(), "e2e5: no legal move matches it");
  view.Key(Qt::Key_Backspace);
  EXPECT_EQ(board.TypedMove(), "e2e");
  EXPECT_EQ(board.TypedMoveField()->text(), "e2e");
  view.Key(Qt::Key_Escape);
  EXPECT_EQ(board.TypedMove(), "");
  EXPECT_FALSE(board.TypedMoveField()->isVisible());
  view.Type("e2-e4+");
  EXPECT_EQ(board.TypedMove(), "e2-e4+");
  view.Key(Qt::Key_Return);
  EXPECT_EQ(board.Position()[E4 - A8], 'P');
}

// The field lies just under the board, as wide as the board.
TEST(KeyboardInput, TheTypedMoveFieldLiesUnderTheBoard) {
  AccessView view;
  ASSERT_TRUE(view.Focus());
  view.Type("e");
  const QRect field = view.board->TypedMoveField()->geometry();
  EXPECT_EQ(field.topLeft(), view.board->geometry().bottomLeft() + QPoint(0, 1));
  EXPECT_EQ(field.width(), view.board->width());
  EXPECT_EQ(view.board->TypedMoveField()->parentWidget(), &view.window);
}

// While the computer's move is being executed no key acts; afterwards they do.
TEST(KeyboardInput, KeysDoNothingWhileTheComputersMoveIsExecuted) {
  AccessView view;
  TChessBrd& board = *view.board;
  ASSERT_TRUE(view.Focus());
  std::vector<std::string> seenDuringReply;
  board.OnLegalMove = [&](TObject*, Square, Square) {
    if (!board.InEngineHandOff()) return;
    const Square cursor = board.CursorSquare();
    view.Key(Qt::Key_Up);
    view.Type("d2d4");
    view.Key(Qt::Key_Return);
    view.Key(Qt::Key_Space);
    seenDuringReply = {Name(cursor), Name(board.CursorSquare()), board.TypedMove(), Name(board.Selected())};
  };
  board.SetSearchDepth(1);
  board.SetComputerPlaysBlack(true);
  view.Type("e2e4");
  view.Key(Qt::Key_Return);
  ASSERT_TRUE(RunUntil([&] { return board.WhiteToMove(); }));
  EXPECT_EQ(seenDuringReply, (std::vector<std::string>{"a1", "a1", "", "none"}));
  view.Key(Qt::Key_Up);
  EXPECT_EQ(board.CursorSquare(), A2);
}

}  // namespace
