#pragma once

// Mouse messages delivered straight to a widget, as Qt delivers them to the
// widget under the pointer.

#include <QEvent>
#include <QPoint>

class QWidget;

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);

void PressLeft(QWidget* widget, QPoint at);
void MoveHeld(QWidget* widget, QPoint to);
void ReleaseLeft(QWidget* widget, QPoint at);

// A press and a release at one point; without one, at the widget's centre.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Click(QWidget* widget);

// Presses at `from`, passes the drag distance and releases at `to`.
void DragOn(QWidget* widget, QPoint from, QPoint to);
