#include "platform/LEDDisplay.h"

#include "platform/ControlAccessibility.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Segments a to g as bits 0 to 6: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle.
constexpr std::array<std::uint8_t, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr int kSegmentCount = 7;

std::uint8_t LitSegments(char c) {
  if (c >= '0' && c <= '9') return kDigitSegments[c - '0'];
  return c == '-' ? 0x40 : 0;
}

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// The size of one digit cell, from the control's height.
struct DigitMetrics {
  int Height;
  int Width;
  int Stroke;  // thickness of a segment
  int Gap;     // between cells
  explicit DigitMetrics(int controlHeight)
      : Height(std::max(5, controlHeight * 4 / 5)),
        Width(std::max(3, Height * 3 / 5)),
        Stroke(std::max(1, Height / 8)),
        Gap(Stroke * 2) {}
};

// Segments meet only at their ends' corners, which stay dark, as on a real display.
QRect SegmentRect(const DigitMetrics& m, QPoint origin, int segment) {
  const int x = origin.x(), y = origin.y(), t = m.Stroke;
  const int middle = y + (m.Height - t) / 2;
  const int bottom = y + m.Height - t;
  const int inner = m.Width - 2 * t;
  switch (segment) {
    case 0:
      return QRect(x + t, y, inner, t);
    case 1:
      return QRect(x + m.Width - t, y + t, t, middle - y - t);
    case 2:
      return QRect(x + m.Width - t, middle + t, t, bottom - middle - t);
    case 3:
      return QRect(x + t, bottom, inner, t);
    case 4:
      return QRect(x, middle + t, t, bottom - middle - t);
    case 5:
      return QRect(x, y + t, t, middle - y - t);
    default:
      return QRect(x + t, middle, inner, t);
  }
}

}  // namespace

TLEDDisplay::TLEDDisplay(QWidget* parent) : QWidget(parent) { InstallControlAccessibility(); }

void TLEDDisplay::SetText(const std::string& text) {
  FText = text;
  update();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TLEDDisplay::SetBackColor(TColor color) {
  FBackColor = color;
  update();
}

void TLEDDisplay::SetSegOnColor(TColor color) {
  FSegOnColor = color;
  update();
}

void TLEDDisplay::SetSegOffColor(TColor color) {
  FSegOffColor = color;
  update();
}

void TLEDDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(FBackColor));
  const DigitMetrics m(height());
  const int count = static_cast<int>(FText.size());
  const int textWidth = count * m.Width + std::max(0, count - 1) * m.Gap;
  QPoint origin((width() - textWidth) / 2, (height() - m.Height) / 2);
  for (char c : FText) {
    const std::uint8_t lit = LitSegments(c);
    for (int segment = 0; segment < kSegmentCount; ++segment)
      painter.fillRect(SegmentRect(m, origin, segment),
                       ToQColor(lit & (1 << segment) ? FSegOnColor : FSegOffColor));
    origin.rx() += m.Width + m.Gap;
  }
}
