// The main window driven as the user drives it: drags on the board, clicks on
// the buttons and the list, with the real engine answering.

#include "GameWindow.h"
#include "Lettering.h"
#include "app/AboutWindow.h"
#include "app/Maker.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QScreen>

#include <string>

namespace {

const std::string kStart = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";
const std::string kBlackIndent(14, ' ');

bool IsBlackLine(const std::string& line) {
  return line.size() == 19 && line.starts_with(kBlackIndent) && line[16] == '-';
}

QRgb PixelOf(QWidget& window, QPoint at) { return window.grab().toImage().pixel(at); }

TEST(MainWindow, ComesUpReadyForWhite) {
  GameWindow game;
  TMainWindow& w = game.window;
  EXPECT_EQ(w.windowTitle(), "Tavrenchi Chess 1.00");
  EXPECT_EQ(w.size(), QSize(599, 420));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Centred as placed before the desktop added its frame.
  EXPECT_LE((w.frameGeometry().center() - w.screen()->availableGeometry().center()).manhattanLength(),
            w.frameGeometry().width() - w.width() + w.frameGeometry().height() - w.height());

  // The board paints itself into the background's frame at 39 pixels a square.
  EXPECT_EQ(game.board.geometry(), QRect(46, 50, 312, 312));
  EXPECT_EQ(game.board.SizeOfSquare(), 39);
  EXPECT_EQ(PixelOf(w, {46, 50}), qRgb(192, 192, 192));    // A8, a light square
  EXPECT_EQ(PixelOf(w, {357, 50}), qRgb(128, 128, 128));   // H8, dark
  EXPECT_EQ(PixelOf(w, {357, 361}), qRgb(192, 192, 192));  // H1, light
  EXPECT_EQ(game.board.Position(), kStart);
  EXPECT_FALSE(game.board.WhiteOnTop());

  EXPECT_TRUE(Named<TBmpButton>(w, "whiteButton")->Down());
  EXPECT_FALSE(Named<TBmpButton>(w, "blackButton")->Down());
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "2");
  EXPECT_EQ(game.board.SearchDepth(), 2);
  EXPECT_TRUE(game.board.ComputerPlaysBlack());
  EXPECT_FALSE(game.board.ComputerPlaysWhite());
  EXPECT_TRUE(game.List().empty());
  EXPECT_FALSE(Named<TBmpButton>(w, "newGameButton")->isVisible());
  EXPECT_FALSE(Named<TBmpButton>(w, "undoButton")->isVisible());
  EXPECT_FALSE(Named<TTimer>(w, "afterUndoTimer")->Enabled());
  // Being shown counts as an activation.
  EXPECT_TRUE(Named<TTimer>(w, "cancelThinkTimer")->Enabled());
}

TEST(MainWindow, ComputerAnswersTheUsersDrag) {
  GameWindow game;
  game.SettleAfterStart();
  game.Drag(E2, E4);
  // The press on the board revealed the game buttons.
  EXPECT_TRUE(Named<TBmpButton>(game.window, "newGameButton")->isVisible());
  EXPECT_TRUE(Named<TBmpButton>(game.window, "undoButton")->isVisible());
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 2; }));

  const std::vector<std::string> list = game.List();
  EXPECT_EQ(list[0], "1. E2-E4");
  ASSERT_TRUE(IsBlackLine(list[1])) << list[1];
  EXPECT_EQ(Named<TListBox>(game.window, "moveList")->ItemIndex(), 1);
  EXPECT_TRUE(game.board.WhiteToMove());
  // The reply stands on the board: its from-square is empty now.
  const Square replyFrom = TChessBrd::SquareAt(list[1][14] - 'A' + 1, list[1][15] - '0');
  EXPECT_EQ(game.board.Position()[replyFrom - A8], ' ');
  // The engine rests while the user thinks.
  EXPECT_TRUE(game.board.CustomEngine());
  EXPECT_TRUE(game.messages.empty());
}

