// The glide of executed moves, observed through the tick counter it reads at
// every step: a fake counter that ticks once per reading, and the position of
// the drag image at each reading.

#include "board/BoardTesting.h"
#include "board/ViewTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 39-pixel squares.
struct GlideView : BoardWindow {
  std::uint32_t clock = 0;
  std::vector<QPoint> seen;  // where the drag image stood at each reading

  GlideView() : BoardWindow(360) {
    TApplication::TickCountHook = [this] {
      seen.push_back(DragImagePosition());
      return clock++;
    };
  }

  QPoint DragImagePosition() const {
    for (QObject* child : window.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget && widget != board && widget->isVisible()) return widget->pos();
    }
    return {-1, -1};
  }

  QPoint Corner(Square s) const {
    const TPoint origin = board->SquareOrigin(s);
    return {origin.X + board->Left(), origin.Y + board->Top()};
  }
};

struct Leg {
  int steps;
  QPoint direction;
};

struct GlideCase {
  const char* fen;
  const char* move;
  std::vector<Leg> legs;
};

// At delay 1 each step reads the counter three times: at its start and until
// it is more than 1 past that; the last two readings see the step's image.
TEST(Animation, GlidesOnePixelPerStepAlongItsPath) {
  const GlideCase cases[] = {
      {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1f4", {{118, {1, -1}}}},
      {"4k3/8/8/8/8/8/4K3/R7 w - - 0 1", "a1h1", {{274, {1, 0}}}},
      {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "g1f3", {{40, {-1, 0}}, {79, {0, -1}}}},
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1h5", {{157, {1, -1}}}},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1d1", {{40, {-1, 0}}}},
  };
  for (const GlideCase& c : cases) {
    GlideView view;
    TChessBrd& board = *view.board;
    ASSERT_EQ(board.SizeOfSquare(), 39);
    LoadFen(board, c.fen);
    board.SetAnimationDelay(1);
    const std::string move = c.move;
    ASSERT_TRUE(Play(board, move));

    std::vector<QPoint> expected;
    QPoint at = view.Corner(Sq(move.substr(0, 2)));
    for (const Leg& leg : c.legs) {
      for (int i = 0; i < leg.steps; ++i) expected.push_back(at + i * leg.direction);
      at = expected.back();
    }
    EXPECT_EQ(expected.back(), view.Corner(Sq(move.substr(2, 2)))) << move;
    ASSERT_EQ(view.seen.size(), 3 * expected.size()) << move;
    std::vector<QPoint> steps;
    for (std::size_t i = 2; i < view.seen.size(); i += 3) steps.push_back(view.seen[i]);
    EXPECT_EQ(steps, expected) << move;
    EXPECT_FALSE(TImageList::GetDragging()) << move;
    EXPECT_TRUE(view.ShowsFullPaint()) << move;
  }
}

// A step lasts until the counter is more than the delay past its start, also
// across the counter's wrap; no delay, no waiting.
TEST(Animation, StepsArePacedByTheDelayAcrossTheCountersWrap) {
  struct Case {
    int delay;
    std::size_t readsPerStep;
  };
  const Case cases[] = {{-5, 1}, {0, 1}, {1, 3}, {3, 5}};
  for (const Case& c : cases) {
    GlideView view;
    view.clock = 0xFFFFFFF0u;
    view.board->SetAnimationDelay(c.delay);
    ASSERT_TRUE(Play(*view.board, "b1a3"));  // 40 steps across, 79 up
    EXPECT_EQ(view.seen.size(), (40 + 79) * c.readsPerStep) << "delay " << c.delay;
  }
}

TEST(Animation, NoGlideWhenAnimationIsOff) {
  GlideView view;
  view.board->SetAnimateMoves(false);
  ASSERT_TRUE(Play(*view.board, "e2e4"));
  EXPECT_TRUE(view.seen.empty());
  EXPECT_TRUE(view.ShowsFullPaint());
}

// The player is dragging: no glide, and the player's drag image is ended.
TEST(Animation, NoGlideWhileADragImageIsUp) {
  GlideView view;
  TImageList images;
  images.SetSize(8, 8);
  images.Add(TBitmap(8, 8), nullptr);
  ASSERT_TRUE(images.BeginDrag(0, 0, 0));
  ASSERT_TRUE(Play(*view.board, "e2e4"));
  EXPECT_TRUE(view.seen.empty());
  EXPECT_FALSE(TImageList::GetDragging());
  EXPECT_TRUE(view.ShowsFullPaint());
}

TEST(Animation, NoGlideForABoardThatIsNotShown) {
  TChessBrd board;
  int reads = 0;
  TApplication::TickCountHook = [&] { return static_cast<std::uint32_t>(++reads); };
  ASSERT_TRUE(Play(board, "e2e4"));
  TApplication::TickCountHook = nullptr;
  EXPECT_EQ(reads, 0);
}

}  // namespace
