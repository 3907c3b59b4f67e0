// The game window after a few moves, saved as a PNG for the README:
//   app_screenshot FILE
// Run it on a real display server (scripts/screenshot.sh uses Xvfb).

#include "app/MainWindow.h"
#include "platform/Application.h"

#include "support/EventLoop.h"

#include <QApplication>

#include <cstdio>
#include <utility>

namespace {

// The user's move as a drop delivers it, then the computer's reply.
void Play(TMainWindow& window, Square from, Square to) {
  TChessBrd& board = *window.findChild<TChessBrd*>("board");
  const std::size_t lines = window.findChild<TListBox*>("moveList")->Items().size();
  if (!board.UserMove(from, to)) return;
  window.BoardEndDrag(&board, &board, 0, 0);
  RunUntil([&] { return window.findChild<TListBox*>("moveList")->Items().size() == lines + 2; });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_screenshot FILE\n");
    return 2;
  }
  Application.Title = "Tavrenchi Chess";
  TMainWindow window;
  window.show();
  RunUntil([&] { return window.findChild<TChessBrd*>("board")->isVisible(); });
  for (const auto& [from, to] : {std::pair{D2, D4}, {B1, C3}, {G1, F3}, {C1, F4}}) Play(window, from, to);
  window.BoardClick(window.findChild<TChessBrd*>("board"));
  RunUntil([] { return false; }, 300);
  return window.grab().save(argv[1]) ? 0 : 1;
}
