/*
 * Tests TCanvas drawing on a 40×40 white QImage, along with TFont sizing and TBitmap formats,
 * copying, resizing and loading. The fixture collects every rectangle the canvas reports through
 * OnChanged and reads pixels back as TColor. Ink gives the bounding box of all non-white pixels,
 * and CountOf counts the pixels of one colour. The clip tests combine IntersectClipRect,
 * ExcludeClipRect, SaveClip, RestoreClip and ResetClip, and fill the whole image to see exactly
 * what each clip lets through. TRect right and bottom are exclusive, as the counts show: {3,4,9,7}
 * covers 6×3 pixels.
 */
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);

class CanvasTest : public ::testing::Test {
 protected:
  // The canvas gets the image's address, so image must stay declared before canvas for it to exist
  // when the canvas is built.
  CanvasTest() : image(40, 40, QImage::Format_ARGB32_Premultiplied), canvas(&image) {
    image.fill(Qt::white);
    canvas.OnChanged = [this](const TRect& rect) { changed.push_back(rect); };
  }

  TColor Px(int x, int y) const {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  // Scans all 1600 pixels; used where a count, not a position, proves the result.
  int CountOf(TColor color) const {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += Px(x, y) == color;
    return count;
  }

  // The smallest rectangle holding every pixel that is not white.
  std::optional<QRect> Ink() const {
    // A default QRect is null and uniting with a null rect yields the other one, so the box starts
    // at the first inked pixel.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (Px(x, y) != clWhite) ink |= QRect(x, y, 1, 1);
    // nullopt marks an untouched image, which a one-pixel box could not express.
    return ink.isNull() ? std::nullopt : std::optional(ink);
  }

  // Covers the whole image by default so the clip alone decides what turns coloured.
  void Fill(TColor color, const TRect& rect = {0, 0, 40, 40}) {
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
  }

  QImage image;
  TCanvas canvas;
  std::vector<TRect> changed;
};

struct LineCase {
  TPoint from, to;
};

class CanvasLineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// A thin pen covers one pixel per step of the longer axis, starting on the
// first point and stopping just short of the last.
TEST_P(CanvasLineTest, ThinLineCoversItsPixelsButNotTheEndPoint) {
  // Going left or up, the missing end pixel shifts the box edge by one: {10,5} to {2,5} inks x 10
  // down to 3, eight pixels, and the left edge is 2 + 1 = 3.
  const auto [from, to] = GetParam();
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);

