#include "platform/Graphics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Clipping with no limit: every pixel a target can have.
const QRect kEverything(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

TColor ToTColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

TRect ToTRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name));
  result.setPixelSize(std::max(1, font.Height()));
  if (font.Pitch == fpFixed) {
    result.setFixedPitch(true);
    result.setStyleHint(QFont::Monospace);
  }
  return result;
}

// On and off runs, in pixels, of the styled thin pens.
// The pixels from a up to, but not including, b on a horizontal or vertical line.
QRect StraightSpan(const TPoint& a, const TPoint& b) {
  if (a.Y == b.Y) return b.X >= a.X ? QRect(a.X, a.Y, b.X - a.X, 1) : QRect(b.X + 1, a.Y, a.X - b.X, 1);
  return b.Y >= a.Y ? QRect(a.X, a.Y, 1, b.Y - a.Y) : QRect(a.X, b.Y + 1, 1, a.Y - b.Y);
}

std::vector<int> DashPattern(TPenStyle style) {
  switch (style) {
    case psDash:
      return {18, 6};
    case psDot:
      return {3, 3};
    case psDashDot:
      return {9, 6, 3, 6};
    case psDashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

// The pixels of a thin line from `from` up to, not including, `to`; the dash
// pattern runs on from `phase` across consecutive segments.
void ThinLinePixels(TPoint from, TPoint to, const std::vector<int>& dashes, int& phase,
                    std::vector<QPoint>& pixels) {
  const int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
  const int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
  int period = 0;
  for (int run : dashes) period += run;
  int error = dx + dy;
  for (TPoint p = from; !(p == to);) {
    bool on = true;
    if (period > 0) {
      int at = phase++ % period;
      for (std::size_t i = 0; i < dashes.size(); ++i) {
        if (at < dashes[i]) {
          on = i % 2 == 0;
          break;
        }
        at -= dashes[i];
      }
    }
    if (on) pixels.emplace_back(p.X, p.Y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.X += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.Y += sy;
    }
  }
}

QRect PointsBounds(const std::vector<TPoint>& points, int margin) {
  QRect bounds;
  for (const TPoint& p : points) bounds |= QRect(p.X, p.Y, 1, 1);
  return bounds.adjusted(-margin, -margin, margin, margin);
}

}  // namespace

// At 96 pixels per inch, rounded like the classic MulDiv.
int TFont::Height() const { return (Size * 96 + 36) / 72; }

void TFont::SetHeight(int pixels) { Size = (std::abs(pixels) * 72 + 48) / 96; }

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  switch (format) {
    case pf8bit: {
      FImage = QImage(width, height, QImage::Format_Indexed8);
      QList<QRgb> greys(256);
      for (int i = 0; i < 256; ++i) greys[i] = qRgb(i, i, i);
      FImage.setColorTable(greys);
      FImage.fill(255);
      return;
    }
    case pf24bit:
      FImage = QImage(width, height, QImage::Format_RGB32);
      break;
    case pf32bit:
      FImage = QImage(width, height, QImage::Format_ARGB32);
      break;
  }
  FImage.fill(Qt::white);
}

TPixelFormat TBitmap::PixelFormat() const {
  if (FImage.depth() <= 8) return pf8bit;
  return FImage.hasAlphaChannel() ? pf32bit : pf24bit;
}

void TBitmap::Assign(const TBitmap* other) { FImage = other ? other->FImage : QImage(); }

void TBitmap::SetSize(int width, int height) {
  if (FImage.isNull()) {
    *this = TBitmap(width, height);
    return;
  }
  FImage = FImage.copy(0, 0, width, height);
}

bool TBitmap::LoadFromResourceName(const std::string& name) {
  return LoadFromFile(":/bitmaps/" + name + ".bmp");
}

bool TBitmap::LoadFromFile(const std::string& path) {
  QImage loaded(QString::fromStdString(path));
  if (loaded.isNull()) return false;
  FImage = std::move(loaded);
  return true;
}

TColor TBitmap::Pixel(int x, int y) const { return ToTColor(FImage.pixel(x, y)); }

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (FImage.depth() <= 8) FImage = FImage.convertToFormat(QImage::Format_RGB32);
  FImage.setPixel(x, y, ToQColor(color).rgb());
}

