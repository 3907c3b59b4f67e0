// The main window's frame: its menus and their commands, the status bar, the
// View menu's choices remembered between runs, taking back a move, and the
// questions asked before a game is lost.

#include "FramedGame.h"
#include "app/OpponentMenu.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::vector<std::string> MenuTexts(QMenu* menu) {
  std::vector<std::string> texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator())
      texts.push_back(
          action->text().remove('&').toStdString() +
          (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString().toStdString()));
  return texts;
}

TEST(MainFrame, MenusAboveAndStatusBelowTheUnchangedWindow) {
  FramedGame game;
  TMainFrame& f = *game.frame;
  EXPECT_EQ(f.windowTitle(), "Tavrenchi Chess 1.00");
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  // The client area keeps its size and its controls their places.
  EXPECT_EQ(game.Client().size(), QSize(599, 420));
  EXPECT_EQ(game.Board().geometry(), QRect(46, 50, 312, 312));
  EXPECT_EQ(game.Client().geometry().top(), f.menuBar()->geometry().bottom() + 1);

  const QList<QAction*> menus = f.menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(MenuTexts(menus[0]->menu()),
            (std::vector<std::string>{"New game Ctrl+N", "Take back my move Ctrl+Z", "Clock",
                                      "Open PGN game...", "Save game as PGN...", "Copy game as PGN Ctrl+C",
                                      "Copy position as FEN Ctrl+Shift+C", "Paste game or position Ctrl+V",
                                      "Continue the last game at start", "Exit Ctrl+Q"}));
  EXPECT_EQ(MenuTexts(menus[1]->menu()),
            (std::vector<std::string>{"Mark the last move", "Mark a king in check",
                                      "Ask for the promotion piece", "Message boxes for check and mate",
                                      "Board", "Pieces", "Moves in standard notation", "Sounds", "Zoom"}));
  EXPECT_EQ(menus[2]->menu(),
            Named<TOpponentMenu>(f, "opponentMenu")->AddEngineAction()->parent());  // its own tests say more
  EXPECT_EQ(MenuTexts(menus[3]->menu()),
            (std::vector<std::string>{"Playing by keyboard and screen reader", "About"}));

  Named<QAction>(f, "keyboardHelp")->trigger();
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_TRUE(game.messages[0].starts_with("Playing by keyboard and screen reader: ")) << game.messages[0];
  EXPECT_NE(game.messages[0].find("Ctrl+Z takes back your move"), std::string::npos);

  EXPECT_EQ(game.State(), "White to move");
  EXPECT_EQ(Named<QLabel>(f, "levelField")->text(), "Level 2");
  // Screen readers read the fields' texts.
  for (const auto& [field, text, description] :
       {std::tuple{Named<QLabel>(f, "stateField"), "White to move", "Game state"},
        {Named<QLabel>(f, "levelField"), "Level 2", "Opponent"}}) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
    EXPECT_EQ(read->text(QAccessible::Name), text);
    EXPECT_EQ(read->text(QAccessible::Description), description);
  }
  QTest::keyClick(&game.Board(), Qt::Key_Plus);
  EXPECT_EQ(Named<QLabel>(f, "levelField")->text(), "Level 3");
  EXPECT_TRUE(RunUntil([&] { return game.Board().Announcement() == "Level 3"; }))
      << game.Board().Announcement();
}

