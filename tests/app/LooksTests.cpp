// The View menu's looks: the board's colour themes, the piece styles drawn
// from free fonts, the promotion popup's pictures, and the move list in
// standard notation, with its clicks on either half of a line and what
// screen readers hear.

#include "FramedGame.h"
#include "app/LooksMenu.h"
#include "look/BoardThemes.h"
#include "look/PieceStyles.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TColor ColorOf(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double Luminance(QRgb rgb) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLight(QRgb rgb) { return qRed(rgb) > 200 && qGreen(rgb) > 200 && qBlue(rgb) > 200; }

struct Looks : testing::Test {
  FramedGame game;

  QImage Screen() { return *game.Board().Canvas()->Target(); }
  // A pixel near the corner of an empty square.
  QRgb CornerOf(Square s) {
    const TPoint origin = game.Board().SquareOrigin(s);
    return Screen().pixel(origin.X + 2, origin.Y + 2);
  }
  void Choose(const char* item) { Named<QAction>(*game.frame, item)->trigger(); }
  // Light pixels on the square, as a share of its area.
  double LightShare(Square s) {
    const int side = game.Board().SizeOfSquare();
    const TPoint origin = game.Board().SquareOrigin(s);
    int light = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) light += IsLight(Screen().pixel(origin.X + x, origin.Y + y));
    return double(light) / (side * side);
  }
};

// E4 is a light square and D4 a dark one, both empty at the start.
TEST_F(Looks, EachThemeColoursTheSquaresAndIsRemembered) {
  for (const look::TBoardTheme& theme : look::kBoardThemes) {
    SCOPED_TRACE(theme.Name);
    Choose((std::string("boardTheme:") + theme.Key).c_str());
    EXPECT_EQ(game.Board().SquareColorLight(), ColorOf(theme.Light));
    EXPECT_EQ(game.Board().SquareColorDark(), ColorOf(theme.Dark));
    EXPECT_EQ(CornerOf(E4), theme.Light | 0xff000000);
    EXPECT_EQ(CornerOf(D4), theme.Dark | 0xff000000);
    EXPECT_EQ(game.Board().FrameLastMove(), theme.HighContrast);
  }
  game.Open();
  EXPECT_TRUE(Named<QAction>(*game.frame, "boardTheme:highContrast")->isChecked());
  EXPECT_EQ(game.Board().SquareColorDark(), ColorOf(look::kBoardThemes.back().Dark));
}

// Low vision needs the guidelines' enhanced contrast of 7 to 1 between the
// squares, far above every other theme's.
TEST_F(Looks, HighContrastSetsTheSquaresFarApart) {
  double others = 0;
  for (const look::TBoardTheme& theme : look::kBoardThemes)
    if (!theme.HighContrast) others = std::max(others, ContrastRatio(theme.Light, theme.Dark));
  const look::TBoardTheme& high = look::kBoardThemes.back();
  ASSERT_TRUE(high.HighContrast);
  EXPECT_GE(ContrastRatio(high.Light, high.Dark), 7.0);
  EXPECT_GE(ContrastRatio(high.Light, high.Dark), 2 * others);
}

// The window as it was made: silver and grey squares, the window's own pieces.
TEST_F(Looks, ClassicAndClassicAreTheWindowAsMade) {
  EXPECT_TRUE(Named<QAction>(*game.frame, "boardTheme:classic")->isChecked());
  EXPECT_TRUE(Named<QAction>(*game.frame, "pieceStyle:classic")->isChecked());
  EXPECT_EQ(game.Board().SquareColorLight(), clSilver);
  EXPECT_EQ(game.Board().SquareColorDark(), clGray);
  EXPECT_FALSE(game.Board().FrameLastMove());
  TBitmap windowSet;
  windowSet.LoadFromFile(":/pieces/window-set.bmp");
  const QImage classic = Screen().copy();
  Choose("pieceStyle:serif");
  EXPECT_NE(Screen(), classic);
  Choose("pieceStyle:classic");
  EXPECT_EQ(game.Board().CustomPieceSet()->Image(), windowSet.Image());
  EXPECT_EQ(Screen(), classic);
}

// Every style drawn from a font gives a whole set; its white pieces have a
// light body inside their outline, at the window's size and at twice it.
TEST_F(Looks, FontStylesDrawWhitePiecesWithLightBodies) {
  for (const look::TPieceStyleChoice& style : look::kPieceStyles) {
    if (!style.FontFile) continue;
    for (const int cell : {39, 78}) {
      SCOPED_TRACE(std::string(style.Name) + " at " + std::to_string(cell));
      const QImage set = look::PieceSetPicture(style.Style, cell);
      ASSERT_EQ(set.size(), QSize(6 * cell, 4 * cell));
      for (int kind = 0; kind < 6; ++kind) {
        int opaque = 0, light = 0, blackOpaque = 0;
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x) {
            const bool shown = set.pixel(kind * cell + x, cell + y) == qRgb(0, 0, 0);
            opaque += shown;
            light += shown && IsLight(set.pixel(kind * cell + x, y));
            blackOpaque += set.pixel(kind * cell + x, 3 * cell + y) == qRgb(0, 0, 0);
          }
        EXPECT_GT(opaque, cell * cell / 10) << "kind " << kind;
        EXPECT_GT(light, opaque / 8) << "kind " << kind;
        EXPECT_GT(blackOpaque, cell * cell / 10) << "kind " << kind;
      }
    }
  }
}

