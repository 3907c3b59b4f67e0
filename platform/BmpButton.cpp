#include "platform/BmpButton.h"

#include "platform/ControlAccessibility.h"
#include "platform/GraphicControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture as ARGB with every pixel of the transparent colour see-through.
QImage Masked(const TBitmap& bitmap, TColor transparent) {
  if (bitmap.Empty()) return {};
  QImage face = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb key = qRgb(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
  for (int y = 0; y < face.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < face.width(); ++x)
      if ((row[x] | 0xFF000000u) == key) row[x] = 0;
  }
  return face;
}

}  // namespace

TBmpButton::TBmpButton(QWidget* parent) : QWidget(parent) {
  SetCursor(crHandPoint);
  setFocusPolicy(Qt::TabFocus);
  InstallControlAccessibility();
}

void TBmpButton::SetBitmapUp(const TBitmap& bitmap) {
  FBitmapUp.Assign(&bitmap);
  UpdateFaces();
}

void TBmpButton::SetBitmapDown(const TBitmap& bitmap) {
  FBitmapDown.Assign(&bitmap);
  UpdateFaces();
}

void TBmpButton::SetBitmapLatched(const TBitmap& bitmap) {
  FBitmapLatched.Assign(&bitmap);
  UpdateFaces();
}

void TBmpButton::SetTransparentColor(TColor color) {
  FTransparentColor = color;
  UpdateFaces();
}

void TBmpButton::SetGroupIndex(int index) {
  FGroupIndex = index;
  if (index == 0 && FDown) {
    FDown = false;
    update();
  }
}

void TBmpButton::SetDown(bool down) {
  if (FGroupIndex == 0 || down == FDown) return;
  FDown = down;
  // Without a meta-object of its own the button is no type for findChildren,
  // which would hand back every sibling widget.
  if (down && parentWidget()) {
    for (QObject* sibling : parentWidget()->children()) {
      auto* other = dynamic_cast<TBmpButton*>(sibling);
      if (other && other != this && other->FGroupIndex == FGroupIndex) other->SetDown(false);
    }
  }
  update();
  QAccessible::State changed;
  changed.checked = changed.pressed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void TBmpButton::SetCursor(TCursor cursor) {
  FCursor = cursor;
  setCursor(CursorShape(cursor));
}

void TBmpButton::UpdateFaces() {
  FFaceUp = Masked(FBitmapUp, FTransparentColor);
  FFaceDown = Masked(FBitmapDown, FTransparentColor);
  FFaceLatched = Masked(FBitmapLatched, FTransparentColor);
  update();
}

const QImage& TBmpButton::Face() const {
  const QImage& pressed = FFaceDown.isNull() ? FFaceUp : FFaceDown;
  if (FHeldInside) return pressed;
  if (FDown) return FFaceLatched.isNull() ? pressed : FFaceLatched;
  return FFaceUp;
}

// The focus frame is black with white inside, to show on any picture.
void TBmpButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& face = Face();
  if (!face.isNull()) painter.drawImage(0, 0, face);
  if (!hasFocus()) return;
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TBmpButton::SetHeldInside(bool inside) {
  if (inside == FHeldInside) return;
  FHeldInside = inside;
  update();
}

void TBmpButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  FHeld = true;
  SetHeldInside(true);
}

void TBmpButton::mouseMoveEvent(QMouseEvent* event) {
  if (FHeld) SetHeldInside(rect().contains(event->position().toPoint()));
}

void TBmpButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FHeld) return;
  FHeld = false;
  const bool clicked = FHeldInside;
  SetHeldInside(false);
  if (clicked) Click();
}

void TBmpButton::Click() {
  Latch();
  if (OnClick) OnClick(this);
}

void TBmpButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Click();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TBmpButton::Latch() {
  if (FGroupIndex == 0) return;
  SetDown(!FDown || !AllowAllUp);
}
