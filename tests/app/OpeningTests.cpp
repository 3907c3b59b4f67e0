// The opening in the window: its name in the status bar, the saved game and
// on request, and the computer's side playing from the opening book, varied
// by game, while the book holds the position and the opponent's first
// half-moves last.

#include "FramedGame.h"
#include "app/GameSession.h"
#include "support/MouseInput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kModernSicilian = "Sicilian Defense: Modern Variations (B50)";
const std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};

struct OpeningGame : FramedGame {
  TGameSession& Session() { return Client().Session(); }
  std::string Opening() { return Named<QLabel>(*frame, "openingField")->text().toStdString(); }
  void Paste(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    Named<QAction>(*frame, "pasteGameOrPosition")->trigger();
  }
  std::string Pgn() {
    Named<QAction>(*frame, "copyGameAsPgn")->trigger();
    return QGuiApplication::clipboard()->text().toStdString();
  }
  void ClickLine(int line) {
    TListBox& list = *Named<TListBox>(Client(), "moveList");
    Click(list.viewport(), list.visualItemRect(list.item(line)).center());
  }
};

// The frame as a new run opens it with the book in play, the project's own
// book in place of whatever the machine has, so that the test does not
// depend on it.
struct BookGame : OpeningGame {
  BookGame() {
    QSettings().remove("opponent/book");
    Open();
    Session().Book().SetFile(TAVRENCHI_OPENING_BOOK);
  }

  // The computer's reply to 1. e4 in a new game whose book choices the seed fixes.
  std::string ReplyToE4(std::uint64_t seed) {
    Session().FBookSeed = seed;
    Session().NewGame();
    EXPECT_TRUE(TypeAndAwaitReply("e4"));
    return List().at(1);
  }
};

}  // namespace

// Named by position: the line and a transposition of it alike, in the
// status bar's own field and in the PGN's tags.
TEST(Openings, APastedLineIsNamedInTheStatusBarAndThePgn) {
  OpeningGame game;
  EXPECT_EQ(game.Opening(), "");
  for (const char* line : {"1. e4 c5 2. Nf3 d6", "1. Nf3 d6 2. e4 c5"}) {
    SCOPED_TRACE(line);
    game.Paste(line);
    EXPECT_EQ(game.Opening(), kModernSicilian);
    EXPECT_EQ(game.State(), "White to move");
    const std::string pgn = game.Pgn();
    EXPECT_NE(pgn.find("[ECO \"B50\"]\n[Opening \"Sicilian Defense: Modern Variations\"]\n"),
              std::string::npos)
        << pgn;
  }
}

// The field names the position shown: a click in the list, an undo, a new
// game; Ctrl+Shift+O says it to a screen reader.
TEST(Openings, TheNameFollowsTheShownPositionAndIsSaidOnRequest) {
  OpeningGame game;
  game.Paste("1. e4 c5 2. Nf3 d6");
  game.ClickLine(1);
  EXPECT_EQ(game.Opening(), "Sicilian Defense (B20)");
  game.ClickLine(3);
  EXPECT_EQ(game.Opening(), kModernSicilian);

  QTest::keyClick(&game.Board(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "Opening: " + kModernSicilian; }))
      << game.Board().Announcement();

  game.Session().UndoHalfMove();
  EXPECT_EQ(game.Opening(), "Sicilian Defense (B27)");
  game.Session().NewGame();
  EXPECT_EQ(game.Opening(), "");
  QTest::keyClick(&game.Board(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "No opening named"; }))
      << game.Board().Announcement();
}

// With the book, different games open differently, each reply said to be a
// book move: the level's and a beginner rung's.
TEST(OpeningBook, VariesTheComputersFirstReplies) {
  BookGame game;
  game.Session().FBeginnerSeed = 18;
  for (const TOpponentChoice& opponent : {TOpponentChoice::Level(), TOpponentChoice::Beginner(0)}) {
    SCOPED_TRACE(opponent.Key().toStdString());
    game.Session().SetOpponent(opponent);
    std::set<std::string> replies;
    for (std::uint64_t seed : kSeeds) {
      replies.insert(game.ReplyToE4(seed));
      EXPECT_EQ(game.State(), "Book move. White to move");
    }
    EXPECT_GE(replies.size(), 2u);
  }
}

// Without the book, or without a book file, the level's search gives the
// same reply every time, and nothing is said of a missing file.
TEST(OpeningBook, OffOrMissingTheSearchRepliesAlike) {
  BookGame game;
  Named<QAction>(*game.frame, "playFromBook")->trigger();
  ASSERT_FALSE(game.Session().PlaysFromBook());
  std::set<std::string> searched;
  for (std::uint64_t seed : kSeeds) {
    searched.insert(game.ReplyToE4(seed));
    EXPECT_EQ(game.State(), "White to move");
  }
  EXPECT_EQ(searched.size(), 1u);

  Named<QAction>(*game.frame, "playFromBook")->trigger();
  ASSERT_TRUE(game.Session().PlaysFromBook());
  game.Session().Book().SetFile(game.settings.dir.filePath("no-such-book.bin").toStdString());
  std::set<std::string> bookless;
  for (std::uint64_t seed : kSeeds) bookless.insert(game.ReplyToE4(seed));
  EXPECT_EQ(bookless, searched);
  EXPECT_TRUE(game.messages.empty()) << game.messages.front();
}

// Level 0 plays its first 6 half-moves from the book, the top level its first
// 16: at the 8th, the one searches and the other still plays from the book.
TEST(OpeningBook, TheLevelLeavesTheBookAfterItsHalfMoves) {
  BookGame game;
  game.Paste("1. e4 c5 2. Nf3 d6 3. d4 cxd4");
  for (const auto& [level, state] :
       {std::pair{0, "White to move"}, std::pair{engine::MaxLevel, "Book move. White to move"}}) {
    SCOPED_TRACE(level);
    game.Session().SetLevel(level);
    ASSERT_TRUE(game.TypeAndAwaitReply("Nxd4"));
    EXPECT_EQ(game.State(), state);
    game.Session().TakeBack();
  }
}

// A level change while a book move is due drops it: the new level, past its
// book, searches, and nothing is left thinking.
TEST(OpeningBook, ALevelChangeDropsTheBookMoveDue) {
  BookGame game;
  game.Paste("1. e4 c5 2. Nf3 d6 3. d4 cxd4");
  game.Session().SetLevel(engine::MaxLevel);
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "Nxd4");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  ASSERT_TRUE(game.Board().Thinking()) << "the book move is due";
  game.Session().SetLevel(0);
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 8; }));
  EXPECT_EQ(game.State(), "White to move");
  EXPECT_TRUE(RunUntil([&] { return !game.Board().Thinking(); }));
}

// On by default, and remembered.
TEST(OpeningBook, TheMenuItemIsOnByDefaultAndRemembered) {
  BookGame game;
  for (bool on : {true, false, true}) {
    QAction& item = *Named<QAction>(*game.frame, "playFromBook");
    EXPECT_EQ(item.isChecked(), on);
    EXPECT_EQ(game.Session().PlaysFromBook(), on);
    EXPECT_EQ(item.text(), "Play from the opening &book");
    EXPECT_TRUE(game.frame->menuBar()->actions()[2]->menu()->actions().contains(&item));
    item.trigger();
    game.Open();
  }
}
