// What the board paints where: squares, border, labels, frames, grid lines,
// textures, the size rule and the mapping between squares and pixels.

#include "board/BoardTesting.h"
#include "board/ViewTesting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <set>
#include <utility>

namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kWhite = RGB(255, 255, 255);

// Adds half the square side to the square's origin on both axes; with the default 40-pixel
// squares, A8's origin (24, 24) gives (44, 44).
TPoint Centre(const TChessBrd& board, Square s) {
  const TPoint origin = board.SquareOrigin(s);
  return {origin.X + board.SizeOfSquare() / 2, origin.Y + board.SizeOfSquare() / 2};
}

// The screen squares (column, row) whose pixels are not all one colour.
std::set<std::pair<int, int>> SquaresWithInk(BoardWindow& view) {
  // Each square's pixels are compared against its top-left pixel, so a square counts as inked as
  // soon as one pixel differs. Pairs are screen positions, so the same piece is reported at a
  // different pair when the orientation flips.
  const int b = view.board->SizeOfBorder(), s = view.board->SizeOfSquare();
  std::set<std::pair<int, int>> inked;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column)
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
          if (view.Pixel(b + column * s + x, b + row * s + y) != view.Pixel(b + column * s, b + row * s))
            inked.insert({column, row});
  return inked;
}

// A texture whose every pixel tells where it lies in the bitmap.
TBitmap Texture() {
  // Pixel (x, y) gets RGB(20x, 20y, 77); x and y stop at 9, so each channel stays at most 180, and
  // every pixel's colour is distinct and tells where it lies.
  TBitmap texture(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) texture.SetPixel(x, y, RGB(20 * x, 20 * y, 77));
  return texture;
}

TEST(Painting, SquareColoursAndPiecesFollowTheOrientation) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  board.SetPosition(Placement({{A1, 'K'}}));
  for (const bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        // With white at the bottom, A1 is screen column 0, row 7; with white on top, it is column
        // 7, row 0.
        if (row == (whiteOnTop ? 0 : 7) && column == (whiteOnTop ? 7 : 0)) continue;  // the king
        // Square centres sit at 24 + 40 * index + 20; an even column + row sum is light (clSilver)
        // and an odd one dark (clGray), whichever side is on top.
        const TColor expected = (row + column) % 2 == 0 ? clSilver : clGray;
        EXPECT_EQ(view.Pixel(24 + 40 * column + 20, 24 + 40 * row + 20), expected)
            << column << "," << row << " white on top " << whiteOnTop;
      }
    const std::set<std::pair<int, int>> kingOnly{whiteOnTop ? std::pair{7, 0} : std::pair{0, 7}};
    // The board holds only the king, so any other inked square would mean a stray drawing.
    EXPECT_EQ(SquaresWithInk(view), kingOnly) << "white on top " << whiteOnTop;
  }
}

TEST(Painting, BorderRingTakesItsColourAndTheSquaresDoNot) {
  BoardWindow view;
  view.board->SetBorderColor(RGB(10, 20, 30));
  // The control is 24 + 8 * 40 + 24 = 368 pixels wide; (22, 100) and (100, 346) are just outside
  // the squares, which run from 24 to 343.
  for (const TPoint p : {TPoint{5, 5}, TPoint{363, 180}, TPoint{180, 365}, TPoint{22, 100}, TPoint{100, 346}})
    EXPECT_EQ(view.Pixel(p), RGB(10, 20, 30)) << p.X << "," << p.Y;
  // First and last pixels of the square area, which must keep the square colours.
  for (const TPoint p : {TPoint{24, 100}, TPoint{343, 343}, TPoint{100, 24}})
    EXPECT_NE(view.Pixel(p), RGB(10, 20, 30)) << p.X << "," << p.Y;
}