TCanvas::TCanvas(QImage* target) : FClip(kEverything), FTarget(target) {}

void TCanvas::SetTarget(QImage* target) { FTarget = target; }

void TCanvas::Render(const QRect& bounds, const std::function<void(QPainter&)>& draw) {
  if (!FTarget || FTarget->isNull()) return;
  const QRegion clip = FClip.intersected(QRect(QPoint(), FTarget->deviceIndependentSize().toSize()));
  const QRect touched = clip.intersected(bounds).boundingRect();
  if (touched.isEmpty()) return;
  {
    QPainter painter(FTarget);
    painter.setClipRegion(clip);
    draw(painter);
  }
  if (OnChanged) OnChanged(ToTRect(touched));
}

void TCanvas::StrokePolyline(QPainter& painter, const std::vector<TPoint>& points) const {
  if (Pen.Width > 1) {
    // Wide pens are solid and centred on the path, with round ends.
    QPolygon polygon;
    for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
    painter.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(polygon);
    return;
  }
  const std::vector<int> dashes = DashPattern(Pen.Style);
  const QColor color = ToQColor(Pen.Color);
  std::vector<QPoint> pixels;
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TPoint& a = points[i - 1];
    const TPoint& b = points[i];
    // Solid straight segments are one rectangle fill: the same pixels, far cheaper.
    if (dashes.empty() && (a.X == b.X || a.Y == b.Y)) {
      painter.fillRect(StraightSpan(a, b), color);
      continue;
    }
    ThinLinePixels(a, b, dashes, phase, pixels);
  }
  painter.setPen(QPen(color, 0));
  painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (Pen.Style == psClear || points.size() < 2) return;
  Render(PointsBounds(points, Pen.Width / 2 + 1),
         [&](QPainter& painter) { StrokePolyline(painter, points); });
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  Polyline({FPenPos, {x, y}});
  FPenPos = {x, y};
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush.Style == bsClear) return;
  const QRect area = ToQRect(rect);
  Render(area, [&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, ToQColor(Brush.Color));
  });
}

void TCanvas::Rectangle(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // Without a pen the fill stops one pixel short on the right and bottom.
  const bool outlined = Pen.Style != psClear;
  const QRect inside = ToQRect(rect).adjusted(0, 0, outlined ? 0 : -1, outlined ? 0 : -1);
  const int r = rect.Right - 1, b = rect.Bottom - 1;
  const std::vector<TPoint> outline{
      {rect.Left, rect.Top}, {r, rect.Top}, {r, b}, {rect.Left, b}, {rect.Left, rect.Top}};
  Render(ToQRect(rect).adjusted(-Pen.Width, -Pen.Width, Pen.Width, Pen.Width), [&](QPainter& painter) {
    if (Brush.Style == bsSolid) painter.fillRect(inside, ToQColor(Brush.Color));
    if (outlined) StrokePolyline(painter, outline);
  });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  Render(QRect(QPoint(x, y), bitmap.Image().deviceIndependentSize().toSize()), [&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, bitmap.Image());
  });
}

void TCanvas::DrawPicture(int x, int y, const QImage& picture) {
  if (picture.isNull()) return;
  Render(QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()),
         [&](QPainter& painter) { painter.drawImage(x, y, picture); });
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& sourceRect) {
  if (source.Empty()) return;
  const QRect to = ToQRect(dest);
  Render(to, [&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source.Image(), ToQRect(sourceRect));
  });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString string = QString::fromStdString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
  const QRect ink = metrics.boundingRect(string).translated(x, y + metrics.ascent());
  Render(cell | ink, [&](QPainter& painter) {
    if (Brush.Style == bsSolid) painter.fillRect(cell, ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), string);
  });
}

// Every text of one font is a line high, whatever its characters.
int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::SaveClip() { FClipStack.push_back(FClip); }

void TCanvas::RestoreClip() {
  if (FClipStack.empty()) return;
  FClip = std::move(FClipStack.back());
  FClipStack.pop_back();
}

void TCanvas::IntersectClipRect(const TRect& rect) { FClip &= ToQRect(rect); }

void TCanvas::ExcludeClipRect(const TRect& rect) { FClip -= ToQRect(rect); }

void TCanvas::ResetClip() { FClip = kEverything; }
