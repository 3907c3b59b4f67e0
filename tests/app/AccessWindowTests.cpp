// The main window without a mouse and without sight: whole games by keys and
// by clicks, the shortcuts, the order of Tab, and what screen readers learn of
// each control.

#include "GameWindow.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string MoveText(Square from, Square to) {
  const auto name = [](Square s) {
    // The offsets map file 1 to 'a' and rank 1 to '1', so file 5, rank 2 becomes "e2".
    return std::string{char('a' + TChessBrd::FileOf(s) - 1), char('0' + TChessBrd::RankOf(s))};
  };
  // The two squares together form coordinate text such as "e2e4", which TypeMove types.
  return name(from) + name(to);
}

std::string NameOf(QWidget* widget) {
  // This is the accessible Name a screen reader gets, not the object name, so the checks cover
  // what the user hears.
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

// The window active, with the keyboard focus on the board.
bool FocusBoard(GameWindow& game) {
  game.window.activateWindow();
  // Activation may arrive after activateWindow returns, so the focus is polled with RunUntil
  // rather than checked at once.
  return RunUntil([&] { return game.board.hasFocus(); });
}

void TypeMove(Square from, Square to) {
  const std::string text = MoveText(from, to);
  // The keys go to whichever widget has the focus, so the caller must have put it on the board;
  // Return ends the move.
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
  Press(Qt::Key_Return);
}

// The first move the rules allow the player.
std::pair<Square, Square> FirstLegalMove(const TChessBrd& board) {
  // Squares are scanned from A8 to H1 in enum order. PieceColor is compared with 1 when White is
  // to move and 0 when Black is, so only the mover's pieces are tried, in the same order every
  // run.
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.PieceColor(Square(from)) == (board.WhiteToMove() ? 1 : 0) &&
          board.IsLegalMove(Square(from), Square(to)))
        return {Square(from), Square(to)};
  // PlayWholeGame asks only while the board has a legal move.
  return {None, None};
}

bool GameOver(const GameWindow& game) {
  const auto& m = game.messages;
  // Only two endings are recognised: no legal move (mate or stalemate), or the
  // threefold-repetition message having been shown.
  return !game.board.HasLegalMove() ||
         std::find(m.begin(), m.end(), "Tavrenchi Chess: Threefold repetition!") != m.end();
}

// Plays the player's moves with `play` against the computer at level 0 until
// the game is over; every reply must come. Returns the half-moves played.
int PlayWholeGame(GameWindow& game, const std::function<void(Square, Square)>& play) {
  // The cap of 250 keeps an endless game from hanging the test; the final GameOver check then
  // fails.
  for (int move = 0; move < 250 && !GameOver(game); ++move) {
    const std::size_t before = game.List().size();
    const auto [from, to] = FirstLegalMove(game.board);
    play(from, to);
    // An accepted move adds exactly one line to the list before any reply comes.
    EXPECT_EQ(game.List().size(), before + 1) << "the player's move " << MoveText(from, to);
    // Stopping on a refused move keeps it from being retried until the cap. A move that ends the
    // game leaves no reply to wait for.
    if (game.List().size() != before + 1 || GameOver(game)) break;
    // The reply adds the second line; a reply that ends the game also ends the wait.
    EXPECT_TRUE(RunUntil([&] { return game.List().size() == before + 2 || GameOver(game); }));
  }
  // The size of the list is the count returned, one line per half-move.
  return int(game.List().size());
}

TEST(AccessWindow, AWholeGameIsPlayedWithTheKeyboardAlone) {
  GameWindow game;
  ASSERT_TRUE(FocusBoard(game));
  game.SettleAfterStart();
  // Two presses of minus take the starting level 2 down to 0, which is checked on the display
  // before play.
  Press(Qt::Key_Minus);
  Press(Qt::Key_Minus);
  ASSERT_EQ(Named<TLEDDisplay>(game.window, "levelDisplay")->Text(), "0");
  int turn = 0;
  const int played = PlayWholeGame(game, [&](Square from, Square to) {
    // By cursor and by typing, in turn.
    if (turn++ % 2 == 0) {
      KeyTo(game.board, from);
      KeyTo(game.board, to);
    } else {
      TypeMove(from, to);
    }
  });
  EXPECT_TRUE(GameOver(game)) << played << " half-moves";
  // More than 10 half-moves shows the game was played through rather than stopped early.
  EXPECT_GT(played, 10);
}

