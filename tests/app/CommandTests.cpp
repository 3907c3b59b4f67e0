// The window's commands: one action each, whichever way the player reaches
// it (picture button, keys, the Game menu, the move list's menu), and none
// acting while the computer's move is being handed to the board.

#include "FramedGame.h"
#include "app/OpponentMenu.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace {

struct CommandWays {
  const char* action;
  const char* button;  // null: no picture button
  QKeySequence keys;
  bool inGameMenu;
  bool inListMenu;
};

const CommandWays kCommands[] = {
    {"newGame", "newGameButton", Qt::CTRL | Qt::Key_N, true, false},
    {"takeBack", nullptr, Qt::CTRL | Qt::Key_Z, true, false},
    {"undo", "undoButton", {}, false, false},
    {"levelUp", "levelUpButton", Qt::Key_Plus, false, false},
    {"levelDown", "levelDownButton", Qt::Key_Minus, false, false},
    {"playWhite", "whiteButton", {}, false, false},
    {"playBlack", "blackButton", {}, false, false},
    {"loadSteps", nullptr, {}, false, true},
    {"saveSteps", nullptr, {}, false, true},
    {"saveGameAsPgn", nullptr, {}, true, true},
    {"openPgnGame", nullptr, {}, true, true},
    {"copyGameAsPgn", nullptr, Qt::CTRL | Qt::Key_C, true, true},
    {"copyPositionAsFen", nullptr, Qt::CTRL | Qt::SHIFT | Qt::Key_C, true, true},
    {"pasteGameOrPosition", nullptr, Qt::CTRL | Qt::Key_V, true, true},
    {"about", "aboutButton", {}, false, false},
    {"exit", "exitButton", Qt::CTRL | Qt::Key_Q, true, false},
};

bool Holds(QMenu* menu, QAction* action) { return menu->actions().contains(action); }

void PressKeys(const QKeySequence& keys) {
  const QKeyCombination key = keys[0];
  QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

}  // namespace

TEST(Commands, EachIsOneActionForItsButtonItsKeysAndItsMenus) {
  FramedGame game;
  game.answerYes = false;    // the questions keep the game and the window
  game.AnswerFileDialogs();  // with no name: cancelled
  QGuiApplication::clipboard()->clear();
  game.frame->activateWindow();
  ASSERT_TRUE(RunUntil([&] { return game.Board().hasFocus(); }));
  QMenu* gameMenu = game.frame->menuBar()->actions()[0]->menu();
  QMenu* listMenu = Named<QMenu>(game.Client(), "moveListMenu");

  for (const CommandWays& c : kCommands) {
    SCOPED_TRACE(c.action);
    QAction* action = Named<QAction>(*game.frame, c.action);
    ASSERT_NE(action, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);
    int expected = 0;
    if (c.button) {
      Click(Named<TBmpButton>(game.Client(), c.button));
      EXPECT_EQ(triggered.count(), ++expected) << "by its button";
    }
    EXPECT_EQ(action->shortcut(), c.keys);
    if (!c.keys.isEmpty()) {
      game.Board().setFocus();
      PressKeys(c.keys);
      EXPECT_EQ(triggered.count(), ++expected) << "by its keys";
    }
    EXPECT_EQ(Holds(gameMenu, action), c.inGameMenu);
    EXPECT_EQ(Holds(listMenu, action), c.inListMenu);
  }
  EXPECT_TRUE(game.frame->isVisible());
}

// The computer's mate is executed inside the hand-off, and its boxes open
// there: the commands tried meanwhile do nothing, and act again afterwards.
TEST(Commands, NoneActsWhileTheComputersMoveIsHandedOver) {
  FramedGame game;
  QGuiApplication::clipboard()->setText("r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1");
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  ASSERT_EQ(game.Board().Fen(), "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1");
  bool inHandOff = false;
  game.whileBoxOpen = [&] {
    inHandOff = game.Board().InEngineHandOff();
    for (const char* command : {"newGame", "takeBack", "levelDown", "pasteGameOrPosition", "exit"})
      Named<QAction>(*game.frame, command)->trigger();
    Named<TOpponentMenu>(*game.frame, "opponentMenu")->Items()[1]->trigger();  // the first beginner
  };
  Named<QAction>(*game.frame, "levelUp")->trigger();  // wakes the engine
  ASSERT_TRUE(RunUntil([&] { return !game.messages.empty(); }));
  game.whileBoxOpen = nullptr;
  EXPECT_TRUE(inHandOff);
  EXPECT_EQ(game.messages, (std::vector<std::string>{"Tavrenchi Chess: Check!", "Tavrenchi Chess: Mate!"}));
  EXPECT_EQ(game.List(), (std::vector<std::string>{"              A8-A1"}));
  EXPECT_EQ(game.Client().Session().Level(), 3);
  EXPECT_TRUE(game.Client().Session().OpponentChoice().IsLevel());
  EXPECT_TRUE(game.frame->isVisible());

  Named<QAction>(*game.frame, "newGame")->trigger();
  EXPECT_EQ(game.messages.back(), "Confirm: Do you really want to start a new game?");
}
