// Figures of the game in its window, printed for tests/bench/app_figures.sh:
//   app_figures startup NS   milliseconds from NS (CLOCK_REALTIME, taken just
//                            before the process was started) to the first
//                            paint of the board on the screen
//   app_figures play         the computer's reply at level 2 from the opening,
//                            and resident memory after ten moves

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "platform/Application.h"

#include "support/EventLoop.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

// How long a figure may take on a loaded machine before it is given up.
constexpr int kPatienceMs = 60000;

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Notes the time of the first paint event the board gets and ends the loop.
class FirstPaint : public QObject {
 public:
  double AtMs = 0;
  QEventLoop Loop;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && AtMs == 0) {
      AtMs = NowMs();
      Loop.quit();
    }
    return false;
  }
};

std::string StatusLine(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key)) return line;
  return key;
}

int Startup(double startMs) {
  Application.Title = "Tavrenchi Chess";
  TMainWindow mainWindow;
  TAboutWindow about(&mainWindow);
  FirstPaint watch;
  mainWindow.findChild<TChessBrd*>("board")->installEventFilter(&watch);
  mainWindow.show();
  watch.Loop.exec();
  std::printf("%.1f\n", watch.AtMs - startMs);
  return 0;
}

// The user's E2-E4 as a drop delivers it, then the reply, without the glide.
double ReplyMs(TMainWindow& window) {
  TChessBrd& board = *window.findChild<TChessBrd*>("board");
  board.NewGame();
  double repliedAt = 0;
  const TMoveEvent shown = board.OnLegalMove;
  board.OnLegalMove = [&](TObject* sender, Square from, Square to) {
    shown(sender, from, to);
    if (board.WhiteToMove()) repliedAt = NowMs();
  };
  board.UserMove(E2, E4);
  const double start = NowMs();
  window.BoardEndDrag(&board, &board, 0, 0);
  RunUntil([&] { return repliedAt != 0; }, kPatienceMs);
  board.OnLegalMove = shown;
  return repliedAt - start;
}

int Play() {
  Application.Title = "Tavrenchi Chess";
  TMainWindow window;
  window.show();
  TChessBrd& board = *window.findChild<TChessBrd*>("board");
  RunUntil([&] { return window.findChild<TTimer*>("cancelThinkTimer")->Enabled(); }, kPatienceMs);
  window.CancelThinkTimer(&window);

  board.SetAnimateMoves(false);
  std::vector<double> replies;
  for (int run = 0; run < 9; ++run) replies.push_back(ReplyMs(window));
  std::sort(replies.begin(), replies.end());
  std::printf("reply at level 2 from the opening: median %.2f ms, slowest %.2f ms (search and hand-off)\n",
              replies[replies.size() / 2], replies.back());

  // Ten moves of each side, the computer playing both, gliding as in a game.
  board.SetAnimateMoves(true);
  board.NewGame();
  window.findChild<TListBox*>("moveList")->SetItems({});
  board.SetComputerPlaysWhite(true);
  board.SetCustomEngine(false);
  board.StartThinking();
  const std::size_t halfMoves = 20;
  auto played = [&] { return window.findChild<TListBox*>("moveList")->Items().size() >= halfMoves; };
  // The window rests the engine after each move; the next cycle needs waking.
  board.OnLegalMove = [&, shown = board.OnLegalMove](TObject* sender, Square from, Square to) {
    shown(sender, from, to);
    board.SetCustomEngine(false);
  };
  RunUntil(played, kPatienceMs);
  board.StopThinking();
  std::printf("after %zu half-moves: %s, %s\n", window.findChild<TListBox*>("moveList")->Items().size(),
              StatusLine("VmRSS").c_str(), StatusLine("VmHWM").c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup" && argc > 2) return Startup(std::stod(argv[2]) / 1e6);
  if (mode == "play") return Play();
  std::fprintf(stderr, "usage: app_figures startup NANOSECONDS | app_figures play\n");
  return 2;
}