// Moves arrive as the engine's moves do; the window turns the board's events
// into its messages, and shows nothing for a stalemate.
TEST(MainWindow, GameEventsShowTheirMessages) {
  struct Case {
    const char* fen;
    std::vector<std::pair<Square, Square>> moves;
    std::vector<std::string> messages;
  };
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const std::vector<std::pair<Square, Square>> shuffle = {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8},
                                                          {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}};
  const Case cases[] = {
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
       {{A1, A8}},
       {"Tavrenchi Chess: Check!", "Tavrenchi Chess: Mate!"}},
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", {{A1, A7}}, {}},
      {start.c_str(), shuffle, {"Tavrenchi Chess: Threefold repetition!"}},
      {"7k/8/8/6Q1/8/8/8/7K w - - 0 1", {{G5, G6}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    GameWindow game;
    game.SettleAfterStart();
    // The glides are not what is tested here.
    game.board.SetAnimateMoves(false);
    ASSERT_TRUE(game.board.LoadFen(c.fen));
    for (const auto& [from, to] : c.moves) ASSERT_TRUE(game.board.ExecuteMove(from, to));
    EXPECT_EQ(game.messages, c.messages);
    EXPECT_EQ(game.List().size(), c.moves.size());
  }
}

TEST(MainWindow, UndoTakesBackAndTheComputerPlaysAgainAfterThreeSeconds) {
  GameWindow game;
  game.SettleAfterStart();
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  const std::string afterReply = game.board.Position();
  const std::vector<std::string> list = game.List();

  // One press: the reply is taken back, and the computer waits for the timer.
  Click(Named<TBmpButton>(game.window, "undoButton"));
  EXPECT_FALSE(game.board.WhiteToMove());
  EXPECT_EQ(game.List(), list);
  EXPECT_TRUE(Named<TTimer>(game.window, "afterUndoTimer")->Enabled());
  RunFor(1000);
  EXPECT_FALSE(game.board.WhiteToMove());
  ASSERT_TRUE(RunUntil([&] { return game.board.WhiteToMove(); }));
  EXPECT_FALSE(Named<TTimer>(game.window, "afterUndoTimer")->Enabled());
  EXPECT_EQ(game.board.Position(), afterReply);
  EXPECT_EQ(game.List(), list);

  // Two presses before the tick: the user's move goes too, and the computer,
  // not being to move, does nothing when the timer ticks.
  Click(Named<TBmpButton>(game.window, "undoButton"));
  Click(Named<TBmpButton>(game.window, "undoButton"));
  EXPECT_EQ(game.board.Position(), kStart);
  ASSERT_TRUE(RunUntil([&] { return !Named<TTimer>(game.window, "afterUndoTimer")->Enabled(); }));
  RunFor(300);
  EXPECT_EQ(game.board.Position(), kStart);
  EXPECT_TRUE(game.board.WhiteToMove());
  EXPECT_EQ(game.List(), list);
}

// The display shows the level the window holds, and the board searches at its depth.
TEST(MainWindow, LevelDisplayCountsFromZeroToEight) {
  GameWindow game;
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  EXPECT_EQ(w.Session().Level(), 2);
  for (const char* shown : {"3", "4", "5", "6", "7", "8", "8"}) {
    Click(Named<TBmpButton>(w, "levelUpButton"));
    EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), shown);
    EXPECT_EQ(std::to_string(w.Session().Level()), shown);
    EXPECT_EQ(game.board.SearchDepth(), w.Session().Level());
  }
  EXPECT_EQ(game.board.SearchDepth(), 8);
  for (const char* shown : {"7", "6", "5", "4", "3", "2", "1", "0", "0"}) {
    Click(Named<TBmpButton>(w, "levelDownButton"));
    EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), shown);
    EXPECT_EQ(std::to_string(w.Session().Level()), shown);
  }
  EXPECT_EQ(game.board.SearchDepth(), 1);
}

// At level 8 the computer thinks long enough to be caught at it.
TEST(MainWindow, UndoWhileTheComputerThinksAbandonsTheSearch) {
  GameWindow game;
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  for (int press = 0; press < 6; ++press) Click(Named<TBmpButton>(w, "levelUpButton"));
  game.Drag(E2, E4);
  ASSERT_TRUE(RunUntil([&] { return game.board.Thinking(); }));

  // A press beyond the top level leaves the search alone.
  Click(Named<TBmpButton>(w, "levelUpButton"));
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "8");
  EXPECT_TRUE(game.board.Thinking());

  Click(Named<TBmpButton>(w, "undoButton"));
  EXPECT_FALSE(game.board.Thinking());
  EXPECT_EQ(game.board.Position(), kStart);
  EXPECT_TRUE(game.board.WhiteToMove());
  EXPECT_EQ(game.List(), std::vector<std::string>{"1. E2-E4"});
}