// With the defaults (border 24, squares 40, size 7) the West label of screen
// row i stands at (9, 40 + 40 i); the labels read 8..1 and A..H, or turned.
TEST(Painting, CoordinateLabelsLandInTheirBoxesInBothOrientations) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  board.SetBorderColor(kWhite);
  TFont font = *board.CoordFont();
  font.Color = clBlack;
  board.SetCoordFont(&font);
  QImage scratch(1, 1, QImage::Format_RGB32);
  TCanvas metrics(&scratch);
  metrics.Font.Assign(font);
  // Text metrics come from a scratch canvas with the same font, so the boxes follow whatever size
  // the platform font renders.
  const int textHeight = metrics.TextHeight("0");
  // The North labels are raised by a quarter of the text height; a 16-pixel text gives y = 5.
  const int northY = 9 - textHeight / 4;

  const auto west = [&](int row) {
    return view.Screen().copy(9, 40 + 40 * row, metrics.TextWidth("8"), textHeight);
  };
  const auto north = [&](int column) {
    return view.Screen().copy(40 + 40 * column, northY, metrics.TextWidth("W"), textHeight);
  };
  board.SetDisplayCoords(West | North);
  // All ink of the West strip lies in the eight label boxes, and each has some.
  for (int y = 1; y < 367; ++y)
    for (int x = 1; x < 23; ++x) {
      // Box i spans y from 40 + 40 i for textHeight pixels; the last starts at 40 + 7 * 40 = 320.
      const bool inBox = x >= 9 && x < 9 + metrics.TextWidth("8") && (y - 40) % 40 < textHeight && y >= 40 &&
                         y < 40 + 7 * 40 + textHeight;
      if (!inBox) {
        ASSERT_EQ(view.Pixel(x, y), kWhite) << x << "," << y;
      }
    }
  for (int row = 0; row < 8; ++row) {
    const QImage box = west(row);
    bool inked = false;
    for (int y = 0; y < box.height(); ++y)
      for (int x = 0; x < box.width(); ++x) inked |= (box.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(inked) << "row " << row;
  }
  // Captured before the flip so the turned board can be checked against the same images.
  const QImage eight = west(0), one = west(7), letterA = north(0), letterH = north(7);
  EXPECT_NE(eight, one);
  EXPECT_NE(letterA, letterH);
  // Turning the board reverses both label orders: the label that stood in the first box must now
  // be in the last.
  board.SetWhiteOnTop(true);
  EXPECT_EQ(west(7), eight);
  EXPECT_EQ(west(0), one);
  EXPECT_EQ(north(7), letterA);
  EXPECT_EQ(north(0), letterH);
  // No East or South labels were asked for.
  for (int y = 1; y < 367; ++y) ASSERT_EQ(view.Pixel(355, y), kWhite) << y;
  for (int x = 1; x < 367; ++x) ASSERT_EQ(view.Pixel(x, 355), kWhite) << x;
}

TEST(Painting, FramesRunOnTheOuterAndInnermostPixelsOfTheRing) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  board.SetBorderColor(kWhite);
  TPen pen;
  pen.Color = kRed;
  board.SetLineStyle(&pen);
  for (int i = 0; i < 368; ++i) {
    EXPECT_EQ(view.Pixel(0, i), kRed);
    EXPECT_EQ(view.Pixel(367, i), kRed);
    EXPECT_EQ(view.Pixel(i, 0), kRed);
    EXPECT_EQ(view.Pixel(i, 367), kRed);
  }
  // 23 and 344 are the ring pixels touching the squares on each side.
  for (int i = 23; i <= 344; ++i) {
    EXPECT_EQ(view.Pixel(23, i), kRed);
    EXPECT_EQ(view.Pixel(344, i), kRed);
    EXPECT_EQ(view.Pixel(i, 23), kRed);
    EXPECT_EQ(view.Pixel(i, 344), kRed);
  }
  EXPECT_EQ(view.Pixel(1, 1), kWhite);
  EXPECT_EQ(view.Pixel(22, 100), kWhite);
  // (24, 100) is screen row 1 on the a-file, which is a7.
  EXPECT_EQ(view.Pixel(24, 100), clGray);  // a8 is light, a7 dark
  EXPECT_EQ(view.Pixel(24, 63), clSilver);
}

TEST(Painting, WithoutBorderNoRingFrameOrLabelShows) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  TPen pen;
  pen.Color = kRed;
  board.SetLineStyle(&pen);
  board.SetDisplayCoords(West | North | East | South);
  board.SetSizeOfBorder(0);
  // 312 with no border divided by 8 gives the 39-pixel squares asserted below.
  board.SetBounds(board.Left(), board.Top(), 312, 312);
  board.Paint();
  ASSERT_EQ(board.SizeOfSquare(), 39);
  for (int i = 0; i < 312; ++i) {
    // Without a ring, column 0 and row 0 belong to the edge squares, so they alternate colour
    // every 39 pixels and no red frame or label covers them.
    const TColor edge = (i / 39) % 2 == 0 ? clSilver : clGray;
    EXPECT_EQ(view.Pixel(0, i), edge) << i;
    EXPECT_EQ(view.Pixel(i, 0), edge) << i;
  }
}

