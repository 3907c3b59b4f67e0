#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Left-button mouse messages delivered straight to a widget.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void PressLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
inline void MoveHeld(QWidget* widget, QPoint to) { SendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton); }
inline void ReleaseLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void ClickLeft(QWidget* widget) {
  const QPoint centre = widget->rect().center();
  PressLeft(widget, centre);
  ReleaseLeft(widget, centre);
}