  EXPECT_EQ(Px(from.X, from.Y), clBlack);
  EXPECT_EQ(Px(to.X, to.Y), clWhite);
  EXPECT_EQ(CountOf(clBlack), std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
  const QRect ink = *Ink();
  EXPECT_EQ(ink.left(), std::min(from.X, to.X + (to.X < from.X)));
  EXPECT_EQ(ink.top(), std::min(from.Y, to.Y + (to.Y < from.Y)));
}

// Horizontal and vertical lines in both directions, a 45° diagonal, and a shallow line with dx -15
// and dy 6 that must ink 15 pixels.
INSTANTIATE_TEST_SUITE_P(Lines, CanvasLineTest,
                         ::testing::Values(LineCase{{2, 5}, {10, 5}}, LineCase{{10, 5}, {2, 5}},
                                           LineCase{{7, 1}, {7, 30}}, LineCase{{7, 30}, {7, 1}},
                                           LineCase{{0, 0}, {6, 6}}, LineCase{{20, 3}, {5, 9}}));

// Row 12 is inked from x 3 to 29 and column 17 from y 2 to 24; the white diagonal neighbours show
// each line is one pixel wide.
TEST_F(CanvasTest, HorizontalAndVerticalLinesLieOnTheGivenRowAndColumn) {
  canvas.MoveTo(3, 12);
  canvas.LineTo(30, 12);
  canvas.MoveTo(17, 2);
  canvas.LineTo(17, 25);
  EXPECT_EQ(*Ink(), QRect(QPoint(3, 2), QPoint(29, 24)));
  for (int x = 3; x < 30; ++x) EXPECT_EQ(Px(x, 12), clBlack) << x;
  for (int y = 2; y < 25; ++y) EXPECT_EQ(Px(17, y), clBlack) << y;
  EXPECT_EQ(Px(16, 11), clWhite);
  EXPECT_EQ(Px(18, 13), clWhite);
}

TEST_F(CanvasTest, ClearPenDrawsNothing) {
  canvas.Pen.Style = psClear;
  canvas.MoveTo(0, 0);
  canvas.LineTo(30, 30);
  EXPECT_EQ(Ink(), std::nullopt);
  // A clear pen reports no change either.
  EXPECT_TRUE(changed.empty());
}

// The outline lies on x 2 and 7 and y 2 and 5, inside the exclusive bounds {2,2,8,6}; the brush
// fills the interior.
TEST_F(CanvasTest, RectangleOutlinesInsideItsBoundsAndFillsWithTheBrush) {
  canvas.Brush.Color = clRed;
  canvas.Rectangle({2, 2, 8, 6});
  EXPECT_EQ(*Ink(), QRect(QPoint(2, 2), QPoint(7, 5)));
  for (TPoint p : {TPoint{2, 2}, TPoint{7, 2}, TPoint{7, 5}, TPoint{2, 5}, TPoint{4, 2}, TPoint{7, 4}})
    EXPECT_EQ(Px(p.X, p.Y), clBlack) << p.X << "," << p.Y;
  EXPECT_EQ(Px(3, 3), clRed);
  EXPECT_EQ(Px(6, 4), clRed);
}

TEST_F(CanvasTest, FillRectCoversExactlyItsRectangle) {
  Fill(clBlue, {3, 4, 9, 7});
  EXPECT_EQ(*Ink(), QRect(QPoint(3, 4), QPoint(8, 6)));
  EXPECT_EQ(CountOf(clBlue), 6 * 3);
  ASSERT_EQ(changed.size(), 1u);
  // One change report, equal to the filled rectangle.
  EXPECT_EQ(changed[0], (TRect{3, 4, 9, 7}));
}

TEST_F(CanvasTest, ClearBrushFillsNothing) {
  canvas.Brush.Style = bsClear;
  canvas.FillRect({0, 0, 40, 40});
  EXPECT_EQ(Ink(), std::nullopt);
}

// Excluding 5..9 from the 20×20 clip leaves 400 - 25 red pixels; RestoreClip goes back to the
// 20×20 clip saved before the exclusion, and ResetClip removes all clipping.
TEST_F(CanvasTest, ClipRegionStack) {
  canvas.IntersectClipRect({0, 0, 20, 20});
  canvas.SaveClip();
  canvas.ExcludeClipRect({5, 5, 10, 10});
  Fill(clRed);
  EXPECT_EQ(Px(2, 2), clRed);
  EXPECT_EQ(Px(19, 19), clRed);
  EXPECT_EQ(Px(5, 5), clWhite);
  EXPECT_EQ(Px(9, 9), clWhite);
  EXPECT_EQ(Px(20, 20), clWhite);
  EXPECT_EQ(CountOf(clRed), 20 * 20 - 5 * 5);

  canvas.RestoreClip();
  Fill(clBlue);
  EXPECT_EQ(Px(7, 7), clBlue);
  EXPECT_EQ(Px(20, 7), clWhite);

  canvas.ResetClip();
  Fill(clLime);
  EXPECT_EQ(CountOf(clLime), 40 * 40);
}

// 10..30 cut by 0..15 leaves 10..15, so 5×5; each RestoreClip then undoes one SaveClip, back to
// 20×20 and then to the unclipped 40×40.
TEST_F(CanvasTest, NestedSavesRestoreInReverseOrder) {
  canvas.SaveClip();
  canvas.IntersectClipRect({10, 10, 30, 30});
  canvas.SaveClip();
  canvas.IntersectClipRect({0, 0, 15, 15});
  Fill(clRed);
  EXPECT_EQ(CountOf(clRed), 5 * 5);
  canvas.RestoreClip();
  Fill(clBlue);
  EXPECT_EQ(CountOf(clBlue), 20 * 20);
  canvas.RestoreClip();
  Fill(clLime);
  EXPECT_EQ(CountOf(clLime), 40 * 40);
}

// With no clip set, the exclusion starts from the whole canvas: 1600 - 400 pixels.
TEST_F(CanvasTest, ExcludingWithoutAClipLeavesEverythingElsePaintable) {
  canvas.ExcludeClipRect({10, 10, 30, 30});
  Fill(clRed);
  EXPECT_EQ(CountOf(clRed), 40 * 40 - 20 * 20);
}

// The first fill is reported cut to {10,10,15,15}, the second lies wholly outside the clip and is
// not reported, and the line is reported as a band clipped to x 10..20 that contains row 12.
TEST_F(CanvasTest, ChangesAreReportedClippedAndOnlyWhenSomethingIsPaintable) {
  canvas.IntersectClipRect({10, 10, 20, 20});
  Fill(clRed, {0, 0, 15, 15});
  Fill(clRed, {25, 25, 30, 30});
  canvas.MoveTo(0, 12);
  canvas.LineTo(40, 12);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], (TRect{10, 10, 15, 15}));
  EXPECT_LE(changed[1].Top, 12);
  EXPECT_GT(changed[1].Bottom, 12);
  EXPECT_EQ(changed[1].Left, 10);
  EXPECT_EQ(changed[1].Right, 20);
}

