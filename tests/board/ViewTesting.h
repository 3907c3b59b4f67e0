#pragma once

// A board shown in a plain window, with access to what it has drawn.

#include "board/ChessBrd.h"
#include "platform/Application.h"

#include "support/BoardInput.h"
#include "support/MouseInput.h"

#include <QApplication>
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