// On the high-contrast board's dark squares, the white knight on G1 shows
// its light body in every style, and so is remembered.
TEST_F(Looks, WhitePiecesReadOnDarkSquaresInEveryStyle) {
  Choose("boardTheme:highContrast");
  for (const look::TPieceStyleChoice& style : look::kPieceStyles) {
    SCOPED_TRACE(style.Name);
    Choose((std::string("pieceStyle:") + style.Key).c_str());
    EXPECT_GT(LightShare(G1), 0.08);
  }
  Choose("pieceStyle:symbols");
  const QImage symbols = Screen().copy();
  game.Open();
  EXPECT_TRUE(Named<QAction>(*game.frame, "pieceStyle:symbols")->isChecked());
  EXPECT_EQ(Screen(), symbols);
}

}  // namespace

namespace {

// A game pasted as PGN from a position with Black to move; it ends with the
// player, White, to move, so the computer stays idle.
const char* const kBlackFirstGame =
    "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n[SetUp \"1\"]\n\n"
    "1... e5 2. Nf3 Nc6 *\n";

struct StandardNotation : testing::Test {
  FramedGame game;

  StandardNotation() {
    Named<QAction>(*game.frame, "standardNotation")->setChecked(true);
    game.answerYes = true;
    QGuiApplication::clipboard()->setText(kBlackFirstGame);
    Named<QAction>(*game.frame, "pasteGameOrPosition")->trigger();
  }

  TListBox& List() { return *Named<TListBox>(game.Client(), "moveList"); }

  // A click on the line's row, x pixels from its left.
  void ClickLine(int row, int x) {
    const QRect rect = List().visualItemRect(List().item(row));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
  }
  std::string ShownFen() { return game.Board().Fen(); }
};

TEST_F(StandardNotation, OneLinePerFullMoveFromBlacksStart) {
  EXPECT_EQ(game.List(), (std::vector<std::string>{"1... e5", "2. Nf3 Nc6"}));
  EXPECT_EQ(List().ItemIndex(), 1);
  Named<QAction>(*game.frame, "standardNotation")->setChecked(false);
  EXPECT_EQ(game.List(),
            (std::vector<std::string>{"              E7-E5", "2. G1-F3", "              B8-C6"}));
  game.Open();
  EXPECT_FALSE(Named<QAction>(*game.frame, "standardNotation")->isChecked());
}

// Screen readers hear each line as words, without padding.
TEST_F(StandardNotation, ScreenReadersHearTheLinesAsWords) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1, e5");
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "2, knight f3, knight c6");
}

// A click on White's or Black's half shows the position after that
// half-move; the keyboard's line shows the position after its last half.
TEST_F(StandardNotation, AClickOnEitherHalfShowsThePositionAfterIt) {
  const std::string afterE5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
  const std::string afterNf3 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";
  const std::string afterNc6 = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
  ClickLine(1, TListBox::kTextIndent + 1);
  EXPECT_EQ(ShownFen(), afterNf3);
  ClickLine(1, List().viewport()->width() - 2);
  EXPECT_EQ(ShownFen(), afterNc6);
  ClickLine(0, TListBox::kTextIndent + 1);
  EXPECT_EQ(ShownFen(), afterE5);
  ClickLine(1, TListBox::kTextIndent + 1);
  ASSERT_EQ(ShownFen(), afterNf3);
  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Up);
  EXPECT_EQ(ShownFen(), afterE5);
  QTest::keyClick(&List(), Qt::Key_Down);
  EXPECT_EQ(ShownFen(), afterNc6);
  EXPECT_FALSE(game.Board().Thinking());
}

// Step-list files keep their "1. E2-E4" lines whatever the list shows.
TEST_F(StandardNotation, StepListsKeepTheirOwnLines) {
  QTemporaryDir dir;
  game.AnswerFileDialogs();
  game.fileName = dir.filePath("game.ste").toStdString();
  Named<QAction>(game.Client(), "saveSteps")->trigger();
  TStringList steps;
  ASSERT_TRUE(steps.LoadFromFile(game.fileName));
  EXPECT_EQ(steps.Strings,
            (std::vector<std::string>{"              E7-E5", "2. G1-F3", "              B8-C6"}));
}

}  // namespace