TEST_F(CanvasTest, LinesAreClipped) {
  canvas.IntersectClipRect({10, 0, 20, 40});
  canvas.MoveTo(0, 5);
  canvas.LineTo(40, 5);
  // The clip {10,0,20,40} keeps x 10 to 19 of row 5.
  EXPECT_EQ(*Ink(), QRect(QPoint(10, 5), QPoint(19, 5)));
}

// The 3×2 bitmap lands at 5,6, so its pixel (2,1) would fall at (7,7), beyond the clip's exclusive
// right edge 7.
TEST_F(CanvasTest, DrawPutsTheBitmapAtItsTopLeftThroughTheClip) {
  TBitmap bitmap(3, 2);
  bitmap.SetPixel(0, 0, clRed);
  bitmap.SetPixel(2, 1, clBlue);
  canvas.IntersectClipRect({0, 0, 7, 40});
  canvas.Draw(5, 6, bitmap);
  EXPECT_EQ(Px(5, 6), clRed);
  EXPECT_EQ(Px(6, 7), clWhite);
  EXPECT_EQ(Px(7, 7), clWhite);  // the bitmap's blue pixel lies beyond the clip
  EXPECT_EQ(CountOf(clRed), 1);
  EXPECT_EQ(CountOf(clBlue), 0);
}

TEST_F(CanvasTest, CopyRectCopiesPartOfABitmap) {
  TBitmap bitmap(10, 10);
  bitmap.SetPixel(4, 5, clRed);
  // Source {3,4,6,7} maps onto destination {20,20,23,23}, so source pixel (4,5), one in and one
  // down, lands on (21,21).
  canvas.CopyRect({20, 20, 23, 23}, bitmap, {3, 4, 6, 7});
  EXPECT_EQ(Px(21, 21), clRed);
  EXPECT_EQ(CountOf(clRed), 1);
}