TEST(MainWindow, ChoosingBlackTurnsTheBoardAndTheComputerOpens) {
  GameWindow game;
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  Click(Named<TBmpButton>(w, "blackButton"));
  EXPECT_TRUE(Named<TBmpButton>(w, "blackButton")->Down());
  EXPECT_FALSE(Named<TBmpButton>(w, "whiteButton")->Down());
  EXPECT_TRUE(game.board.WhiteOnTop());
  EXPECT_TRUE(game.board.ComputerPlaysWhite());
  EXPECT_FALSE(game.board.ComputerPlaysBlack());
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  EXPECT_FALSE(game.board.WhiteToMove());
  // The turned board shows White's pieces at the top.
  EXPECT_EQ(game.board.SquareAtPoint(5, 5), H1);

  // Pressing the chosen side again keeps it.
  Click(Named<TBmpButton>(w, "blackButton"));
  EXPECT_TRUE(Named<TBmpButton>(w, "blackButton")->Down());
  EXPECT_FALSE(Named<TBmpButton>(w, "whiteButton")->Down());
}

// The frame's letters and digits name the files and ranks beside them for either side at the bottom: with
// Black at the bottom the king on E1 stands under "E" in the row labelled "1".
TEST(MainWindow, FrameCoordinatesNameTheFilesAndRanksBesideThem) {
  GameWindow game;
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  const QRect board = game.board.geometry();
  const int square = game.board.SizeOfSquare();
  // The labels lie in a band of the frame around the board.
  const int gap = 5, band = 18;
  const auto expectLabels = [&](const char* bottom) {
    SCOPED_TRACE(bottom);
    const QImage window = w.grab().toImage();
    for (int i = 1; i <= 8; ++i) {
      const int x = board.x() + game.board.SquareOrigin(TChessBrd::SquareAt(i, 1)).X;
      const int y = board.y() + game.board.SquareOrigin(TChessBrd::SquareAt(1, i)).Y;
      const char file = char('A' + i - 1), rank = char('0' + i);
      EXPECT_EQ(ReadLettering(window, {x, board.top() - gap - band, square, band}, "ABCDEFGH"), file);
      EXPECT_EQ(ReadLettering(window, {x, board.bottom() + gap, square, band}, "ABCDEFGH"), file);
      EXPECT_EQ(ReadLettering(window, {board.left() - gap - band, y, band, square}, "12345678"), rank);
      EXPECT_EQ(ReadLettering(window, {board.right() + gap, y, band, square}, "12345678"), rank);
    }
  };
  expectLabels("White");
  Click(Named<TBmpButton>(w, "blackButton"));
  expectLabels("Black");
  Click(Named<TBmpButton>(w, "whiteButton"));
  expectLabels("White again");
}

TEST(MainWindow, ListClickShowsThatPositionAndLeavesTheEngineIdle) {
  GameWindow game;
  game.SettleAfterStart();
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  ASSERT_TRUE(game.PlayAndAwaitReply(D2, D4));
  const std::vector<std::string> list = game.List();

  TListBox& lb = *Named<TListBox>(game.window, "moveList");
  Click(lb.viewport(), lb.visualItemRect(lb.item(0)).center());
  EXPECT_EQ(lb.ItemIndex(), 0);
  EXPECT_EQ(game.board.CurrentMove(), 1);
  EXPECT_FALSE(game.board.WhiteToMove());
  const std::string shown = game.board.Position();
  EXPECT_EQ(shown[E4 - A8], 'P');
  EXPECT_EQ(shown[D4 - A8], ' ');

  // Black, the computer's side, is to move, yet the computer stays idle.
  RunFor(500);
  EXPECT_FALSE(game.board.Thinking());
  EXPECT_EQ(game.board.Position(), shown);
  EXPECT_EQ(game.List(), list);
  EXPECT_EQ(lb.ItemIndex(), 0);
}

