// Piece sets: the built-in resource, which custom sets are taken, how the
// twelve images are cut and drawn through their masks.

#include "board/ViewTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr TColor kRed = RGB(255, 0, 0);

// A 24-bit set whose images are all red and whose masks are all `mask`.
TBitmap PlainSet(int width, int height, TColor mask) {
  TBitmap set(width, height);
  const int cell = height / 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) set.SetPixel(x, y, (y / cell) % 2 == 0 ? kRed : mask);
  return set;
}

TEST(PieceSet, BuiltInSetIsEmbeddedAndUsedByDefault) {
  TBitmap set;
  ASSERT_TRUE(set.LoadFromResourceName("SETKOLDAR40"));
  EXPECT_EQ(set.Width(), 240);
  EXPECT_EQ(set.Height(), 160);
  EXPECT_EQ(set.PixelFormat(), pf8bit);
  EXPECT_TRUE(TChessBrd::IsValidPieceSet(&set));
  TChessBrd board;
  EXPECT_EQ(board.PieceSize(), 40);
}

TEST(PieceSet, AcceptsOnlyOneAndAHalfTimesAsWideAsHigh) {
  struct Case {
    int width, height;
    bool valid;
  };
  const Case cases[] = {{240, 160, true},  {228, 152, true},  {300, 200, true},
                        {241, 161, false}, {240, 150, false}, {160, 240, false}};
  for (const Case& c : cases) {
    const TBitmap set(c.width, c.height);
    EXPECT_EQ(TChessBrd::IsValidPieceSet(&set), c.valid) << c.width << "x" << c.height;
  }
  const TBitmap empty;
  EXPECT_FALSE(TChessBrd::IsValidPieceSet(&empty));
  EXPECT_FALSE(TChessBrd::IsValidPieceSet(nullptr));
}

// The cell is a quarter of the height; a refused set changes nothing, and
// none brings back the built-in set.
TEST(PieceSet, SetterTakesValidSetsKeepsTheCurrentOneOtherwise) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  const TBitmap window = PlainSet(228, 152, clBlack);
  board.SetCustomPieceSet(&window);
  EXPECT_EQ(board.PieceSize(), 38);
  const QImage shown = view.Screen().copy();

  const TBitmap refused = PlainSet(240, 150, clBlack);
  board.SetCustomPieceSet(&refused);
  EXPECT_EQ(board.PieceSize(), 38);
  EXPECT_EQ(board.CustomPieceSet()->Width(), 228);
  board.Paint();
  EXPECT_EQ(view.Screen(), shown);

  const TBitmap large = PlainSet(300, 200, clBlack);
  board.SetCustomPieceSet(&large);
  EXPECT_EQ(board.PieceSize(), 50);

  board.SetCustomPieceSet(nullptr);
  EXPECT_EQ(board.PieceSize(), 40);
  EXPECT_NE(view.Pixel(board.SquareOrigin(E1).X + 20, board.SquareOrigin(E1).Y + 30), kRed);
}

// White pawn to king, then black pawn to king.
TEST(PieceSet, ImagesAreIndexedInLetterOrder) {
  TChessBrd board;
  const std::string letters = "PNBRQKpnbrqk";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(board.PieceImageIndex(letters[i]), i) << letters[i];
  EXPECT_EQ(board.PieceImageIndex('x'), -1);
  EXPECT_EQ(board.PieceImageIndex(' '), -1);
  EXPECT_EQ(board.PieceImageIndex('\0'), -1);
}

// Each image comes from its own cell: a set whose cells carry distinct
// colours shows each piece in the colour of its cell.
TEST(PieceSet, EachLetterShowsItsOwnCell) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  TBitmap set(240, 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 240; ++x)
      set.SetPixel(x, y, (y / 40) % 2 == 1 ? clBlack : RGB(10 * (x / 40) + 1, 100 + y / 80, 200));
  board.SetCustomPieceSet(&set);
  const std::string letters = "PNBRQKpnbrqk";
  for (int i = 0; i < 12; ++i) {
    board.SetPosition(Placement({{D4, letters[i]}}));
    const TPoint d4 = board.SquareOrigin(D4);
    EXPECT_EQ(view.Pixel(d4.X + 20, d4.Y + 20), RGB(10 * (i % 6) + 1, 100 + i / 6, 200)) << letters[i];
  }
}

// Only pure white in a mask is transparent.
TEST(PieceSet, MaskPixel254IsOpaqueAnd255Transparent) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  TBitmap set = PlainSet(240, 160, RGB(255, 255, 255));
  set.SetPixel(5, 45, RGB(254, 254, 254));  // the white pawn's mask
  board.SetCustomPieceSet(&set);
  board.SetPosition(Placement({{E4, 'P'}}));
  const TPoint e4 = board.SquareOrigin(E4);
  EXPECT_EQ(view.Pixel(e4.X + 5, e4.Y + 5), kRed);
  EXPECT_EQ(view.Pixel(e4.X + 6, e4.Y + 5), clSilver);
  EXPECT_EQ(view.Pixel(e4.X + 5, e4.Y + 6), clSilver);
}

// 40-pixel cells on 39-pixel squares: drawn from the square's corner (the
// centring offset truncates to 0) and one pixel into the next squares.
TEST(PieceSet, OversizedImagesOverlapTheirNeighbours) {
  BoardWindow view(360);
  TChessBrd& board = *view.board;
  ASSERT_EQ(board.SizeOfSquare(), 39);
  const TBitmap set = PlainSet(240, 160, clBlack);
  board.SetCustomPieceSet(&set);
  board.SetPosition(Placement({{E4, 'P'}}));
  const TPoint e4 = board.SquareOrigin(E4);
  EXPECT_EQ(view.Pixel(e4.X, e4.Y), kRed);
  EXPECT_EQ(view.Pixel(e4.X + 39, e4.Y + 39), kRed);
  EXPECT_NE(view.Pixel(e4.X - 1, e4.Y - 1), kRed);
  EXPECT_NE(view.Pixel(e4.X + 40, e4.Y + 20), kRed);
  EXPECT_NE(view.Pixel(e4.X + 20, e4.Y + 40), kRed);
}

}  // namespace
