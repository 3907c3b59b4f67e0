// The move list written to and read back from step-list files, through the
// list's menu, with the file dialogs answered by the test.

#include "GameWindow.h"
#include "platform/StringList.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string kStart = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";
const std::vector<std::string> kThreeLines = {"1. E2-E4", "              E7-E5", "2. G1-F3"};

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct StepLists : testing::Test {
  GameWindow game;
  QTemporaryDir dir;

  StepLists() {
    game.SettleAfterStart();
    game.AnswerFileDialogs();
  }

  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }

  void Save(const std::string& name) {
    game.fileName = Path(name);
    Named<QAction>(game.window, "saveSteps")->trigger();
  }
  void Load(const std::string& name) {
    game.fileName = Path(name);
    Named<QAction>(game.window, "loadSteps")->trigger();
  }
};

TEST_F(StepLists, RightClickOnTheListOpensTheirMenu) {
  TListBox& lb = *Named<TListBox>(game.window, "moveList");
  QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, lb.mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(lb.viewport(), &event);
  QMenu& menu = *Named<QMenu>(game.window, "moveListMenu");
  EXPECT_TRUE(menu.isVisible());
  ASSERT_GE(menu.actions().size(), 2);  // the game formats follow
  EXPECT_EQ(menu.actions()[0]->text(), "Load steps...");
  EXPECT_EQ(menu.actions()[1]->text(), "Save steps...");
  menu.hide();
}

// A save replaces whatever the file held; loading gives back the lines, shows
// the game's start, and a second save repeats the first byte for byte.
TEST_F(StepLists, SaveThenLoadGivesBackTheSameLines) {
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  ASSERT_TRUE(game.PlayAndAwaitReply(D2, D4));
  const std::vector<std::string> lines = game.List();
  WriteBytes(Path("game.ste"), std::string(500, 'x'));

  Save("game");
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(ReadBytes(Path("game.ste")), expected);

  Named<TListBox>(game.window, "moveList")->SetItems({});
  Load("game.ste");
  EXPECT_EQ(game.List(), lines);
  EXPECT_EQ(Named<TListBox>(game.window, "moveList")->ItemIndex(), -1);
  EXPECT_EQ(game.board.Position(), kStart);
  EXPECT_TRUE(game.board.WhiteToMove());
  EXPECT_FALSE(game.board.Thinking());

  Save("again.ste");
  EXPECT_EQ(ReadBytes(Path("again.ste")), expected);
  EXPECT_TRUE(game.messages.empty());
}

TEST_F(StepLists, AnEmptyListMakesAnEmptyFile) {
  Save("empty.ste");
  EXPECT_EQ(std::filesystem::file_size(Path("empty.ste")), 0u);
  Named<TListBox>(game.window, "moveList")->SetItems(kThreeLines);
  Load("empty.ste");
  EXPECT_TRUE(game.List().empty());
}

// Before any move the board has no recorded start to show, and stays as it is.
TEST_F(StepLists, EveryLineEndingLoadsAlike) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    WriteBytes(Path("ends.ste"), kThreeLines[0] + end + kThreeLines[1] + end + kThreeLines[2]);
    Load("ends.ste");
    EXPECT_EQ(game.List(), kThreeLines);
    EXPECT_EQ(game.board.Position(), kStart);
  }
}

// One message naming the file and the reason; the list and the board stay.
TEST_F(StepLists, AFileErrorIsShownAndChangesNothing) {
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  const std::string position = game.board.Position();
  const std::vector<std::string> lines = game.List();
  const std::string missing = Path("missing.ste");
  const std::string uncreatable = Path("no-such-folder/game.ste");

  Load("missing.ste");
  Save("no-such-folder/game.ste");

  ASSERT_EQ(game.messages.size(), 2u);
  for (const auto& [message, path] :
       {std::pair{game.messages[0], missing}, {game.messages[1], uncreatable}}) {
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    EXPECT_TRUE(message.starts_with("Tavrenchi Chess: ")) << message;
  }
  EXPECT_EQ(game.List(), lines);
  EXPECT_EQ(Named<TListBox>(game.window, "moveList")->ItemIndex(), 1);
  EXPECT_EQ(game.board.Position(), position);
  EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
}

// A huge file, a FIFO or a device is refused as a missing file is: it neither
// fills the memory nor blocks the window.
TEST_F(StepLists, WhatIsNoStepListIsRefusedAndChangesNothing) {
  ASSERT_TRUE(game.PlayAndAwaitReply(E2, E4));
  const std::string position = game.board.Position();
  const std::vector<std::string> lines = game.List();
  WriteBytes(Path("huge.ste"), std::string(TStringList::MaxFileSize + 1, 'x'));
  ASSERT_EQ(mkfifo(Path("pipe.ste").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", Path("zero.ste").c_str()), 0);

  for (const std::string name : {"huge.ste", "pipe.ste", "zero.ste"}) {
    game.messages.clear();
    Load(name);
    ASSERT_EQ(game.messages.size(), 1u) << name;
    EXPECT_TRUE(game.messages[0].starts_with("Tavrenchi Chess: Cannot open file \"" + Path(name) + "\". "))
        << game.messages[0];
    EXPECT_EQ(game.List(), lines);
    EXPECT_EQ(Named<TListBox>(game.window, "moveList")->ItemIndex(), 1);
    EXPECT_EQ(game.board.Position(), position);
  }
}

TEST_F(StepLists, CancelledDialogsDoNothing) {
  Named<TListBox>(game.window, "moveList")->SetItems(kThreeLines);
  Named<QAction>(game.window, "loadSteps")->trigger();
  Named<QAction>(game.window, "saveSteps")->trigger();
  EXPECT_EQ(game.List(), kThreeLines);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));
}

}  // namespace