TEST(MainWindow, NewGameAsksFirst) {
  GameWindow game;
  game.SettleAfterStart();
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  const std::string position = game.board.Position();
  const std::vector<std::string> list = game.List();

  game.answerYes = false;
  Click(Named<TBmpButton>(game.window, "newGameButton"));
  EXPECT_EQ(game.messages, std::vector<std::string>{"Confirm: Do you really want to start a new game?"});
  EXPECT_EQ(game.board.Position(), position);
  EXPECT_EQ(game.List(), list);

  game.answerYes = true;
  Click(Named<TBmpButton>(game.window, "newGameButton"));
  EXPECT_EQ(game.board.Position(), kStart);
  EXPECT_TRUE(game.List().empty());
  EXPECT_TRUE(Named<TBmpButton>(game.window, "whiteButton")->Down());
}

// The reset rests the engine: the computer, now White, waits to be woken.
TEST(MainWindow, AfterANewGameTheComputerAsWhiteWaitsForTheSideChoice) {
  GameWindow game;
  game.SettleAfterStart();
  Click(Named<TBmpButton>(game.window, "blackButton"));
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  Click(Named<TBmpButton>(game.window, "newGameButton"));
  RunFor(300);
  EXPECT_TRUE(game.List().empty());
  EXPECT_EQ(game.board.Position(), kStart);
  Click(Named<TBmpButton>(game.window, "blackButton"));
  EXPECT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
}

// A level change wakes the resting engine: the computer, White now, opens.
TEST(MainWindow, AfterANewGameALevelChangeStartsTheComputerAsWhite) {
  GameWindow game;
  game.SettleAfterStart();
  Click(Named<TBmpButton>(game.window, "blackButton"));
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  Click(Named<TBmpButton>(game.window, "newGameButton"));
  ASSERT_TRUE(game.List().empty());
  Click(Named<TBmpButton>(game.window, "levelUpButton"));
  EXPECT_EQ(Named<TLEDDisplay>(game.window, "levelDisplay")->Text(), "3");
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  EXPECT_FALSE(game.board.WhiteToMove());
}

// Level 7 on an opening: the search (about a second here, far longer in the
// sanitizer builds) outlasts the activation timer, shortened to 100 ms so that
// the test needs no long search. Its tick notes whether the computer was
// still thinking.
struct LongThinkGame : GameWindow {
  bool thinkingAtTick = false;
  bool ticked = false;

  LongThinkGame() {
    SettleAfterStart();
    for (int press = 0; press < 5; ++press) Click(Named<TBmpButton>(window, "levelUpButton"));
    Named<TTimer>(window, "cancelThinkTimer")->SetInterval(100);
    board.SetAnimateMoves(false);
    Named<TTimer>(window, "cancelThinkTimer")->SetOnTimer([this](TObject* sender) {
      thinkingAtTick = board.Thinking();
      ticked = true;
      window.CancelThinkTimer(sender);
    });
  }

  // The tick came during the search, and the computer's reply still comes.
  void ExpectReplyAfterTheTick(std::size_t lines) {
    ASSERT_TRUE(RunUntil([&] { return ticked; }, 60000));
    EXPECT_TRUE(thinkingAtTick) << "the search ended before the tick: nothing was tested";
    EXPECT_TRUE(RunUntil([&] { return List().size() == lines; }, 480000));
  }
};

constexpr const char* kCheckAvailable = "rnbqkbnr/ppp2ppp/8/3pp3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3";

// Closing "Check!" activates the window; the search started after it goes on.
TEST(MainWindow, TheComputerRepliesAfterTheCheckBoxWasClosed) {
  LongThinkGame game;
  ASSERT_TRUE(game.board.LoadFen(kCheckAvailable));
  Application.MessageBoxHook = [&](const std::string& text, const std::string&, int) {
    game.messages.push_back(text);
    game.window.WindowActivate(&game.window);  // the window is active again once the box is gone
    return int(idOk);
  };
  game.Drag(F1, B5);
  EXPECT_EQ(game.messages, std::vector<std::string>{"Check!"});
  game.ExpectReplyAfterTheTick(2);
}

