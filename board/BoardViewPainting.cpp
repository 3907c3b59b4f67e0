// The view's painting: the border with its labels and frames, the squares
// with their grid lines, the pieces, and the squares a move changes. Every
// step draws at once and confines its fills by clipping, saving and restoring
// the canvas's clipping state around itself.

#include "board/BoardView.h"
#include "platform/GraphicControl.h"

#include <algorithm>
#include <string>

namespace {

// Tiles the bitmap from the control's top-left corner, so that a texture runs
// on across squares. Only the tiles that meet `area` are drawn: the others
// would fall outside the clipping anyway.
void TileBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& area) {
  const int w = bitmap.Width(), h = bitmap.Height();
  for (int y = std::max(0, area.Top) / h * h; y < area.Bottom; y += h)
    for (int x = std::max(0, area.Left) / w * w; x < area.Right; x += w) canvas.Draw(x, y, bitmap);
}

// The bitmap tiled when usable, else a plain fill with the colour.
void FillArea(TCanvas& canvas, const TBitmap& bitmap, TColor color, const TRect& area) {
  if (TBoardView::IsUsableBitmap(&bitmap)) {
    TileBitmap(canvas, bitmap, area);
    return;
  }
  canvas.Brush.Color = color;
  canvas.Pen.Color = color;
  canvas.FillRect(area);
}

}  // namespace

void TBoardView::Paint() {
  // Nothing is painted while the stored properties arrive, nor while hidden:
  // showing the board paints it.
  if (FControl.Loading() || !FControl.isVisible()) return;
  Fire(FEvents.OnPaint, &FControl);
  const bool first = !FPainted;
  // A piece set stored without its setter takes effect here.
  if (first) BuildPieceImages();
  ApplySizeRule();
  DrawBorder();
  DrawAllSquares();
  DrawAllPieces();
  if (!first) return;
  FPainted = true;
  FGame.StartPlay();
}

// The side comes from the mean of width and height: a whole number of squares
// plus the border, and never a square smaller than one pixel.
void TBoardView::ApplySizeRule() {
  const int border = FSizeOfBorder;
  FSizeOfSquare = std::max(1, ((FControl.Width() + FControl.Height()) / 2 - 2 * border) / 8);
  const int side = 8 * FSizeOfSquare + 2 * border;
  if (FControl.Width() != side || FControl.Height() != side)
    FControl.SetBounds(FControl.Left(), FControl.Top(), side, side);
}

void TBoardView::DrawBorder() {
  TCanvas& canvas = *FControl.Canvas();
  const int b = FSizeOfBorder, w = FControl.Width(), h = FControl.Height();
  canvas.SaveClip();
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = FBorderColor;
  canvas.ExcludeClipRect({b, b, w - b, h - b});
  FillArea(canvas, FBorderBitmap, FBorderColor, {0, 0, w, h});
  DrawCoordinates();
  DrawFrames();
  canvas.RestoreClip();
}

// The font's point size serves as a pixel count for centring the labels.
void TBoardView::DrawCoordinates() {
  const int fs = FCoordFont.Size, b = FSizeOfBorder, s = FSizeOfSquare, w = FControl.Width(),
            h = FControl.Height();
  if (FDisplayCoords == 0 || fs > b || fs > s) return;
  TCanvas& canvas = *FControl.Canvas();
  canvas.Font.Assign(FCoordFont);
  canvas.Brush.Style = bsClear;
  const std::string letters = FWhiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
  const int lx = (b - fs) / 2 + 1;
  const int la = (s - fs) / 2;
  const int lh = canvas.TextHeight("0") / 4;
  for (int i = 0; i < 8; ++i) {
    const std::string number = std::to_string(FWhiteOnTop ? i + 1 : 8 - i);
    const std::string letter(1, letters[i]);
    const int along = b + i * s + la;
    if (FDisplayCoords & West) canvas.TextOut(lx, along, number);
    if (FDisplayCoords & East) canvas.TextOut(w - b + lx, along, number);
    if (FDisplayCoords & North) canvas.TextOut(along, lx - lh, letter);
    if (FDisplayCoords & South) canvas.TextOut(along, h - b + lx - lh, letter);
  }
  canvas.Brush.Style = bsSolid;
}

// Both frames stay clipped to the ring: the inner one lies on its innermost
// pixels. The control is square here, so W serves for both extents.
void TBoardView::DrawFrames() {
  TCanvas& canvas = *FControl.Canvas();
  const int b = FSizeOfBorder, w = FControl.Width();
  canvas.Pen.Assign(FLineStyle);
  canvas.Polyline({{0, 0}, {w - 1, 0}, {w - 1, w - 1}, {0, w - 1}, {0, 0}});
  canvas.Polyline({{b - 1, b - 1}, {w - b, b - 1}, {w - b, w - b}, {b - 1, w - b}, {b - 1, b - 1}});
}

void TBoardView::DrawAllSquares() {
  TCanvas& canvas = *FControl.Canvas();
  const int b = FSizeOfBorder, s = FSizeOfSquare;
  const TRect squares{b, b, FControl.Width() - b, FControl.Height() - b};
  canvas.SaveClip();
  canvas.Brush.Style = bsSolid;
  canvas.IntersectClipRect(squares);
  // Dark pass, then light: each clips out the squares of the other colour.
  for (const bool light : {false, true}) {
    canvas.SaveClip();
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (((row + column) % 2 == 0) != light)
          canvas.ExcludeClipRect({b + column * s, b + row * s, b + (column + 1) * s, b + (row + 1) * s});
    if (light) {
      FillArea(canvas, FSquareLight, FSquareColorLight, squares);
    } else {
      FillArea(canvas, FSquareDark, FSquareColorDark, squares);
    }
    canvas.RestoreClip();
  }
  DrawBoardLines();
  canvas.RestoreClip();
}

