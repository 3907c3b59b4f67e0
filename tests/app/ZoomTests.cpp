// View > Zoom: the levels' arithmetic, the client area laid out and drawn at a
// zoom and at the screen's device pixel ratio (this suite runs again with
// QT_SCALE_FACTOR=2), the keys that step through the levels, Fit to window,
// and the choice remembered.

#include "FramedGame.h"
#include "app/Zoom.h"
#include "support/Named.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QStatusBar>

#include <cmath>
#include <string>

namespace {

// The controls and their places at 100%.
const std::pair<const char*, QRect> kPlaces[] = {
    {"background", QRect(0, 0, 599, 420)},    {"board", QRect(46, 50, 312, 312)},
    {"levelDisplay", QRect(488, 80, 24, 21)}, {"levelUpButton", QRect(540, 74, 19, 18)},
    {"whiteButton", QRect(504, 138, 56, 25)}, {"blackButton", QRect(504, 114, 56, 23)},
    {"moveList", QRect(430, 200, 131, 157)},  {"exitButton", QRect(416, 140, 65, 25)},
};

QAction* ZoomItem(FramedGame& game, const QString& text) {
  for (QAction* action : Named<QMenu>(*game.frame, "zoomMenu")->actions())
    if (action->text() == text) return action;
  ADD_FAILURE() << "no zoom item " << text.toStdString();
  return nullptr;
}

QString CheckedZoom(FramedGame& game) {
  for (QAction* action : Named<QMenu>(*game.frame, "zoomMenu")->actions())
    if (action->isChecked()) return action->text();
  return {};
}

// The widget as drawn, in device pixels.
QImage Drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How much of the picture's detail lies between the device pixels of a
// doubled picture: of the colour changes between horizontal neighbours, the
// share inside a pair (x even, x + 1). A picture scaled up twice from a
// smaller one scores 0; one drawn at its own resolution about a half.
double Sharpness(const QImage& picture) {
  long inside = 0, all = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x + 1 < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(x + 1, y)) {
        ++all;
        inside += x % 2 == 0;
      }
  return all ? double(inside) / all : 0;
}

// The part of a drawn widget that a logical rectangle covers.
QImage Part(const QImage& drawn, const QRect& logical, qreal ratio) {
  return drawn.copy(QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect());
}

TEST(Zoom, LevelsStepFitAndScale) {
  for (const auto& [from, up, down] : {std::tuple{1.0, 1.25, 1.0},
                                       {1.25, 1.5, 1.0},
                                       {2.0, 2.5, 1.5},
                                       {3.0, 3.0, 2.5},
                                       {1.7, 2.0, 1.5},
                                       {0.6, 1.0, 0.6}}) {
    EXPECT_EQ(zoom::Step(from, true), up) << from;
    EXPECT_EQ(zoom::Step(from, false), down) << from;
  }
  // The largest zoom at which a square (39 at 100%) is a whole number of device pixels.
  for (const auto& [area, ratio, expected] : {std::tuple{QSize(1198, 840), 1.0, 2.0},
                                              {QSize(1000, 900), 1.0, 65.0 / 39},
                                              {QSize(700, 500), 1.0, 45.0 / 39},
                                              {QSize(700, 500), 2.0, 91.0 / 78},
                                              {QSize(100, 100), 1.0, 0.5},
                                              {QSize(599, 420), 1.5, 58.0 / 58.5}}) {
    const double fit = zoom::Fit(area, QSize(599, 420), 39, ratio);
    EXPECT_DOUBLE_EQ(fit, expected) << area.width() << "x" << area.height() << " at " << ratio;
    EXPECT_LE(zoom::Scaled(QSize(599, 420), fit).width(), std::max(area.width(), 300));
  }
  // Neighbours stay neighbours: the right edge of one is the left of the next.
  const QRect left(46, 50, 39, 39), right(85, 50, 39, 39);
  for (const double z : zoom::kLevels)
    EXPECT_EQ(zoom::Scaled(left, z).right() + 1, zoom::Scaled(right, z).left()) << z;
  EXPECT_EQ(zoom::Scaled(QSize(599, 420), 2.0), QSize(1198, 840));
}

TEST(Zoom, TwoHundredPercentScalesTheLayoutAndDrawsAtDevicePixels) {
  FramedGame game;
  TMainFrame& frame = *game.frame;
  const qreal ratio = game.Client().devicePixelRatioF();
  const QSize frameAt100 = frame.size();
  const QImage board100 = Drawn(game.Board());
  ZoomItem(game, "200%")->trigger();
  QCoreApplication::processEvents();

  EXPECT_EQ(CheckedZoom(game), "200%");
  EXPECT_EQ(game.Client().size(), QSize(1198, 840));
  EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
  EXPECT_GT(frame.width(), 2 * frameAt100.width() - 10);
  for (const auto& [name, place] : kPlaces)
    EXPECT_EQ(Named<QWidget>(game.Client(), name)->geometry(), zoom::Scaled(place, 2)) << name;
  EXPECT_EQ(game.Board().SizeOfSquare(), 78);
  EXPECT_EQ(game.Board().PieceSize(), 76);
  EXPECT_DOUBLE_EQ(frame.statusBar()->font().pointSizeF(), 2 * frame.font().pointSizeF());
  EXPECT_DOUBLE_EQ(Named<QWidget>(game.Client(), "moveList")->font().pointSizeF(), 16);

  // The board at its device pixels holds detail between the pixels of a doubled 100% board.
  ASSERT_TRUE(RunUntil([&] { return Drawn(game.Board()).size() == QSize(624, 624) * ratio; }));
  const QImage board = Drawn(game.Board());
  EXPECT_GT(Sharpness(board), 0.3);
  const QImage doubled = board100.scaled(board100.size() * 2);
  EXPECT_LT(Sharpness(doubled), 0.01);  // the measure's own check: a doubled picture scores nothing
  // So do the frame's coordinates and the buttons.
  const QImage client = Drawn(game.Client());
  EXPECT_GT(Sharpness(Part(client, zoom::Scaled(QRect(20, 20, 340, 30), 2), ratio)), 0.3);
  EXPECT_GT(Sharpness(Part(client, zoom::Scaled(QRect(416, 114, 150, 50), 2), ratio)), 0.3);

  // Plus alone still raises the level.
  QTest::keyClick(&game.Board(), Qt::Key_Plus);
  EXPECT_EQ(Named<QLabel>(frame, "levelField")->text(), "Level 3");
}

