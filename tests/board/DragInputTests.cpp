// Moves by dragging with synthesized mouse messages, and corner resizing.

#include "board/BoardTesting.h"
#include "board/ViewTesting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kStart = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";

// A board in a window beside a tray that accepts every drop; it records the
// drag outcomes and counts tick-counter reads (a glide reads it every step).
struct DragView : BoardWindow {
  TGraphicControl* tray;
  std::vector<std::string> log;
  int tickReads = 0;

  DragView() {
    tray = new TGraphicControl(&window);
    tray->SetBounds(420, 30, 100, 100);
    tray->show();
    tray->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
    board->OnIllegalMove = [this](TObject*, Square s) { log.push_back("IllegalMove " + Name(s)); };
    board->OnLegalMove = [this](TObject*, Square from, Square to) {
      log.push_back("LegalMove " + MoveName(from, to));
    };
    board->OnEndDrag = [this](TObject*, TObject* target, int, int) {
      log.push_back(target == board ? "EndDrag on board" : target ? "EndDrag on tray" : "EndDrag");
    };
    TApplication::TickCountHook = [this] { return static_cast<std::uint32_t>(++tickReads); };
  }

  QPoint Centre(Square s) { return SquareCentre(*board, s); }

  void Drag(QPoint from, QPoint to) { DragOn(board, from, to); }
  void Drag(Square from, Square to) { Drag(Centre(from), Centre(to)); }
};

TEST(DragInput, PressOnAnEmptySquareOrTheBorderStartsNothing) {
  for (const QPoint at : {QPoint(180, 180), QPoint(10, 10)}) {
    DragView view;
    view.Drag(at, view.Centre(E4));
    EXPECT_FALSE(view.board->Dragging());
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(view.board->Position(), kStart);
  }
}

TEST(DragInput, ReleaseBeforeTheDragDistanceCancels) {
  DragView view;
  PressLeft(view.board, view.Centre(G1));
  ReleaseLeft(view.board, view.Centre(G1));
  EXPECT_EQ(view.log, (std::vector<std::string>{"IllegalMove g1", "EndDrag"}));
  EXPECT_TRUE(view.ShowsFullPaint());
}

TEST(DragInput, LegalDropMakesTheMoveWithoutAGlide) {
  DragView view;
  view.Drag(E2, E4);
  EXPECT_EQ(view.log, (std::vector<std::string>{"LegalMove e2e4", "EndDrag on board"}));
  EXPECT_FALSE(view.board->WhiteToMove());
  EXPECT_EQ(view.tickReads, 0);
  EXPECT_FALSE(TImageList::GetDragging());
  EXPECT_TRUE(view.ShowsFullPaint());
}

// Whatever refuses the drop, the piece is back on its square on screen.
TEST(DragInput, RefusedDropsFireIllegalMoveAndLeaveThePosition) {
  struct Case {
    const char* name;
    Square from;
    QPoint to;  // board pixels
  };
  DragView probe;
  const Case cases[] = {
      {"illegal square", E2, probe.Centre(E5)},
      {"opponent's piece", E7, probe.Centre(E5)},
      {"the border", E2, QPoint(180, 350)},
      {"outside the board", E2, QPoint(180, 420)},
  };
  for (const Case& c : cases) {
    DragView view;
    const std::string before = view.board->Position();
    view.Drag(view.Centre(c.from), c.to);
    EXPECT_EQ(view.log, (std::vector<std::string>{"IllegalMove " + Name(c.from), "EndDrag"})) << c.name;
    EXPECT_EQ(view.board->Position(), before) << c.name;
    EXPECT_FALSE(TImageList::GetDragging()) << c.name;
    EXPECT_TRUE(view.ShowsFullPaint()) << c.name;
  }
}