void TBoardView::DrawAllPieces() {
  for (int s = A8; s <= H1; ++s) {
    const auto square = static_cast<Square>(s);
    if (FGame.PieceOn(square) != ' ') DrawPiece(square, FGame.PieceOn(square));
  }
}

// Unclipped: an image larger than a square overlaps its neighbours.
void TBoardView::DrawPiece(Square s, char letter) {
  if (!chess::OnBoard(s)) return;
  const int offset = (FSizeOfSquare - FPieceSize) / 2;
  const TPoint origin = SquareOrigin(s);
  FPieceImages.Draw(FControl.Canvas(), origin.X + offset, origin.Y + offset, PieceImageIndex(letter));
}

// The empty square with the grid lines that cross it; callers draw the piece.
void TBoardView::DrawSquare(Square s) {
  if (!chess::OnBoard(s)) return;
  TCanvas& canvas = *FControl.Canvas();
  const TPoint origin = SquareOrigin(s);
  const TRect area{origin.X, origin.Y, origin.X + FSizeOfSquare, origin.Y + FSizeOfSquare};
  canvas.SaveClip();
  canvas.Brush.Style = bsSolid;
  canvas.IntersectClipRect(area);
  if (IsLightSquare(s)) {
    FillArea(canvas, FSquareLight, FSquareColorLight, area);
  } else {
    FillArea(canvas, FSquareDark, FSquareColorDark, area);
  }
  DrawBoardLines();
  canvas.RestoreClip();
}

// Each line lies on the first pixel column or row of the squares after it.
// The pen keeps the other attributes the frames took from LineStyle.
void TBoardView::DrawBoardLines() {
  if (!FBoardLines) return;
  TCanvas& canvas = *FControl.Canvas();
  const int b = FSizeOfBorder, s = FSizeOfSquare;
  canvas.Pen.Color = FLineStyle.Color;
  for (int i = 1; i <= 7; ++i) {
    canvas.MoveTo(b + i * s, b);
    canvas.LineTo(b + i * s, FControl.Height() - b);
    canvas.MoveTo(b, b + i * s);
    canvas.LineTo(FControl.Width() - b, b + i * s);
  }
}

void TBoardView::ShowPosition() {
  Paint();
  ShowTypedMove();
  UpdateMarks();
}

void TBoardView::ShowChangedSquares(const std::string& previous) {
  RedrawChangedSquares(previous);
  ShowTypedMove();
  UpdateMarks();
}

// The piece leaves its square; a move the user has just dropped is not
// glided, any other is while AnimateMoves holds.
void TBoardView::ShowMoveStarting(Square from, Square to) {
  DrawSquare(from);
  if (FAnimateMoves && (from != FDragFrom || to != FDragTo)) {
    DrawBoardLines();
    AnimateMove(from, to, FAnimationDelay);
  }
}

void TBoardView::ShowSquare(Square s) {
  RedrawSquare(s);
  DrawBoardLines();
}

void TBoardView::RedrawSquare(Square s) {
  DrawSquare(s);
  DrawPiece(s, FGame.PieceOn(s));
}

// A previous text shorter than 64 letters counts as changed where it ends.
void TBoardView::RedrawChangedSquares(const std::string& previous) {
  for (int s = A8; s <= H1; ++s) {
    const auto square = static_cast<Square>(s);
    const std::size_t at = s - A8;
    if (at < previous.size() && previous[at] == FGame.PieceOn(square)) continue;
    DrawSquare(square);
    if (FGame.PieceOn(square) != ' ') DrawPiece(square, FGame.PieceOn(square));
  }
  DrawBoardLines();
}

void TBoardView::SetBoardLines(bool value) {
  FBoardLines = value;
  Paint();
}

void TBoardView::SetDisplayCoords(CoordSet value) {
  FDisplayCoords = value;
  Paint();
}

void TBoardView::SetWhiteOnTop(bool value) {
  FWhiteOnTop = value;
  Paint();
}

void TBoardView::SetSquareColorLight(TColor value) {
  FSquareColorLight = value;
  Paint();
}

void TBoardView::SetSquareColorDark(TColor value) {
  FSquareColorDark = value;
  Paint();
}

void TBoardView::SetBorderColor(TColor value) {
  FBorderColor = value;
  Paint();
}

void TBoardView::SetCoordFont(const TFont* value) {
  if (value) FCoordFont.Assign(*value);
  Paint();
}

void TBoardView::SetLineStyle(const TPen* value) {
  if (value) FLineStyle.Assign(*value);
  Paint();
}

void TBoardView::SetSquareLight(const TBitmap* value) {
  FSquareLight.Assign(value);
  Paint();
}

void TBoardView::SetSquareDark(const TBitmap* value) {
  FSquareDark.Assign(value);
  Paint();
}

void TBoardView::SetBorderBitmap(const TBitmap* value) {
  FBorderBitmap.Assign(value);
  Paint();
}

// The width changes and the height stays: the repaint's size rule decides.
void TBoardView::SetSizeOfSquare(int value) {
  FSizeOfSquare = value;
  FControl.SetWidth(8 * value + 2 * FSizeOfBorder);
}

void TBoardView::SetSizeOfBorder(int value) {
  FSizeOfBorder = value;
  FControl.SetWidth(8 * FSizeOfSquare + 2 * value);
}

void TBoardView::SetResizeMinSize(int value) { FResizeMinSize = std::min(value, FResizeMaxSize); }

void TBoardView::SetResizeMaxSize(int value) { FResizeMaxSize = std::max(value, FResizeMinSize); }