// On a screen of ratio 2 the 100% window is drawn at the screen's pixels, not doubled.
TEST(Zoom, HundredPercentOnAScreenOfRatioTwoIsDrawnAtItsPixels) {
  FramedGame game;
  if (game.Client().devicePixelRatioF() != 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
  EXPECT_EQ(game.Client().size(), QSize(599, 420));
  EXPECT_EQ(game.Board().SizeOfSquare(), 39);
  ASSERT_TRUE(RunUntil([&] { return Sharpness(Drawn(game.Board())) > 0.3; }));
  const QImage client = Drawn(game.Client());
  EXPECT_EQ(client.size(), QSize(1198, 840));
  EXPECT_GT(Sharpness(Part(client, QRect(20, 20, 340, 30), 2)), 0.3);    // the frame's coordinates
  EXPECT_GT(Sharpness(Part(client, QRect(416, 114, 150, 50), 2)), 0.3);  // the buttons
}

// A piece set given as a bitmap of ratio 1 is scaled smoothly for the screen, not doubled.
TEST(Zoom, ABitmapPieceSetIsScaledSmoothlyOnAScreenOfRatioTwo) {
  FramedGame game;
  if (game.Client().devicePixelRatioF() != 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
  const TBitmap set = ResourceBitmap("pieces/window-set.bmp");
  game.Board().SetCustomPieceSet(&set);
  EXPECT_EQ(game.Board().PieceSize(), 38);
  ASSERT_TRUE(RunUntil([&] { return Sharpness(Drawn(game.Board())) > 0.2; }));
}

TEST(Zoom, KeysStepThroughTheLevelsAndBackTo100PercentAsBefore) {
  FramedGame game;
  game.Board().setFocus();
  // A key on the board shows its cursor: the picture to come back to has it.
  Press(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(CheckedZoom(game), "100%");
  const QImage before = Drawn(game.Client());
  for (const auto& [key, modifiers, expected] : {std::tuple{Qt::Key_Plus, Qt::ControlModifier, "125%"},
                                                 {Qt::Key_Equal, Qt::ControlModifier, "150%"},
                                                 {Qt::Key_Plus, Qt::ControlModifier, "200%"},
                                                 {Qt::Key_Minus, Qt::ControlModifier, "150%"},
                                                 {Qt::Key_0, Qt::ControlModifier, "100%"},
                                                 {Qt::Key_Minus, Qt::ControlModifier, "100%"}}) {
    Press(key, modifiers);
    EXPECT_EQ(CheckedZoom(game), expected) << QKeySequence(key | modifiers).toString().toStdString();
  }
  EXPECT_EQ(game.Client().size(), QSize(599, 420));
  EXPECT_EQ(Named<QLabel>(*game.frame, "levelField")->text(), "Level 2");  // the level stayed
  // Back at 100% the window is drawn as before, pixel for pixel.
  EXPECT_TRUE(RunUntil([&] { return Drawn(game.Client()) == before; }));
}

TEST(Zoom, FitToWindowCentresTheLargestFittingZoomAndIsRemembered) {
  FramedGame game;
  TMainFrame& frame = *game.frame;
  const qreal ratio = game.Client().devicePixelRatioF();
  // From 125%, the frame as it stands fits a little less: a 48-pixel square, not 48.75.
  ZoomItem(game, "125%")->trigger();
  ZoomItem(game, "Fit to window")->trigger();
  EXPECT_DOUBLE_EQ(game.Client().Zoom(), zoom::Fit(game.Client().size(), QSize(599, 420), 39, ratio));
  EXPECT_LT(game.Client().Zoom(), 1.25);
  EXPECT_LT(frame.minimumWidth(), frame.maximumWidth());
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  frame.resize(1500, 1000);
  ASSERT_TRUE(RunUntil([&] { return game.Client().width() > 1000; }));

  const QSize area = game.Client().size();
  const double fit = zoom::Fit(area, QSize(599, 420), 39, ratio);
  EXPECT_GT(fit, 1.5);
  const QRect background = Named<QWidget>(game.Client(), "background")->geometry();
  EXPECT_EQ(background.size(), zoom::Scaled(QSize(599, 420), fit));
  EXPECT_LE(std::abs(background.center().x() - game.Client().rect().center().x()), 1);
  EXPECT_LE(std::abs(background.center().y() - game.Client().rect().center().y()), 1);
  const double squarePixels = game.Board().SizeOfSquare() * ratio;
  EXPECT_EQ(squarePixels, std::round(squarePixels));
  EXPECT_GT(Sharpness(Drawn(game.Board())), 0.3);

  game.Open();
  EXPECT_EQ(CheckedZoom(game), "Fit to window");
  EXPECT_LT(game.frame->minimumWidth(), game.frame->maximumWidth());
  ZoomItem(game, "150%")->trigger();
  game.Open();
  EXPECT_EQ(CheckedZoom(game), "150%");
  EXPECT_EQ(game.Client().size(), zoom::Scaled(QSize(599, 420), 1.5));
}

}  // namespace
