#pragma once

// A board in a window, driven by clicks and keys, recording what it tells the
// application, and seen as it shows itself on the screen.

#include "board/BoardTesting.h"
#include "board/ViewTesting.h"

#include "support/EventLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class Frame { None, Selection, Cursor };

struct AccessView : BoardWindow {
  std::vector<std::string> log;
  int tickReads = 0;

  AccessView() {
    board->OnIllegalMove = [this](TObject*, Square s) { log.push_back("IllegalMove " + Name(s)); };
    board->OnLegalMove = [this](TObject*, Square from, Square to) {
      log.push_back("LegalMove " + MoveName(from, to));
    };
    board->OnEndDrag = [this](TObject*, TObject* target, int, int) {
      log.push_back(target == board ? "EndDrag on board" : "EndDrag");
    };
    board->OnClick = [this](TObject*) { log.push_back("Click"); };
    TApplication::TickCountHook = [this] { return static_cast<std::uint32_t>(++tickReads); };
  }

  QPoint Centre(Square s) const { return SquareCentre(*board, s); }

  void ClickOn(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Click(board, at, button); }
  void ClickOn(Square s) { ClickOn(Centre(s)); }

  // The board with the keyboard focus of an active window, as Tab gives it
  // when `byTab` holds.
  bool Focus(bool byTab = false) {
    window.activateWindow();
    board->setFocus(byTab ? Qt::TabFocusReason : Qt::OtherFocusReason);
    return RunUntil([this] { return board->hasFocus(); });
  }

  void Drag(Square from, Square to) { DragPiece(*board, from, to); }

  void Key(Qt::Key key) { QTest::keyClick(board, key); }
  void Type(const char* text) { QTest::keyClicks(board, text); }

  // The frame the screen shows on a square: a selection frame on its edge, a
  // cursor frame inside it.
  Frame FrameOn(const QImage& shown, Square s) const {
    const TPoint origin = board->SquareOrigin(s);
    if (shown.pixel(origin.X + 1, origin.Y + 1) == qRgb(255, 220, 0)) return Frame::Selection;
    if (shown.pixel(origin.X + 5, origin.Y + 5) == qRgb(0, 80, 255)) return Frame::Cursor;
    return Frame::None;
  }

  // The squares the screen shows framed, with their frames, in square order.
  std::vector<std::pair<Square, Frame>> Framed() {
    const QImage shown = board->grab().toImage();
    std::vector<std::pair<Square, Frame>> framed;
    for (int s = A8; s <= H1; ++s) {
      const Frame frame = FrameOn(shown, static_cast<Square>(s));
      if (frame != Frame::None) framed.emplace_back(static_cast<Square>(s), frame);
    }
    return framed;
  }
};

// The sentences a board's status line shows from now on, in order, sampled while the
// event loop runs: each stays there long enough to be seen.
struct AnnouncementLog {
  std::vector<std::string> Texts;

  explicit AnnouncementLog(const TChessBrd& board) : FShown(board.Announcement()) {
    QObject::connect(&FPoll, &QTimer::timeout, [this, &board] {
      if (board.Announcement() != FShown) Texts.push_back(FShown = board.Announcement());
    });
    FPoll.start(1);
  }

  // Waits until `count` sentences have been shown.
  bool Told(std::size_t count) {
    return RunUntil([&] { return Texts.size() >= count; });
  }

 private:
  std::string FShown;
  QTimer FPoll;
};
