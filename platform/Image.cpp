#include "platform/Image.h"

#include "platform/GraphicControl.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const TBitmap& picture) {
  FPicture.Assign(&picture);
  update();
}

void TImage::SetCursor(TCursor cursor) {
  FCursor = cursor;
  setCursor(CursorShape(cursor));
}

void TImage::paintEvent(QPaintEvent*) {
  if (FPicture.Empty()) return;
  QPainter painter(this);
  painter.drawImage(rect(), FPicture.Image());
}

void TImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FPressed = true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FPressed) return;
  FPressed = false;
  if (rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
}