TEST(DragInput, DropOnItsOwnSquareMakesNoMoveAndNoComplaint) {
  DragView view;
  const std::string before = view.board->Position();
  view.Drag(view.Centre(B1), view.Centre(B1) + QPoint(3, 2));
  EXPECT_EQ(view.log, (std::vector<std::string>{"EndDrag on board"}));
  EXPECT_EQ(view.board->Position(), before);
  EXPECT_TRUE(view.ShowsFullPaint());
}

// While the engine thinks no square accepts, not even the piece's own, and
// a move legal by the rules is refused too.
TEST(DragInput, NothingIsAcceptedWhileTheEngineThinks) {
  DragView view;
  TChessBrd& board = *view.board;
  ASSERT_TRUE(board.LoadFen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R b KQ - 0 8"));
  board.SetSearchDepth(8);
  board.SetComputerPlaysBlack(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!board.Thinking() && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents();
    std::this_thread::yield();
  }
  ASSERT_TRUE(board.Thinking());
  const std::string before = board.Position();
  view.Drag(D5, C4);  // legal for Black
  view.Drag(view.Centre(A7), view.Centre(A7) + QPoint(2, 2));
  board.StopThinking();
  EXPECT_EQ(view.log, (std::vector<std::string>{"IllegalMove d5", "EndDrag", "IllegalMove a7", "EndDrag"}));
  EXPECT_EQ(board.Position(), before);
}

// Another control took the drop: the lifted piece is shown again.
TEST(DragInput, DropOnAnotherControlPutsThePieceBack) {
  DragView view;
  const std::string before = view.board->Position();
  view.Drag(view.Centre(E2), QPoint(450, 50) - view.board->pos());
  EXPECT_EQ(view.log, (std::vector<std::string>{"EndDrag on tray"}));
  EXPECT_EQ(view.board->Position(), before);
  EXPECT_FALSE(TImageList::GetDragging());
  EXPECT_TRUE(view.ShowsFullPaint());
}

// The application's drop handler runs first and may change the position so
// that the dropped move is refused: the lifted piece is shown again.
TEST(DragInput, MoveRefusedOnDropPutsThePieceBack) {
  DragView view;
  TChessBrd& board = *view.board;
  board.OnDragDrop = [&](TObject*, TObject*, int, int) { board.ExecuteMove(D2, D4); };
  view.Drag(E2, E4);
  EXPECT_EQ(view.log, (std::vector<std::string>{"LegalMove d2d4", "EndDrag on board"}));
  EXPECT_EQ(board.PieceColor(E2), 1);
  EXPECT_TRUE(view.ShowsFullPaint());
}

// The corner drag sets the width from the larger pointer coordinate, held
// between the minimum and the maximum.
TEST(DragInput, CornerResizeFollowsThePointerWithinItsBounds) {
  struct Case {
    QPoint to;
    int width;
  };
  const Case cases[] = {{{50, 80}, 100}, {{1200, 900}, 1000}, {{300, 320}, 320}};
  for (const Case& c : cases) {
    DragView view;
    TChessBrd& board = *view.board;
    board.SetResizable(true);
    MoveHeld(&board, {363, 363});
    EXPECT_EQ(board.Cursor(), crSizeNWSE);
    MoveHeld(&board, c.to);
    EXPECT_EQ(board.Width(), c.width) << c.to.x() << "," << c.to.y();
    ReleaseLeft(&board, c.to);
    MoveHeld(&board, {150, 150});
    EXPECT_EQ(board.Width(), c.width) << "no resize after the release";
  }
}

TEST(DragInput, LeavingTheCornerBringsBackTheBoardsCursor) {
  DragView view;
  TChessBrd& board = *view.board;
  board.SetResizable(true);
  board.SetCursor(crHandPoint);
  SendMouse(&board, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
  SendMouse(&board, QEvent::MouseMove, {365, 362}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(board.Cursor(), crSizeNWSE);
  EXPECT_EQ(board.Width(), 368);
  SendMouse(&board, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(board.Cursor(), crHandPoint);
}

}  // namespace
