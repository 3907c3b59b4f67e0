#pragma once

// A board shown in a plain window, with access to what it has drawn.

#include "board/ChessBrd.h"
#include "platform/Application.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

struct BoardWindow {
  QWidget window;
  TChessBrd* board;

  // The board's first paint has run and the engine is parked.
  explicit BoardWindow(int side = 368) {
    window.resize(560, 480);
    board = new TChessBrd(&window);
    board->SetBounds(20, 30, side, side);
    window.show();
    QCoreApplication::processEvents();
    board->StopThinking();
  }
  ~BoardWindow() { TApplication::TickCountHook = nullptr; }

  QImage& Screen() { return *board->Canvas()->Target(); }

  TColor Pixel(int x, int y) {
    const QRgb rgb = Screen().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  TColor Pixel(TPoint p) { return Pixel(p.X, p.Y); }

  // True when what the board shows is what a full paint of it shows.
  bool ShowsFullPaint() {
    const QImage shown = Screen().copy();
    board->Paint();
    return shown == Screen();
  }
};

// A Position string with the given pieces and every other square empty.
inline std::string Placement(const std::vector<std::pair<Square, char>>& pieces) {
  std::string position(64, ' ');
  for (const auto& [square, letter] : pieces) position[square - A8] = letter;
  return position;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void PressLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

inline void MoveHeld(QWidget* widget, QPoint to) {
  SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

inline void ReleaseLeft(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Presses at `from`, passes the drag distance and releases at `to`.
inline void DragOn(QWidget* widget, QPoint from, QPoint to) {
  PressLeft(widget, from);
  MoveHeld(widget, from + QPoint(15, 15));
  MoveHeld(widget, to);
  ReleaseLeft(widget, to);
}