// Text is placed by its cell's top-left corner: moving the point moves the
// ink by the same amount, and the ink stays inside the cell.
TEST_F(CanvasTest, TextLandsWithItsCellAtTheGivenPoint) {
  // A clear brush leaves only the glyphs' ink, without a cell background, for Ink to measure.
  canvas.Brush.Style = bsClear;
  canvas.Font.Size = 10;
  canvas.TextOut(0, 0, "Wg8");
  const QRect atOrigin = *Ink();
  // The image is whitened again so the second Ink sees only the second string.
  image.fill(Qt::white);
  canvas.TextOut(9, 13, "Wg8");
  const QRect ink = *Ink();
  EXPECT_EQ(ink, atOrigin.translated(9, 13));
  EXPECT_TRUE(QRect(9, 13, canvas.TextWidth("Wg8"), canvas.TextHeight("Wg8")).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_LE(ink.top(), 13 + canvas.TextHeight("Wg8") / 3);
}

// A solid brush fills the whole w×h cell from 5,6: both top corners turn yellow, and the pixels
// just left, below and right stay white.
TEST_F(CanvasTest, SolidBrushFillsTheTextCell) {
  canvas.Brush.Color = clYellow;
  canvas.TextOut(5, 6, ".");
  const int w = canvas.TextWidth("."), h = canvas.TextHeight(".");
  EXPECT_EQ(Px(5, 6), clYellow);
  EXPECT_EQ(Px(5 + w - 1, 6), clYellow);
  EXPECT_EQ(Px(4, 6), clWhite);
  EXPECT_EQ(Px(5, 6 + h), clWhite);
  EXPECT_EQ(Px(5 + w, 6), clWhite);
}

// Height is the point size scaled by 96/72 and rounded: 10 gives 13.33, so 13, and 8 gives 10.67,
// so 11; SetHeight maps each height back to its size.
TEST(FontTest, HeightInPixelsAtNinetySixDpi) {
  struct Case {
    int size, height;
  };
  for (auto [size, height] : {Case{7, 9}, Case{8, 11}, Case{10, 13}, Case{12, 16}}) {
    TFont font;
    font.Size = size;
    EXPECT_EQ(font.Height(), height) << size;
    font.SetHeight(height);
    EXPECT_EQ(font.Size, size) << height;
  }
}

// Qt formats without alpha count as 24-bit, ARGB32 as 32-bit; a bitmap made with a format reports
// that format back.
TEST(BitmapTest, PixelFormatFollowsTheImage) {
  EXPECT_EQ(TBitmap(QImage(4, 4, QImage::Format_Indexed8)).PixelFormat(), pf8bit);
  EXPECT_EQ(TBitmap(QImage(4, 4, QImage::Format_RGB888)).PixelFormat(), pf24bit);
  EXPECT_EQ(TBitmap(QImage(4, 4, QImage::Format_RGB32)).PixelFormat(), pf24bit);
  EXPECT_EQ(TBitmap(QImage(4, 4, QImage::Format_ARGB32)).PixelFormat(), pf32bit);
  for (TPixelFormat format : {pf8bit, pf24bit, pf32bit})
    EXPECT_EQ(TBitmap(2, 2, format).PixelFormat(), format);
}

// A later change to the copy leaves the original white; Assign(nullptr) empties the bitmap.
TEST(BitmapTest, AssignCopiesContentsNotTheObject) {
  TBitmap original(2, 2);
  TBitmap copy;
  copy.Assign(&original);
  copy.SetPixel(0, 0, clRed);
  EXPECT_EQ(original.Pixel(0, 0), clWhite);
  EXPECT_EQ(copy.Pixel(0, 0), clRed);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
}

TEST(BitmapTest, SetSizeKeepsTheTopLeftContents) {
  TBitmap bitmap(2, 2);
  bitmap.SetPixel(1, 1, clRed);
  bitmap.SetSize(5, 3);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.Pixel(1, 1), clRed);
}

// Each failed load returns false and keeps the 3×3 size.
TEST(BitmapTest, MissingResourceOrFileLeavesTheBitmapAsItWas) {
  TBitmap bitmap(3, 3);
  EXPECT_FALSE(bitmap.LoadFromResourceName("NO_SUCH_BITMAP"));
  EXPECT_FALSE(bitmap.LoadFromFile("/nonexistent/picture.bmp"));
  EXPECT_EQ(bitmap.Width(), 3);
}

// Qt writes an 8-bit BMP with a two-entry colour table; loading keeps pf8bit and maps indices 0
// and 1 through that palette.
TEST(BitmapTest, EightBitFileLoadsWithItsPalette) {
  QImage indexed(4, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(160, 96, 64), qRgb(255, 255, 255)});
  indexed.fill(0);
  indexed.setPixel(3, 1, 1);
  const QTemporaryDir dir;
  const QString path = dir.filePath("indexed.bmp");
  ASSERT_TRUE(indexed.save(path, "BMP"));
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(path.toStdString()));
  EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
  EXPECT_EQ(bitmap.Pixel(0, 0), RGB(160, 96, 64));
  EXPECT_EQ(bitmap.Pixel(3, 1), clWhite);
}

}  // namespace
