#pragma once

// The real main window, shown offscreen, with its real board and engine. Message
// boxes and file dialogs are answered by the test.

#include "app/MainWindow.h"
#include "platform/Application.h"

#include "support/AnsweredDialogs.h"
#include "support/BoardInput.h"
#include "support/EventLoop.h"
#include "support/MouseInput.h"
#include "support/Named.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

// Keys go where the focus is, through the window's shortcuts first.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The cursor walks to the square with the arrow keys, then Space acts there.
inline void KeyTo(const TChessBrd& board, Square s) {
  const QPoint to = board.ScreenCell(s);
  for (QPoint at = board.ScreenCell(board.CursorSquare()); at != to;
       at = board.ScreenCell(board.CursorSquare())) {
    if (at.x() != to.x()) {
      Press(at.x() < to.x() ? Qt::Key_Right : Qt::Key_Left);
    } else {
      Press(at.y() < to.y() ? Qt::Key_Down : Qt::Key_Up);
    }
  }
  Press(Qt::Key_Space);
}

struct GameWindow : AnsweredDialogs {
  TMainWindow window;
  TChessBrd& board = *Named<TChessBrd>(window, "board");

  GameWindow() {
    QApplication::setQuitOnLastWindowClosed(false);
    Application.Title = "Tavrenchi Chess";
    window.show();
    QCoreApplication::processEvents();
  }

  // The state two seconds after the window came up: the activation timer has
  // stopped the engine, which rests until something starts it.
  void SettleAfterStart() {
    if (Named<TTimer>(window, "cancelThinkTimer")->Enabled()) window.CancelThinkTimer(&window);
  }

  std::vector<std::string> List() const { return Named<TListBox>(window, "moveList")->Items(); }

  QPoint Centre(Square s) const { return SquareCentre(board, s); }
  void Drag(Square from, Square to) { DragPiece(board, from, to); }

  // The user's move, then the computer's reply as the list shows it.
  bool PlayAndAwaitReply(Square from, Square to) {
    const std::size_t lines = List().size();
    Drag(from, to);
    return RunUntil([&] { return List().size() == lines + 2; });
  }
};
