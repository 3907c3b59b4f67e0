// The board's view, piece images, mouse input and animation are not built
// yet: these members do nothing so far, and the visual setters only store.

#include "board/ChessBrd.h"

// The stored flag is not read anywhere in this file: every drawing method here is empty.
void TChessBrd::SetBoardLines(bool value) { FBoardLines = value; }
void TChessBrd::SetBorderBitmap(const TBitmap* value) { FBorderBitmap.Assign(value); }
void TChessBrd::SetBorderColor(TColor value) { FBorderColor = value; }
// A null font is ignored and the stored font stays as it was.
void TChessBrd::SetCoordFont(const TFont* value) {
  if (value) FCoordFont.Assign(*value);
}
void TChessBrd::SetCustomPieceSet(const TBitmap* value) { FCustomPieceSet.Assign(value); }
void TChessBrd::SetDisplayCoords(CoordSet value) { FDisplayCoords = value; }
// A null pen is ignored, as with the coordinate font.
void TChessBrd::SetLineStyle(const TPen* value) {
  if (value) FLineStyle.Assign(*value);
}
void TChessBrd::SetSizeOfBorder(int value) { FSizeOfBorder = value; }
void TChessBrd::SetSizeOfSquare(int value) { FSizeOfSquare = value; }
void TChessBrd::SetSquareColorDark(TColor value) { FSquareColorDark = value; }
void TChessBrd::SetSquareColorLight(TColor value) { FSquareColorLight = value; }
void TChessBrd::SetSquareDark(const TBitmap* value) { FSquareDark.Assign(value); }
void TChessBrd::SetSquareLight(const TBitmap* value) { FSquareLight.Assign(value); }
void TChessBrd::SetWhiteOnTop(bool value) { FWhiteOnTop = value; }

void TChessBrd::Paint() {}
void TChessBrd::DrawBorder() {}
void TChessBrd::DrawAllSquares() {}
void TChessBrd::DrawAllPieces() {}
void TChessBrd::DrawSquare(Square) {}
void TChessBrd::DrawPiece(Square, char) {}
void TChessBrd::DrawBoardLines() {}
void TChessBrd::RedrawChangedSquares(const std::string&) {}
// Every point maps to None, so a caller never gets a board square from a position.
Square TChessBrd::SquareAtPoint(int, int) const { return None; }
// Every square gets a default-constructed point.
TPoint TChessBrd::SquareOrigin(Square) const { return {}; }
// Every square counts as dark.
bool TChessBrd::IsLightSquare(Square) const { return false; }
// Refuses every bitmap.
bool TChessBrd::IsUsableBitmap(const TBitmap*) { return false; }

// Refuses every bitmap, whatever its layout.
bool TChessBrd::IsValidPieceSet(const TBitmap*) { return false; }
void TChessBrd::BuildPieceImages() {}
// -1 for every piece letter, so no piece has an image index.
int TChessBrd::PieceImageIndex(char) const { return -1; }
void TChessBrd::LoadDefaultPieceSet() {}

void TChessBrd::AnimateMove(Square, Square, int) {}
void TChessBrd::GlideHorizontal(int, int, int, int) {}
void TChessBrd::GlideVertical(int, int, int, int) {}
void TChessBrd::GlideStraight(int, int, int, int, int) {}

// Each mouse and drag handler passes straight to TGraphicControl, so the base class's own handling
// of the event still runs.
void TChessBrd::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
}
void TChessBrd::MouseMove(TShiftState shift, int x, int y) { TGraphicControl::MouseMove(shift, x, y); }
void TChessBrd::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
}
void TChessBrd::Click() { TGraphicControl::Click(); }
void TChessBrd::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // accept leaves with whatever value the base handler gives it; this class sets nothing.
  TGraphicControl::DragOver(source, x, y, state, accept);
}
void TChessBrd::DragDrop(TObject* source, int x, int y) { TGraphicControl::DragDrop(source, x, y); }
void TChessBrd::DragCanceled() { TGraphicControl::DragCanceled(); }