TEST(MainFrame, ViewChoicesAreOnAtFirstAndRememberedBetweenRuns) {
  FramedGame game;
  for (QAction* item :
       {Named<QAction>(*game.frame, "markLastMove"), Named<QAction>(*game.frame, "markCheck"),
        Named<QAction>(*game.frame, "askPromotionPiece"), Named<QAction>(*game.frame, "checkMessages")}) {
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
  }
  EXPECT_TRUE(game.Board().MarkLastMove() && game.Board().MarkCheck() && game.Board().AskPromotionPiece());
  EXPECT_TRUE(game.Client().CheckMessages());

  Named<QAction>(*game.frame, "markLastMove")->trigger();
  Named<QAction>(*game.frame, "checkMessages")->trigger();
  EXPECT_FALSE(game.Board().MarkLastMove());
  EXPECT_FALSE(game.Client().CheckMessages());
  EXPECT_TRUE(game.Board().hasFocus() || !game.frame->isActiveWindow());

  game.Open();
  EXPECT_FALSE(Named<QAction>(*game.frame, "markLastMove")->isChecked());
  EXPECT_FALSE(game.Board().MarkLastMove());
  EXPECT_TRUE(game.Board().MarkCheck());
  EXPECT_TRUE(game.Board().AskPromotionPiece());
  EXPECT_FALSE(game.Client().CheckMessages());
}

// Without the boxes the status bar and the announcement carry the check.
TEST(MainFrame, CheckWithoutItsBoxIsInTheStatusBar) {
  FramedGame game;
  Named<QAction>(*game.frame, "checkMessages")->setChecked(false);
  game.answerYes = true;
  QGuiApplication::clipboard()->setText("4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1");
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  QTest::keyClicks(&game.Board(), "Qd7");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  EXPECT_TRUE(game.messages.empty());
  EXPECT_EQ(game.State().rfind("Black to move, in check", 0), 0u) << game.State();
}

