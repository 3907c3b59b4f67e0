// The glide of a moving piece: its image, shown over the parent window, moves
// one pixel per step, each step lasting at least the given delay. The glide
// holds the main thread, asleep between steps: no message is handled and
// nothing of the board is repainted meanwhile.

#include "board/BoardView.h"
#include "platform/Application.h"
#include "platform/GraphicControl.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

// One step at every lead coordinate from a to b, both ends included; the
// other coordinate starts at `other` and moves by `slope` after each step.
template <class Step>
void Walk(int a, int b, double other, double slope, Step step) {
  const int direction = a < b ? 1 : -1;
  for (int lead = a;; lead += direction) {
    step(lead, static_cast<int>(other));
    if (lead == b) return;
    other += slope;
  }
}

}  // namespace

// No glide while a drag image is up (the player is dragging), nor without a
// window on screen to show it over; any drag image is gone afterwards.
void TBoardView::AnimateMove(Square origin, Square target, int delay) {
  QWidget* window = FControl.parentWidget();
  if (!TImageList::GetDragging() && window && FControl.isVisible()) {
    const char letter = FGame.PieceOn(origin);
    FControl.Flush();  // the emptied origin square, before the glide holds the thread
    FPieceImages.BeginDrag(PieceImageIndex(letter), 0, 0);
    const TPoint from = SquareOrigin(origin), to = SquareOrigin(target);
    const int x1 = from.X + FControl.Left(), y1 = from.Y + FControl.Top();
    const int x2 = to.X + FControl.Left(), y2 = to.Y + FControl.Top();
    FPieceImages.DragEnter(window, x1, y1);
    if (letter == 'N' || letter == 'n') {
      GlideHorizontal(x1, x2, y1, delay);
      GlideVertical(y1, y2, x2, delay);
    } else {
      GlideStraight(x1, y1, x2, y2, delay);
    }
  }
  EndDragImage();
}

void TBoardView::GlideHorizontal(int a, int b, int y, int delay) {
  Walk(a, b, y, 0, [&](int x, int atY) { GlideStep(x, atY, delay); });
}

void TBoardView::GlideVertical(int a, int b, int x, int delay) {
  Walk(a, b, x, 0, [&](int y, int atX) { GlideStep(atX, y, delay); });
}

// The longer axis leads one pixel per step (x on a tie); the other follows
// as a real number, truncated toward zero where used.
void TBoardView::GlideStraight(int x1, int y1, int x2, int y2, int delay) {
  if (x1 == x2 && y1 == y2) return;
  const int dx = x2 - x1, dy = y2 - y1;
  if (std::abs(dy) > std::abs(dx)) {
    Walk(y1, y2, x1, static_cast<double>(dx) / std::abs(dy), [&](int y, int x) { GlideStep(x, y, delay); });
  } else {
    Walk(x1, x2, y1, static_cast<double>(dy) / std::abs(dx), [&](int x, int y) { GlideStep(x, y, delay); });
  }
}

// Sleeps, handling no messages, until the counter is more than `delay` past
// the step's start; unsigned differences survive its wrap. While whole
// milliseconds remain the sleep lasts that long, which cannot pass the tick
// that ends the wait; within the last one it wakes in short slices, so that
// the step ends soon after that tick, as a busy wait would, with the
// processor at rest.
void TBoardView::GlideStep(int x, int y, int delay) {
  using namespace std::chrono_literals;
  const std::uint32_t start = TApplication::GetTickCount();
  FPieceImages.DragMove(x, y);
  FPieceImages.DragShow();
  if (delay <= 0) return;
  const auto wait = static_cast<std::uint32_t>(delay);
  for (;;) {
    const std::uint32_t elapsed = TApplication::GetTickCount() - start;
    if (elapsed > wait) return;
    if (elapsed < wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait - elapsed));
    } else {
      std::this_thread::sleep_for(100us);
    }
  }
}