TEST(AccessWindow, AWholeGameIsPlayedWithClicksAlone) {
  GameWindow game;
  game.SettleAfterStart();
  // These two clicks lower the level as the two minus presses do in the keyboard test.
  Click(Named<TBmpButton>(game.window, "levelDownButton"));
  Click(Named<TBmpButton>(game.window, "levelDownButton"));
  const int played = PlayWholeGame(game, [&](Square from, Square to) {
    Click(&game.board, game.Centre(from));
    Click(&game.board, game.Centre(to));
  });
  EXPECT_TRUE(GameOver(game)) << played << " half-moves";
  EXPECT_GT(played, 10);
}

// Each shortcut takes its button's way, questions included.
TEST(AccessWindow, ShortcutsActAsTheirButtons) {
  GameWindow game;
  ASSERT_TRUE(FocusBoard(game));
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  // From level 2, plus gives 3 and minus gives 2; the keypad's keys do the same.
  Press(Qt::Key_Plus);
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "3");
  Press(Qt::Key_Minus);
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "2");
  Press(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "3");
  Press(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "2");

  // Within a typed move, minus is part of the move.
  QTest::keyClicks(&game.board, "e2");
  Press(Qt::Key_Minus);
  // After "e2" a move is being typed, so the minus joins TypedMove and the level stays at 2.
  EXPECT_EQ(game.board.TypedMove(), "e2-");
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "2");
  QTest::keyClicks(&game.board, "e4");
  const std::size_t lines = game.List().size();
  Press(Qt::Key_Return);
  // Both the move and the reply are awaited, so Ctrl+Z then takes back a full pair.
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == lines + 2; }));

  // Ctrl+Z takes back the player's move and the reply; the computer waits.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(game.List().empty());
  EXPECT_TRUE(game.board.WhiteToMove());
  // The disabled afterUndoTimer is the sign that no reply follows the take-back.
  EXPECT_FALSE(Named<TTimer>(w, "afterUndoTimer")->Enabled());
  QTest::keyClicks(&game.board, "e4");
  Press(Qt::Key_Return);
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 2; }));

  // With answerYes false each confirmation is declined. Both questions are recorded, and neither
  // the game nor the window changes.
  game.answerYes = false;
  Press(Qt::Key_N, Qt::ControlModifier);
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(game.messages, (std::vector<std::string>{"Confirm: Do you really want to start a new game?",
                                                     "Confirm: Do you really want to exit?"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(game.List().size(), 2u);
  game.answerYes = true;
  Press(Qt::Key_N, Qt::ControlModifier);
  // Accepting empties the list at once, with no wait.
  EXPECT_TRUE(game.List().empty());
}

// Tab runs from the board through the buttons and the list and back; a
// button with the focus shows it and Space presses it.
TEST(AccessWindow, TabReachesEveryControlInOrder) {
  GameWindow game;
  ASSERT_TRUE(FocusBoard(game));
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  Press(Qt::Key_Space);  // a click of the board shows the game buttons
  ASSERT_TRUE(Named<TBmpButton>(w, "newGameButton")->isVisible());
  // This is the expected focus order after the board; the tenth Tab brings the focus back to the
  // board.
  const std::vector<QWidget*> order = {
      Named<TBmpButton>(w, "newGameButton"), Named<TBmpButton>(w, "undoButton"),
      Named<TBmpButton>(w, "levelUpButton"), Named<TBmpButton>(w, "levelDownButton"),
      Named<TBmpButton>(w, "whiteButton"),   Named<TBmpButton>(w, "blackButton"),
      Named<TListBox>(w, "moveList"),        Named<TBmpButton>(w, "aboutButton"),
      Named<TBmpButton>(w, "exitButton"),    Named<TChessBrd>(w, "board")};
  for (QWidget* next : order) {
    Press(Qt::Key_Tab);
    // The widgets are compared by accessible name, so a mismatch prints names a reader can follow.
    EXPECT_EQ(NameOf(QApplication::focusWidget()), NameOf(next));
  }
  // Shift+Tab from the board goes back to the last control, exitButton.
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Named<TBmpButton>(w, "exitButton"));

  while (QApplication::focusWidget() != Named<TBmpButton>(w, "levelUpButton")) Press(Qt::Key_Tab);
  // grab renders the button as drawn; the focus frame shows in a black pixel at (0,0) and a white
  // one at (1,1).
  const QImage face = Named<TBmpButton>(w, "levelUpButton")->grab().toImage();
  EXPECT_EQ(face.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(1, 1), qRgb(255, 255, 255));
  Press(Qt::Key_Space);
  // Space on the focused levelUpButton raises the level from 2 to 3.
  EXPECT_EQ(Named<TLEDDisplay>(w, "levelDisplay")->Text(), "3");
  // Clicks keep the focus where it is.
  Click(Named<TBmpButton>(w, "levelDownButton"));
  EXPECT_EQ(QApplication::focusWidget(), Named<TBmpButton>(w, "levelUpButton"));
}

// Names, the level and the side as screen readers read them; the press
// action presses a button.
TEST(AccessWindow, EveryControlIsNamedForScreenReaders) {
  GameWindow game;
  game.SettleAfterStart();
  TMainWindow& w = game.window;
  // The names are those at the starting level 2; each level button names the level it leads to.
  const std::vector<std::pair<QWidget*, const char*>> names = {
      {Named<TChessBrd>(w, "board"), "Chess board"},
      {Named<TLEDDisplay>(w, "levelDisplay"), "Level 2"},
      {Named<TBmpButton>(w, "levelUpButton"), "Level up, to 3"},
      {Named<TBmpButton>(w, "levelDownButton"), "Level down, to 1"},
      {Named<TBmpButton>(w, "newGameButton"), "New game"},
      {Named<TBmpButton>(w, "undoButton"), "Undo"},
      {Named<TBmpButton>(w, "whiteButton"), "White"},
      {Named<TBmpButton>(w, "blackButton"), "Black"},
      {Named<TListBox>(w, "moveList"), "Moves"},
      {Named<TBmpButton>(w, "aboutButton"), "About"},
      {Named<TBmpButton>(w, "exitButton"), "Exit"},
      {Named<TImage>(w, "logo"), "Maker's web site"}};
  for (const auto& [widget, name] : names) EXPECT_EQ(NameOf(widget), name);
  for (QWidget* button : {Named<TBmpButton>(w, "levelUpButton"), Named<TBmpButton>(w, "newGameButton"),
                          Named<TBmpButton>(w, "exitButton")})
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
  // White and Black report the radio-button role.
  for (QWidget* side : {Named<TBmpButton>(w, "whiteButton"), Named<TBmpButton>(w, "blackButton")})
    EXPECT_EQ(QAccessible::queryAccessibleInterface(side)->role(), QAccessible::RadioButton);

  QAccessibleInterface* white = QAccessible::queryAccessibleInterface(Named<TBmpButton>(w, "whiteButton"));
  QAccessibleInterface* black = QAccessible::queryAccessibleInterface(Named<TBmpButton>(w, "blackButton"));
  EXPECT_TRUE(white->state().checkable);
  // At the start White is both checked and pressed, and Black is neither.
  EXPECT_TRUE(white->state().checked && white->state().pressed);
  EXPECT_FALSE(black->state().checked || black->state().pressed);
  // Pressing Black through its accessibility action hands White to the computer, which then makes
  // its first move.
  black->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(black->state().checked && black->state().pressed);
  EXPECT_FALSE(white->state().checked);
  EXPECT_TRUE(game.board.ComputerPlaysWhite());
  // That first move is the list's single line.
  ASSERT_TRUE(RunUntil([&] { return game.List().size() == 1; }));

  QAccessibleInterface* up = QAccessible::queryAccessibleInterface(Named<TBmpButton>(w, "levelUpButton"));
  // The names follow the level: at 3 the display reads "Level 3", the up button "Level up, to 4",
  // and the Value text is the bare number.
  up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(NameOf(Named<TLEDDisplay>(w, "levelDisplay")), "Level 3");
  EXPECT_EQ(NameOf(Named<TBmpButton>(w, "levelUpButton")), "Level up, to 4");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Named<TLEDDisplay>(w, "levelDisplay"))->text(QAccessible::Value),
      "3");

  // The list's rows are its items.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Named<TListBox>(w, "moveList"));
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 1);
  // Each child of the list carries as its name the text of the matching move line.
  EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), game.List()[0]);
}

}  // namespace
