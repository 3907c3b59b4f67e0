// The game kept between runs: written whole to its file after each change,
// brought back at the next start as it was, an ended game kept, a damaged
// file set aside, and the Game menu's choice to start afresh.

#include "FramedGame.h"
#include "app/LastGameFile.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStatusBar>

#include <string>

namespace {

std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

void Paste(FramedGame& game, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
}

std::string StatusMessage(FramedGame& game) {
  return game.frame->statusBar()->currentMessage().toStdString();
}

TEST(LastGameFile, WrittenWholeOverTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("folder/last-game.pgn");  // the folder is made
  QString error;
  ASSERT_TRUE(WriteLastGame(path, std::string(5000, 'x'), &error)) << error.toStdString();
  ASSERT_TRUE(WriteLastGame(path, "1. e4 *\n", &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(path), "1. e4 *\n");
  // Nothing of the new file is left beside it.
  EXPECT_EQ(QDir(dir.filePath("folder")).entryList(QDir::Files), QStringList{"last-game.pgn"});
}

// Each game is played or pasted, the program started again, and the game is back.
TEST(LastGame, ComesBackAtTheNextStart) {
  struct Case {
    const char* Name;
    std::function<void(FramedGame&)> Play;
    std::string Fen;
    std::vector<std::string> List;
    std::string State;
  };
  const Case cases[] = {
      {"in progress",
       [](FramedGame& game) { ASSERT_TRUE(game.TypeAndAwaitReply("e4")); },
       "",
       {},
       "White to move"},
      {"ended",
       [](FramedGame& game) { Paste(game, "1. f3 e5 2. g4 Qh4# 0-1"); },
       "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
       {"1. F2-F3", "              E7-E5", "2. G2-G4", "              D8-H4"},
       "Checkmate: Black wins"},
      {"from a position",
       [](FramedGame& game) { Paste(game, "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1"); },
       "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1",
       {},
       "White to move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FramedGame game;
    c.Play(game);
    const std::string fen = game.Board().Fen(), pgn = ReadAll(LastGamePath());
    const std::vector<std::string> list = game.List();
    EXPECT_NE(pgn.find("[TavrenchiSide \"White\"]"), std::string::npos) << pgn;
    if (!c.Fen.empty()) {
      EXPECT_EQ(fen, c.Fen);
    }
    if (!c.List.empty()) {
      EXPECT_EQ(list, c.List);
    }

    game.Open();
    EXPECT_EQ(game.Board().Fen(), fen);
    EXPECT_EQ(game.List(), list);
    EXPECT_EQ(StatusMessage(game), "Your last game is back");
    EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement().rfind("Your last game is back", 0) == 0; }))
        << game.Board().Announcement();
    EXPECT_EQ(game.State(), c.State);
    // Written again as it was read: the program's own tags once.
    const std::string again = ReadAll(LastGamePath());
    EXPECT_EQ(again.find("TavrenchiSide"), again.rfind("TavrenchiSide")) << again;
  }
}

TEST(LastGame, BlackSideAndLevelComeBack) {
  FramedGame game;
  Named<QAction>(game.Client(), "levelUp")->trigger();
  Named<QAction>(game.Client(), "playBlack")->trigger();
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));
  game.Open();
  EXPECT_EQ(game.List().size(), 1u);
  EXPECT_TRUE(game.Board().ComputerPlaysWhite());
  EXPECT_FALSE(game.Board().ComputerPlaysBlack());
  EXPECT_EQ(game.Client().Session().Level(), 3);
}

// New game starts over, and the item off starts as the program always did.
TEST(LastGame, NewGameOrTheItemOffStartsAfresh) {
  FramedGame game;
  QAction* item = Named<QAction>(*game.frame, "continueLastGame");
  EXPECT_TRUE(item->isCheckable() && item->isChecked());
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  Named<QAction>(game.Client(), "newGame")->trigger();
  game.Open();
  EXPECT_TRUE(game.List().empty());
  EXPECT_EQ(StatusMessage(game), "");

  ASSERT_TRUE(game.TypeAndAwaitReply("d4"));
  Named<QAction>(*game.frame, "continueLastGame")->trigger();
  game.Open();
  EXPECT_FALSE(Named<QAction>(*game.frame, "continueLastGame")->isChecked());
  EXPECT_TRUE(game.List().empty());
  EXPECT_EQ(game.messages.size(), 1u);  // the new game's question
}

TEST(LastGame, ADamagedFileIsSetAside) {
  FramedGame game;
  ASSERT_TRUE(WriteLastGame(LastGamePath(), "1. e4 e5 2. Ke3 *", nullptr));
  game.Open();
  EXPECT_TRUE(game.List().empty());
  EXPECT_TRUE(game.messages.empty());
  EXPECT_EQ(StatusMessage(game).rfind("Your last game could not be read", 0), 0u) << StatusMessage(game);
  EXPECT_EQ(ReadAll(DamagedPath(LastGamePath())), "1. e4 e5 2. Ke3 *");
  // The game played now is kept in the file's place.
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  EXPECT_NE(ReadAll(LastGamePath()).find("1. e4"), std::string::npos);
}

}  // namespace