// A game played by keys alone ends with its result in the status bar and the
// PGN; the "Mate!" box comes while its View item is on.
TEST(MainFrame, TheGamesEndIsInTheStatusBarAndThePgn) {
  FramedGame game;
  QGuiApplication::clipboard()->setText("k7/8/1K6/8/8/8/7Q/8 w - - 0 1");
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "Qh8");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  EXPECT_EQ(game.messages, (std::vector<std::string>{"Tavrenchi Chess: Check!", "Tavrenchi Chess: Mate!"}));
  EXPECT_EQ(game.State(), "Checkmate: White wins");
  // A move tried now is refused beside the result, which is shown once.
  DragPiece(game.Board(), H8, H1);
  EXPECT_EQ(Named<QLabel>(*game.frame, "typedMoveField")->text(), "The game is over");
  EXPECT_TRUE(RunUntil([&] {
    return game.Board().Announcement() == "The game is over: Checkmate: White wins";
  })) << game.Board().Announcement();
  Named<QAction>(*game.frame, "copyGameAsPgn")->trigger();
  const std::string pgn = QGuiApplication::clipboard()->text().toStdString();
  EXPECT_NE(pgn.find("[Result \"1-0\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("1. Qh8# 1-0"), std::string::npos) << pgn;
}

// A whole game by keys alone: a new game, a position pasted, moves by the
// cursor and typed, one taken back and played again, and the mate; the status
// bar and the PGN copied through the Game menu, opened by Alt+G, carry the
// result.
TEST(MainFrame, AWholeGameByKeysAloneEndsWithItsResultInTheStatusBarAndThePgn) {
  FramedGame game;
  game.frame->activateWindow();
  ASSERT_TRUE(RunUntil([&] { return game.Board().hasFocus(); }));
  const auto type = [](const char* move) {
    QTest::keyClicks(QApplication::focusWidget(), move);
    Press(Qt::Key_Return);
  };
  const auto awaitLines = [&](std::size_t lines) {
    return RunUntil([&] { return game.List().size() == lines; });
  };
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  Press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(game.List().empty());
  // Black's king is shut in: each reply is its pawn's one step.
  const char* const start = "k7/8/1KN5/7p/8/8/8/4R3 w - - 0 1";
  QGuiApplication::clipboard()->setText(start);
  Press(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(game.Board().Fen(), start);

  KeyTo(game.Board(), E1);
  KeyTo(game.Board(), E2);
  ASSERT_TRUE(awaitLines(2));
  type("Re3");
  ASSERT_TRUE(awaitLines(4));
  Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(game.List().size(), 2u);
  type("e2e3");
  ASSERT_TRUE(awaitLines(4));
  type("Re8");
  ASSERT_EQ(game.List().size(), 5u);
  EXPECT_EQ(game.messages, (std::vector<std::string>{"Confirm: Do you really want to start a new game?",
                                                     "Tavrenchi Chess: Check!", "Tavrenchi Chess: Mate!"}));
  EXPECT_EQ(game.State(), "Checkmate: White wins");

  // A menu closed by Escape gives the keys back to the board.
  Press(Qt::Key_G, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_TRUE(RunUntil([&] { return game.frame->focusWidget() == &game.Board(); }));
  game.frame->activateWindow();  // offscreen, the closed menu keeps the activation
  ASSERT_TRUE(RunUntil([&] { return game.Board().hasFocus(); }));
  Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), game.Board().Fen());
  Press(Qt::Key_C, Qt::ControlModifier);
  const std::string copied = QGuiApplication::clipboard()->text().toStdString();

  Press(Qt::Key_G, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_C);
  const std::string pgn = QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(copied, pgn);
  EXPECT_NE(pgn.find("[Result \"1-0\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("[FEN \"" + std::string(start) + "\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("\n1. Re2 h4 2. Re3 h3 3. Re8# 1-0\n"), std::string::npos) << pgn;
  EXPECT_TRUE(game.Board().hasFocus());
}

// Keys typed while the "Check!" box is open make a move, played once the box
// has closed.
TEST(MainFrame, AMoveTypedWhileTheCheckBoxIsOpenIsPlayed) {
  FramedGame game;
  game.whileBoxOpen = [&] {
    QWidget* box = Named<TListBox>(game.Client(), "moveList");  // any widget but the board has the keys
    QTest::keyClicks(box, "e4");
    QTest::keyClick(box, Qt::Key_Return);
  };
  game.Client().BoardCheck(&game.Board(), E7, E5);
  EXPECT_EQ(game.messages, (std::vector<std::string>{"Tavrenchi Chess: Check!"}));
  EXPECT_TRUE(game.List().empty());  // not while the box's event runs
  ASSERT_TRUE(RunUntil([&] { return !game.List().empty(); }));
  EXPECT_EQ(game.List()[0], "1. E2-E4");
}

TEST(MainFrame, TypedMovesShowInTheStatusBar) {
  FramedGame game;
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "e2e5");
  EXPECT_EQ(Named<QLabel>(*game.frame, "typedMoveField")->text(), "e2e5");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  EXPECT_EQ(Named<QLabel>(*game.frame, "typedMoveField")->text(), "e2e5: no legal move matches it");
  QTest::keyClick(&game.Board(), Qt::Key_Escape);
  EXPECT_EQ(Named<QLabel>(*game.frame, "typedMoveField")->text(), "");
}

// Two half-moves go, or one while the reply has not come; the record loses
// them, so the next move asks nothing.
TEST(MainFrame, TakeBackRemovesThePlayersMoveAndTheReply) {
  FramedGame game;
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  ASSERT_TRUE(game.TypeAndAwaitReply("d4"));
  Named<QAction>(*game.frame, "takeBack")->trigger();
  EXPECT_EQ(game.List().size(), 2u);
  EXPECT_TRUE(game.Board().WhiteToMove());
  EXPECT_EQ(game.Board().Game().RecordedMoves().size(), 2u);
  // Told after the sentences before it have had their time.
  EXPECT_TRUE(RunUntil([&] {
    return game.Board().Announcement() == "Your move and the reply taken back. White to move";
  })) << game.Board().Announcement();
  EXPECT_EQ(game.State(), "White to move");
  // The computer does not replay.
  RunFor(200);
  EXPECT_EQ(game.List().size(), 2u);

  // Playing Black, before the computer's reply: only the player's move goes.
  Named<QAction>(game.Client(), "playBlack")->trigger();
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 3; }));
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "Nc6");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  ASSERT_EQ(game.List().size(), 4u);  // the reply needs the event loop
  Named<QAction>(*game.frame, "takeBack")->trigger();
  EXPECT_EQ(game.List().size(), 3u);
  EXPECT_FALSE(game.Board().WhiteToMove());
  EXPECT_TRUE(RunUntil([&] {
    return game.Board().Announcement().rfind("Your move taken back. Black to move", 0) == 0;
  })) << game.Board().Announcement();
}