// The computer, to move but resting, carries on when the user stays.
TEST(MainWindow, ClosingAsksFirstAndNoLetsTheComputerGoOn) {
  GameWindow game;
  game.SettleAfterStart();
  // A move from outside is made only while the engine thread is parked.
  ASSERT_TRUE(RunUntil([&] { return !game.board.EngineAtWork(); }));
  ASSERT_TRUE(game.board.ExecuteMove(E2, E4));
  game.board.SetCustomEngine(false);

  game.answerYes = false;
  Click(Named<TBmpButton>(game.window, "exitButton"));
  EXPECT_EQ(game.messages, std::vector<std::string>{"Confirm: Do you really want to exit?"});
  EXPECT_TRUE(game.window.isVisible());
  EXPECT_TRUE(RunUntil([&] { return game.List().size() == 2; }));

  game.answerYes = true;
  game.window.close();
  EXPECT_EQ(game.messages.size(), 2u);
  EXPECT_FALSE(game.window.isVisible());
}

TEST(MainWindow, LogosOpenTheMakersSite) {
  GameWindow game;
  TAboutWindow about(&game.window);
  std::vector<std::string> opened;
  Application.ShellOpenHook = [&](const std::string& url) { opened.push_back(url); };
  Click(Named<TImage>(game.window, "logo"));
  Click(Named<TImage>(about, "makerLogo"));
  Application.ShellOpenHook = nullptr;
  EXPECT_EQ(opened, (std::vector<std::string>{kMakerAddress, kMakerAddress}));
}

// Closes the modal window that is about to be shown, once it has the focus or
// after a generous wait, noting whether it had the focus.
void CloseModalWindowOnceFocused(bool& hadFocus) {
  auto* poll = new QTimer;
  const std::uint32_t start = TApplication::GetTickCount();
  QObject::connect(poll, &QTimer::timeout, [&hadFocus, poll, start] {
    QWidget* modal = QApplication::activeModalWidget();
    hadFocus = modal && QGuiApplication::focusWindow() == modal->windowHandle();
    if (!modal || (!hadFocus && TApplication::GetTickCount() - start < 10000)) return;
    modal->close();
    poll->deleteLater();
  });
  poll->start(10);
}

// The About window comes and goes modally; the focus coming back from it
// activates the main window, while the focus coming back from a file dialog
// does not.
TEST(MainWindow, ReturningFromTheAboutWindowActivatesButNotFromAFileDialog) {
  GameWindow game;
  TMainWindow& w = game.window;
  TAboutWindow about(&w);
  AboutWindow = &about;
  game.SettleAfterStart();
  ASSERT_TRUE(RunUntil([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));

  bool aboutHadFocus = false;
  CloseModalWindowOnceFocused(aboutHadFocus);
  Click(Named<TBmpButton>(w, "aboutButton"));
  AboutWindow = nullptr;
  EXPECT_TRUE(aboutHadFocus);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.size(), QSize(450, 300));
  EXPECT_EQ(about.windowTitle(), "About");
  EXPECT_TRUE(RunUntil([&] { return Named<TTimer>(w, "cancelThinkTimer")->Enabled(); }));

  game.SettleAfterStart();
  bool dialogHadFocus = false;
  CloseModalWindowOnceFocused(dialogHadFocus);
  Named<QAction>(w, "loadSteps")->trigger();
  EXPECT_TRUE(dialogHadFocus);
  // The focus comes back as the desktop gives it back.
  w.activateWindow();
  RunFor(100);
  EXPECT_FALSE(Named<TTimer>(w, "cancelThinkTimer")->Enabled());
  EXPECT_TRUE(game.messages.empty());
}

// The About window opened and closed while the computer thinks.
TEST(MainWindow, TheComputerRepliesAfterTheAboutWindowWasClosed) {
  LongThinkGame game;
  TMainWindow& w = game.window;
  TAboutWindow about(&w);
  AboutWindow = &about;
  ASSERT_TRUE(RunUntil([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  ASSERT_TRUE(game.board.LoadFen(kCheckAvailable));
  game.Drag(G1, F3);
  ASSERT_TRUE(RunUntil([&] { return game.board.Thinking(); }));
  bool aboutHadFocus = false;
  CloseModalWindowOnceFocused(aboutHadFocus);
  Click(Named<TBmpButton>(w, "aboutButton"));
  AboutWindow = nullptr;
  ASSERT_TRUE(RunUntil([&] { return Named<TTimer>(w, "cancelThinkTimer")->Enabled() || game.ticked; }));
  game.ExpectReplyAfterTheTick(2);
}

}  // namespace