TEST(Painting, GridLinesLieOnTheFirstPixelsOfTheFollowingSquares) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  TPen pen;
  pen.Color = kRed;
  board.SetLineStyle(&pen);
  board.SetBoardLines(true);
  for (int i = 1; i <= 7; ++i) {
    // Line i is drawn on the first pixel of square i; pixel at - 1 is the last pixel of the square
    // before, which stays uncoloured.
    const int at = 24 + 40 * i;
    EXPECT_EQ(view.Pixel(at, 24), kRed) << i;
    EXPECT_EQ(view.Pixel(at, 343), kRed) << i;
    EXPECT_NE(view.Pixel(at - 1, 30), kRed) << i;
    EXPECT_EQ(view.Pixel(24, at), kRed) << i;
    EXPECT_EQ(view.Pixel(343, at), kRed) << i;
    EXPECT_NE(view.Pixel(30, at - 1), kRed) << i;
  }
  // The loop starts at 1, so no line is drawn on the left or top edge of the first squares.
  EXPECT_NE(view.Pixel(24, 30), kRed);
  EXPECT_NE(view.Pixel(30, 24), kRed);
}

// The texture is aligned to the control's corner and runs on across squares.
TEST(Painting, DarkTextureRunsOnFromTheControlsCorner) {
  BoardWindow view;
  // An empty placement leaves no piece covering any square pixel.
  view.board->SetPosition(Placement({}));
  const TBitmap texture = Texture();
  view.board->SetSquareDark(&texture);
  for (int y = 24; y < 344; ++y)
    for (int x = 24; x < 344; ++x) {
      const bool dark = ((x - 24) / 40 + (y - 24) / 40) % 2 == 1;
      // The texture is indexed by control coordinates, not by square-relative ones: pixel (64,
      // 24), the first pixel of dark b8, reads texture (4, 4).
      ASSERT_EQ(view.Pixel(x, y), dark ? texture.Pixel(x % 10, y % 10) : clSilver) << x << "," << y;
    }
}

TEST(Painting, EmptiedBitmapFallsBackToItsColourAtOnce) {
  BoardWindow view;
  view.board->SetPosition(Placement({}));
  const TBitmap texture = Texture();
  const TPoint a8 = Centre(*view.board, A8);
  view.board->SetSquareLight(&texture);
  // A8's centre is (44, 44), so it reads texture pixel (4, 4).
  ASSERT_EQ(view.Pixel(a8), texture.Pixel(a8.X % 10, a8.Y % 10));
  const TBitmap empty;
  view.board->SetSquareLight(&empty);
  // No Paint call runs between setting the empty bitmap and reading the pixel.
  EXPECT_EQ(view.Pixel(a8), clSilver);
}

struct SizeCase {
  int border;
  int width, height;
  // side is the expected width and height after the paint; square is the expected SizeOfSquare.
  int squareSet;  // 0: SizeOfSquare not set
  int side, square;
};

// 400 x 368 averages to 384, and (384 - 2 * 24) / 8 = 42; with a 50-pixel square the side is 24 *
// 2 + 8 * 50 = 448, averaged with 368 to 408, and (408 - 48) / 8 = 45; 30 x 30 leaves no room, so
// squares shrink to 1 and the side becomes 48 + 8 = 56.
TEST(Painting, SizeRuleSquaresTheBoardFromItsMeanSide) {
  const SizeCase cases[] = {
      {24, 368, 368, 0, 368, 40},  {24, 400, 368, 0, 384, 42}, {0, 312, 312, 0, 312, 39},
      {24, 368, 368, 50, 408, 45},  // the setter widens to 448; the paint squares that with 368
      {24, 30, 30, 0, 56, 1},       // smaller than twice the border: one-pixel squares
  };
  for (const SizeCase& c : cases) {
    BoardWindow view;
    TChessBrd& board = *view.board;
    board.SetSizeOfBorder(c.border);
    board.SetBounds(board.Left(), board.Top(), c.width, c.height);
    if (c.squareSet) board.SetSizeOfSquare(c.squareSet);
    board.Paint();
    EXPECT_EQ(board.Width(), c.side) << c.width << "x" << c.height;
    EXPECT_EQ(board.Height(), c.side) << c.width << "x" << c.height;
    EXPECT_EQ(board.SizeOfSquare(), c.square) << c.width << "x" << c.height;
  }
}

