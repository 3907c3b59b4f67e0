#pragma once

#include "platform/Types.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <string>
#include <vector>

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };
enum TFontPitch : std::uint8_t { fpDefault, fpFixed, fpVariable };
enum TPixelFormat : std::uint8_t { pf8bit, pf24bit, pf32bit };

class TPen {
 public:
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;
  void Assign(const TPen& other) { *this = other; }
};

class TBrush {
 public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TFont {
 public:
  TColor Color = clBlack;
  std::string Name = "Arial";
  int Size = 8;  // points
  TFontPitch Pitch = fpDefault;
  void Assign(const TFont& other) { *this = other; }
  // Character height in pixels at 96 dpi; setting it sets Size.
  int Height() const;
  void SetHeight(int pixels);
};

// A picture held in memory. Empty until given contents.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TPixelFormat format = pf24bit);
  explicit TBitmap(QImage image) : FImage(std::move(image)) {}

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  bool Empty() const { return FImage.isNull() || Width() == 0 || Height() == 0; }
  TPixelFormat PixelFormat() const;
  void Assign(const TBitmap* other);  // nullptr empties
  void SetSize(int width, int height);
  // Loads a bitmap embedded in the program by name: the Qt resource
  // ":/bitmaps/<name>.bmp". False, leaving the bitmap as it was, if absent.
  bool LoadFromResourceName(const std::string& name);
  bool LoadFromFile(const std::string& path);
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  const QImage& Image() const { return FImage; }
  QImage& Image() { return FImage; }

 private:
  QImage FImage;
};

// Draws into an image in its owner's coordinates. Clipping is a region kept on
// a stack: SaveClip pushes the current one, RestoreClip pops it. Every drawing
// call reports the rectangle it touched to its owner, which shows it on screen.
class QPainter;

class TCanvas {
 public:
  explicit TCanvas(QImage* target = nullptr);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void FillRect(const TRect& rect);
  void Rectangle(const TRect& rect);  // pen outline, brush fill
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the end point is not drawn
  void Polyline(const std::vector<TPoint>& points);
  void Draw(int x, int y, const TBitmap& bitmap);  // replaces what lies beneath
  // Draws a picture with its alpha channel over the canvas.
  void DrawPicture(int x, int y, const QImage& picture);
  void CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect);
  void TextOut(int x, int y, const std::string& text);  // top-left at (x, y)
  int TextHeight(const std::string& text) const;
  int TextWidth(const std::string& text) const;

  void SaveClip();
  void RestoreClip();
  void IntersectClipRect(const TRect& rect);
  void ExcludeClipRect(const TRect& rect);
  // Everything paintable: no clipping.
  void ResetClip();

  QImage* Target() const { return FTarget; }
  void SetTarget(QImage* target);
  // Called with every rectangle a drawing step touched.
  std::function<void(const TRect&)> OnChanged;

 private:
  // Runs draw on a painter clipped to the current region, then reports the
  // part of bounds that the clip and the target let through.
  void Render(const QRect& bounds, const std::function<void(QPainter&)>& draw);
  // Pen strokes along the points; a thin pen leaves out the last point.
  void StrokePolyline(QPainter& painter, const std::vector<TPoint>& points) const;

  QRegion FClip;
  std::vector<QRegion> FClipStack;
  QImage* FTarget;
  TPoint FPenPos;
};
