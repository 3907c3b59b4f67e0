#include "platform/GraphicControl.h"
#include "platform/ImageList.h"

#include "platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <QPaintEvent>

namespace {

constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);

TColor Px(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// An image list of 3 by 1 red pixels, masked by a pure white, an almost
// white and a black mask pixel.
class ImageListTest : public ::testing::Test {
 protected:
  ImageListTest() : target(10, 10, QImage::Format_ARGB32_Premultiplied), canvas(&target) {
    target.fill(Qt::blue);
    list.SetSize(3, 1);
    TBitmap image(3, 1), mask(3, 1);
    for (int x = 0; x < 3; ++x) image.SetPixel(x, 0, clRed);
    mask.SetPixel(0, 0, RGB(255, 255, 255));
    mask.SetPixel(1, 0, RGB(254, 254, 254));
    mask.SetPixel(2, 0, clBlack);
    masked = list.Add(image, &mask);
    opaque = list.Add(image, nullptr);
  }

  QImage target;
  TCanvas canvas;
  TImageList list;
  int masked = -1, opaque = -1;
};

TEST_F(ImageListTest, OnlyPureWhiteInTheMaskIsTransparent) {
  list.Draw(&canvas, 2, 3, masked);
  EXPECT_EQ(Px(target, 2, 3), clBlue);
  EXPECT_EQ(Px(target, 3, 3), clRed);
  EXPECT_EQ(Px(target, 4, 3), clRed);
  EXPECT_EQ(qAlpha(target.pixel(3, 3)), 255);
  EXPECT_EQ(Px(target, 5, 3), clBlue);
}

TEST_F(ImageListTest, ImagesWithoutAMaskAreOpaque) {
  list.Draw(&canvas, 0, 0, opaque);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(Px(target, x, 0), clRed);
}

TEST_F(ImageListTest, IndicesFollowTheOrderOfAddingAndClearEmpties) {
  EXPECT_EQ(masked, 0);
  EXPECT_EQ(opaque, 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.Draw(&canvas, 0, 0, 0);
  EXPECT_EQ(Px(target, 1, 0), clBlue);
}

TEST_F(ImageListTest, DrawingHonoursTheCanvasClip) {
  canvas.ExcludeClipRect({0, 0, 1, 10});
  list.Draw(&canvas, 0, 0, opaque);
  EXPECT_EQ(Px(target, 0, 0), clBlue);
  EXPECT_EQ(Px(target, 1, 0), clRed);
}

// Counts its own paints and the copies of its backing image to the screen.
class Board : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  int paints = 0, paintEvents = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas()->Brush.Color = clBlue;
    Canvas()->FillRect({0, 0, Width(), Height()});
  }
  void paintEvent(QPaintEvent* event) override {
    ++paintEvents;
    TGraphicControl::paintEvent(event);
  }
};

// A 10 by 10 red square with a transparent top-left pixel, dragged over a
// board that fills its window.
class DragImageTest : public ::testing::Test {
 protected:
  DragImageTest() {
    window.resize(200, 200);
    board.SetBounds(0, 0, 200, 200);
    ShowAndExpose(&window);
    list.SetSize(10, 10);
    TBitmap image(10, 10), mask(10, 10, pf8bit);
    image.Image().fill(Qt::red);
    mask.Image().fill(0);
    mask.SetPixel(0, 0, clWhite);
    index = list.Add(image, &mask);
  }
  ~DragImageTest() override { list.EndDrag(); }

  TColor Screen(int x, int y) { return Px(window.grab().toImage(), x, y); }

  QWidget window;
  Board board{&window};
  TImageList list;
  int index = -1;
};

TEST_F(DragImageTest, ShowsMovesHidesAndEndsOverTheWindow) {
  ASSERT_TRUE(list.BeginDrag(index, 2, 3));
  EXPECT_TRUE(TImageList::GetDragging());
  ASSERT_TRUE(list.DragEnter(&window, 50, 60));
  EXPECT_EQ(Screen(48, 57), clBlue);  // the transparent corner
  EXPECT_EQ(Screen(49, 57), clRed);
  EXPECT_EQ(Screen(57, 66), clRed);
  EXPECT_EQ(Screen(58, 66), clBlue);

  list.DragMove(100, 120);
  EXPECT_EQ(Screen(49, 57), clBlue);
  EXPECT_EQ(Screen(99, 117), clRed);

  list.DragHide();
  EXPECT_EQ(Screen(99, 117), clBlue);
  list.DragShow();
  EXPECT_EQ(Screen(99, 117), clRed);

  list.EndDrag();
  EXPECT_FALSE(TImageList::GetDragging());
  EXPECT_EQ(Screen(99, 117), clBlue);
}

TEST_F(DragImageTest, MovingIsOnScreenAtOnceWithoutPaintingTheBoard) {
  list.BeginDrag(index, 0, 0);
  list.DragEnter(&window, 10, 10);
  const int paints = board.paints, copies = board.paintEvents;
  list.DragMove(30, 30);
  EXPECT_GT(board.paintEvents, copies);  // synchronously, no event loop ran
  EXPECT_EQ(board.paints, paints);
}

TEST_F(DragImageTest, TheImageLetsTheMouseThrough) {
  list.BeginDrag(index, 0, 0);
  list.DragEnter(&window, 50, 50);
  EXPECT_EQ(window.childAt(55, 55), &board);
}

TEST_F(DragImageTest, LeavingTheWindowHidesTheImageButKeepsTheDrag) {
  list.BeginDrag(index, 0, 0);
  list.DragEnter(&window, 50, 50);
  list.DragLeave(&window);
  EXPECT_EQ(Screen(55, 55), clBlue);
  EXPECT_TRUE(TImageList::GetDragging());
  list.DragEnter(&window, 50, 50);
  EXPECT_EQ(Screen(55, 55), clRed);
}

TEST_F(DragImageTest, AnInvalidIndexStartsNoDrag) {
  EXPECT_FALSE(list.BeginDrag(5, 0, 0));
  EXPECT_FALSE(TImageList::GetDragging());
  EXPECT_FALSE(list.DragEnter(&window, 50, 50));
}

}  // namespace
