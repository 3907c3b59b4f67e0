#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Mouse and keyboard input as the window system delivers it: to the top-level
// window, which routes it to the widget under the pointer or to the one that
// holds the mouse, exactly as for real input.
class SimulatedInput {
 public:
  explicit SimulatedInput(QWidget* window) : FWindow(window) {}

  void Press(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    FButtons |= button;
    Send(QEvent::MouseButtonPress, widget, pos, button);
  }
  void DoubleClick(QWidget* widget, QPoint pos) {
    FButtons |= Qt::LeftButton;
    Send(QEvent::MouseButtonPress, widget, pos, Qt::LeftButton);
    Send(QEvent::MouseButtonDblClick, widget, pos, Qt::LeftButton);
  }
  void Move(QWidget* widget, QPoint pos) { Send(QEvent::MouseMove, widget, pos, Qt::NoButton); }
  void Release(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    FButtons &= ~button;
    Send(QEvent::MouseButtonRelease, widget, pos, button);
  }
  void Key(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(FWindow->windowHandle(), &event);
  }

 private:
  void Send(QEvent::Type type, QWidget* widget, QPoint pos, Qt::MouseButton button) {
    const QPoint at = widget->mapTo(FWindow, pos);
    QMouseEvent event(type, at, at, FWindow->mapToGlobal(at), button, FButtons, Qt::NoModifier);
    QApplication::sendEvent(FWindow->windowHandle(), &event);
  }

  QWidget* FWindow;
  Qt::MouseButtons FButtons;
};

// Shows a window and waits until the window system has put it on screen.
inline void ShowAndExpose(QWidget* window) {
  window->show();
  for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  QApplication::processEvents();
}
