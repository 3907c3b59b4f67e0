#pragma once

// The real main window, shown offscreen, with its real board and engine. Message
// boxes and file dialogs are answered by the test.

#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

#include "support/EventLoop.h"
#include "support/Named.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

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

inline QPoint SquareCentre(const TChessBrd& board, Square s) {
  const TPoint origin = board.SquareOrigin(s);
  const int half = board.SizeOfSquare() / 2;
  return {origin.X + half, origin.Y + half};
}

// The user's drag of a piece from one square to another.
inline void DragPiece(TChessBrd& board, Square from, Square to) {
  const QPoint start = SquareCentre(board, from), end = SquareCentre(board, to);
  SendMouse(&board, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&board, QEvent::MouseMove, start + QPoint(15, 15), Qt::NoButton, Qt::LeftButton);
  SendMouse(&board, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  SendMouse(&board, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

struct GameWindow {
  TMainWindow window;
  TChessBrd& board = *Named<TChessBrd>(window, "board");
  // Every message box shown, as "caption: text".
  std::vector<std::string> messages;
  bool answerYes = true;

  GameWindow() {
    QApplication::setQuitOnLastWindowClosed(false);
    Application.Title = "Tavrenchi Chess";
    Application.MessageBoxHook = [this](const std::string& text, const std::string& caption, int flags) {
      messages.push_back(caption + ": " + text);
      if ((flags & 0x0F) != mfYesNo) return int(idOk);
      return int(answerYes ? idYes : idNo);
    };
    window.show();
    QCoreApplication::processEvents();
  }

  ~GameWindow() {
    Application.MessageBoxHook = nullptr;
    TFileDialog::ExecuteHook = nullptr;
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
