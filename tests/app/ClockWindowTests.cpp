// The clock in the window, on a time the test moves: a one-minute game lost
// on time, the times given back by take back, paused while a box is open,
// the player warned and told both clocks, the PGN with its time control and
// clock comments read by pgn-extract, and no clock at all by default.

#include "FramedGame.h"
#include "app/ClockKeeper.h"
#include "support/EventLoop.h"
#include "support/Named.h"
#include "support/PgnExtract.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>

namespace {

struct ClockGame : FramedGame {
  qint64 now = 5'000'000;

  ClockGame() {
    Clock().SetTimeSource([this] { return now; });
  }
  TClockKeeper& Clock() { return Client().Session().Clock(); }
  void Choose(const char* item) { Named<QAction>(*frame, item)->trigger(); }
  std::string Field(const char* name) { return Named<QLabel>(*frame, name)->text().toStdString(); }
  std::string Pgn() {
    Named<QAction>(*frame, "copyGameAsPgn")->trigger();
    return QGuiApplication::clipboard()->text().toStdString();
  }
  // Time passes, and the clock's next tick has seen it.
  void Wait(qint64 ms) {
    now += ms;
    RunFor(250);
  }
};

TEST(ClockWindow, AOneMinuteGameLostOnTime) {
  ClockGame game;
  game.Choose("clock1");
  EXPECT_TRUE(Named<QAction>(*game.frame, "clock1")->isChecked());
  EXPECT_EQ(game.Field("whiteClockField"), "White 1:00");
  EXPECT_EQ(game.Field("blackClockField"), "Black 1:00");
  game.Wait(5'000);
  EXPECT_EQ(game.Field("whiteClockField"), "White 1:00") << "nothing runs before White's first move";

  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  EXPECT_TRUE(RunUntil([&] { return game.Field("whiteClockField") == "\u25B8 White 1:00"; }))
      << game.Field("whiteClockField");
  game.Wait(52'000);
  EXPECT_EQ(game.Field("whiteClockField"), "\u25B8 White 0:08.0");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Named<QLabel>(*game.frame, "whiteClockField"))
                ->text(QAccessible::Description),
            "White's clock");

  game.now += 9'000;
  ASSERT_TRUE(RunUntil([&] { return game.State() == "White ran out of time: Black wins"; })) << game.State();
  EXPECT_EQ(game.Field("whiteClockField"), "White 0:00.0");
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "White ran out of time: Black wins"; }))
      << game.Board().Announcement();
  // The board refuses further moves, and the engine rests.
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "d4");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  EXPECT_EQ(game.List().size(), 2u);
  EXPECT_FALSE(game.Board().EngineAtWork());

  const std::string pgn = game.Pgn();
  EXPECT_NE(pgn.find("[Result \"0-1\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("[TimeControl \"60+0\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("1. e4 {[%clk 0:01:00]} 1... "), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("0-1\n"), std::string::npos) << pgn;
  if (!FindPgnExtract()) GTEST_SKIP() << "pgn-extract is not installed";
  const std::string read = PgnExtract(pgn, {});
  EXPECT_NE(read.find("[TimeControl \"60+0\"]"), std::string::npos) << read;
  EXPECT_NE(read.find("[%clk 0:01:00]"), std::string::npos) << read;
  EXPECT_NE(read.find("[Result \"0-1\"]"), std::string::npos) << read;
}

TEST(ClockWindow, TakeBackGivesBackTheTimesOfThatPosition) {
  ClockGame game;
  game.Choose("clock3plus2");
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  const std::string blackAfterReply = game.Field("blackClockField");
  game.Wait(20'000);
  ASSERT_TRUE(game.TypeAndAwaitReply("d4"));
  EXPECT_EQ(game.Field("whiteClockField"), "\u25B8 White 2:44") << "3:02 less 20 s, plus 2 s";
  game.Wait(30'000);
  Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(game.List().size(), 2u);
  EXPECT_EQ(game.Field("whiteClockField"), "\u25B8 White 3:02");
  EXPECT_EQ(game.Field("blackClockField"), blackAfterReply);
}

TEST(ClockWindow, PausedWhileABoxIsOpen) {
  ClockGame game;
  game.Choose("clock5");
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  game.whileBoxOpen = [&] {
    EXPECT_TRUE(RunUntil([&] { return !game.Clock().Counting(); }));
    game.now += 100'000;
  };
  game.answerYes = false;
  Named<QAction>(*game.frame, "newGame")->trigger();
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_TRUE(RunUntil([&] { return game.Clock().Counting(); }));
  EXPECT_EQ(game.Field("whiteClockField"), "\u25B8 White 5:00");
}

TEST(ClockWindow, ThePlayerIsWarnedAndToldBothClocks) {
  ClockGame game;
  game.Choose("clock1");
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  game.now += 31'000;
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "30 seconds left"; }))
      << game.Board().Announcement();
  game.now += 20'000;
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "10 seconds left"; }))
      << game.Board().Announcement();
  game.Board().setFocus();
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "White 0:09.0, Black 1:00"; }))
      << game.Board().Announcement();
}

// The choice is remembered; without a clock nothing shows and the PGN is as before.
TEST(ClockWindow, NoClockByDefaultAndTheChoiceRemembered) {
  ClockGame game;
  EXPECT_TRUE(Named<QAction>(*game.frame, "clockNone")->isChecked());
  EXPECT_FALSE(Named<QLabel>(*game.frame, "whiteClockField")->isVisible());
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  EXPECT_EQ(game.Pgn().find("TimeControl"), std::string::npos);
  EXPECT_EQ(game.Pgn().find("%clk"), std::string::npos);
  EXPECT_EQ(game.Board().MoveTimeBudget(), 0);
  game.Choose("clock10plus5");
  game.Open();
  EXPECT_TRUE(Named<QAction>(*game.frame, "clock10plus5")->isChecked());
  EXPECT_TRUE(Named<QLabel>(*game.frame, "whiteClockField")->isVisible());
  // The game in progress came back with the frame, White to move: White's clock runs.
  EXPECT_EQ(Named<QLabel>(*game.frame, "whiteClockField")->text(), "\u25B8 White 10:00");
  EXPECT_EQ(game.Board().MoveTimeBudget(), 600'000 / 30 + 4'000);
}

}  // namespace