TEST(Painting, SquaresAndPixelsMapBothWaysInBothOrientations) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  struct Case {
    bool whiteOnTop;
    TPoint a1, h1, a8;
    Square bottomRight, topLeft;
  };
  const Case cases[] = {
      {false, {24, 304}, {304, 304}, {24, 24}, H1, A8},
      {true, {304, 24}, {24, 24}, {304, 304}, A8, H1},
  };
  for (const Case& c : cases) {
    board.SetWhiteOnTop(c.whiteOnTop);
    EXPECT_EQ(board.SquareOrigin(A1), c.a1);
    EXPECT_EQ(board.SquareOrigin(H1), c.h1);
    EXPECT_EQ(board.SquareOrigin(A8), c.a8);
    EXPECT_EQ(board.SquareAtPoint(343, 343), c.bottomRight);
    EXPECT_EQ(board.SquareAtPoint(24, 24), c.topLeft);
    // Points one pixel outside the square area map to None.
    EXPECT_EQ(board.SquareAtPoint(23, 24), None);
    EXPECT_EQ(board.SquareAtPoint(344, 24), None);
    EXPECT_EQ(board.SquareAtPoint(24, 344), None);
    // The loop runs over the enumerators from A8 to H1; both the origin and the pixel 39 further
    // on each axis must map back to the same square.
    for (int s = A8; s <= H1; ++s) {
      const TPoint origin = board.SquareOrigin(static_cast<Square>(s));
      EXPECT_EQ(board.SquareAtPoint(origin.X, origin.Y), s);
      EXPECT_EQ(board.SquareAtPoint(origin.X + 39, origin.Y + 39), s);
    }
  }
}

// Squares whose letter is unchanged are not touched; a short previous text
// counts as changed beyond its end.
TEST(Painting, RedrawChangedSquaresTouchesOnlyChangedSquares) {
  BoardWindow view;
  TChessBrd& board = *view.board;
  // Snapshot of the fully painted board, taken before any smear.
  const QImage painted = view.Screen().copy();
  const auto smear = [&] {
    // Covering the whole control in magenta makes any square that is redrawn stand out.
    board.Canvas()->Brush.Color = RGB(255, 0, 255);
    board.Canvas()->FillRect({0, 0, 368, 368});
  };
  smear();
  // Passing the current position marks nothing as changed, so every square stays plain magenta,
  // even E2 with its pawn.
  board.RedrawChangedSquares(board.Position());
  EXPECT_EQ(SquaresWithInk(view).size(), 0u);
  EXPECT_EQ(view.Pixel(Centre(board, E2)), RGB(255, 0, 255));

  smear();
  // Only the first ten letters are passed; squares up to index 10 must stay magenta and all later
  // ones must match the snapshot.
  board.RedrawChangedSquares(board.Position().substr(0, 10));
  for (int s = A8; s <= H1; ++s) {
    const TPoint origin = board.SquareOrigin(static_cast<Square>(s));
    const QImage shown = view.Screen().copy(origin.X, origin.Y, 40, 40);
    if (s <= 10) {
      EXPECT_EQ(view.Pixel(origin), RGB(255, 0, 255)) << Name(static_cast<Square>(s));
    } else {
      EXPECT_EQ(shown, painted.copy(origin.X, origin.Y, 40, 40)) << Name(static_cast<Square>(s));
    }
  }
}

// While the stored properties arrive nothing is painted and the engine stays
// at rest; the first paint after them draws the board and starts the engine.
TEST(Painting, FirstPaintAfterLoadingDrawsAndStartsTheEngine) {
  QWidget window;
  // The window is the board's parent, so the board goes when the window does.
  auto* board = new TChessBrd(&window);
  int paints = 0;
  board->OnPaint = [&](TObject*) { ++paints; };
  board->BeginLoading();
  board->SetAnimateMoves(false);
  board->SetComputerPlaysWhite(true);
  window.show();
  QCoreApplication::processEvents();
  board->Paint();
  EXPECT_EQ(paints, 0);
  // An alpha of 0 shows the canvas was never drawn on while loading.
  EXPECT_EQ(qAlpha(board->Canvas()->Target()->pixel(5, 5)), 0);
  board->EndLoading();

  board->Paint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(qAlpha(board->Canvas()->Target()->pixel(5, 5)), 255);
  // The deadline bounds the wait for the computer's white move, so an engine that never moves
  // fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (board->WhiteToMove() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents();
  EXPECT_FALSE(board->WhiteToMove());
}

}  // namespace