// A move from a position the list shows asks first; No shows the game's end
// again with nothing lost.
TEST(MainFrame, PlayingFromAnEarlierPositionAsksFirst) {
  FramedGame game;
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  ASSERT_TRUE(game.TypeAndAwaitReply("d4"));
  const std::string end = game.Board().Fen();
  const auto showLine = [&](int k) {
    Named<TListBox>(game.Client(), "moveList")->SetItemIndex(k);
    game.Client().MoveListClick(Named<TListBox>(game.Client(), "moveList"));
  };
  showLine(1);
  ASSERT_NE(game.Board().Fen(), end);
  game.answerYes = false;
  game.Board().setFocus();
  QTest::keyClicks(&game.Board(), "Nf3");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  EXPECT_EQ(game.messages,
            (std::vector<std::string>{"Confirm: Play from here? The 2 later half-moves will be lost."}));
  EXPECT_EQ(game.Board().Fen(), end);
  EXPECT_EQ(game.List().size(), 4u);
  EXPECT_EQ(Named<TListBox>(game.Client(), "moveList")->ItemIndex(), 3);

  // Where the computer's side is to move, its pieces stay put: nothing asks.
  showLine(0);
  const std::string afterE4 = game.Board().Fen();
  DragPiece(game.Board(), E7, E5);
  EXPECT_EQ(game.messages.size(), 1u);
  EXPECT_EQ(game.Board().Fen(), afterE4);

  showLine(1);
  game.answerYes = true;
  QTest::keyClicks(&game.Board(), "Nf3");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  ASSERT_GE(game.List().size(), 3u);
  EXPECT_EQ(game.List()[2], "2. G1-F3");
  EXPECT_TRUE(RunUntil([&] { return game.List().size() == 4 && game.Board().WhiteToMove(); }));
  EXPECT_EQ(game.messages.size(), 2u);
}

// Paste, like New game, asks before a game with moves is replaced.
TEST(MainFrame, PasteAsksBeforeReplacingAGameInProgress) {
  FramedGame game;
  QGuiApplication::clipboard()->setText("8/8/8/8/8/4k3/8/4K3 w - - 0 1");
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  EXPECT_TRUE(game.messages.empty());  // nothing to lose
  EXPECT_EQ(game.State(), "Draw: neither side can mate");

  Named<QAction>(*game.frame, "newGame")->trigger();
  ASSERT_TRUE(game.TypeAndAwaitReply("e4"));
  game.messages.clear();
  game.answerYes = false;
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  EXPECT_EQ(game.messages,
            (std::vector<std::string>{"Confirm: Do you really want to replace the game in progress?"}));
  EXPECT_EQ(game.List().size(), 2u);
  game.answerYes = true;
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  EXPECT_TRUE(game.List().empty());
  EXPECT_TRUE(RunUntil([&] {
    return game.Board().Announcement() == "Game pasted. Draw: neither side can mate";
  })) << game.Board().Announcement();

  // A finished game has nothing in progress to lose.
  QGuiApplication::clipboard()->setText("k7/8/1K6/8/8/8/7Q/8 w - - 0 1");
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  QTest::keyClicks(&game.Board(), "Qh8");
  QTest::keyClick(&game.Board(), Qt::Key_Return);
  ASSERT_EQ(game.State(), "Checkmate: White wins");
  game.messages.clear();
  game.answerYes = false;
  Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  EXPECT_TRUE(game.messages.empty()) << game.messages.front();
  EXPECT_TRUE(game.List().empty());
}

}  // namespace
