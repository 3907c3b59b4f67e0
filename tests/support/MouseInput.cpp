/*
 * Builds QMouseEvents in widget coordinates, with the global point from mapToGlobal and no
 * modifiers, and delivers them synchronously with sendEvent. The press, move, release, click and
 * drag helpers differ only in the button and held buttons they pass.
 */
#include "support/MouseInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void PressLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void MoveHeld(QWidget* widget, QPoint to) {
  SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void ReleaseLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

void DragOn(QWidget* widget, QPoint from, QPoint to) {
  PressLeft(widget, from);
  // A held move 15 pixels right and down from the press comes before the target, so a drag starts
  // even when `to` lies close to `from`.
  MoveHeld(widget, from + QPoint(15, 15));
  MoveHeld(widget, to);
  ReleaseLeft(widget, to);
}
