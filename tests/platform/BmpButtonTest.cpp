/*
 * Tests a bitmap button that stays plain when its group index is zero and otherwise latches,
 * releasing the other latched buttons of its group that share its parent. Every button comes from
 * Make, which gives it a 20×10 geometry and solid up, down and latched pictures in distinct
 * colours, so Shown can tell the drawn state from a single pixel. Mouse input comes from the
 * support helpers, while keyboard and screen-reader checks go through Qt's event and accessibility
 * interfaces. Buttons are children of the fixture's parent widget and go with it unless a test
 * deletes them first.
 */
#include "platform/BmpButton.h"

#include "support/MouseInput.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include <memory>

namespace {

// The parent's background, visible in a grab wherever a transparent picture pixel lets the parent
// show through.
constexpr TColor kParentColor = RGB(10, 200, 30);
constexpr TColor kUpColor = RGB(200, 0, 0);
constexpr TColor kDownColor = RGB(0, 0, 200);
constexpr TColor kLatchedColor = RGB(250, 250, 0);
// Transparent key colour; the transparency test also paints kKey + 1, a neighbouring colour value
// that must stay opaque.
constexpr TColor kKey = RGB(0, 64, 128);

// Same size as the buttons, so every pixel of a button shows the picture's one colour.
TBitmap Filled(TColor color) {
  TBitmap bitmap(20, 10);
  bitmap.Image().fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
  return bitmap;
}

// Converts a Qt pixel back to TColor so it compares directly with the constants above.
TColor PixelOf(const QImage& image, QPoint p) {
  const QRgb rgb = image.pixel(p);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

class BmpButtons : public ::testing::Test {
 protected:
  // Auto-filled with kParentColor so transparency is visible in a grab; 100×40 holds the button
  // that the transparency test places at 30,20.
  BmpButtons() {
    parent.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(kParentColor), GetGValue(kParentColor), GetBValue(kParentColor)));
    parent.setPalette(palette);
    parent.resize(100, 40);
  }

  // The owner defaults to the fixture's parent, which decides which buttons count as one group.
  TBmpButton* Make(int groupIndex, QWidget* owner = nullptr) {
    auto* button = new TBmpButton(owner ? owner : &parent);
    button->setGeometry(0, 0, 20, 10);
    button->SetGroupIndex(groupIndex);
    button->SetBitmapUp(Filled(kUpColor));
    button->SetBitmapDown(Filled(kDownColor));
    button->SetBitmapLatched(Filled(kLatchedColor));
    return button;
  }

  // (5,5) lies inside the 20×10 picture, away from the focus frame at the edge.
  static TColor Shown(TBmpButton* button) { return PixelOf(button->grab().toImage(), QPoint(5, 5)); }

  QWidget parent;
};

// Only first and second share both group 1 and the parent; otherGroup differs by group and
// elsewhere by parent.
TEST_F(BmpButtons, ClickLatchesAndReleasesOnlyTheSameGroupUnderTheSameParent) {
  QWidget otherParent;
  TBmpButton* first = Make(1);
  TBmpButton* second = Make(1);
  TBmpButton* otherGroup = Make(2);
  TBmpButton* elsewhere = Make(1, &otherParent);
  // The other three are latched first so the click shows which of them it releases.
  second->SetDown(true);
  otherGroup->SetDown(true);
  elsewhere->SetDown(true);

  Click(first);

  EXPECT_TRUE(first->Down());
  EXPECT_FALSE(second->Down());
  EXPECT_TRUE(otherGroup->Down());
  EXPECT_TRUE(elsewhere->Down());

  second->SetDown(true);  // from the program, the same rule
  EXPECT_FALSE(first->Down());
}

// Other widgets beside the group are never taken for buttons (the ASan/UBSan
// build reports any such access).
TEST_F(BmpButtons, LatchingLeavesOtherSiblingWidgetsAlone) {
  // Non-button siblings that the group walk in SetDown meets; the checks afterwards show them as
  // they were.
  auto* label = new QLabel("sibling", &parent);
  auto* plain = new QWidget(&parent);
  TBmpButton* first = Make(1);
  TBmpButton* second = Make(1);
  first->SetDown(true);
  second->SetDown(true);
  EXPECT_FALSE(first->Down());
  EXPECT_EQ(label->text(), "sibling");
  EXPECT_EQ(plain->parentWidget(), &parent);
}

TEST_F(BmpButtons, ClickOnLatchedButtonReleasesItOnlyWithAllowAllUp) {
  // Each round uses a fresh group-3 button and deletes it, so the two rounds cannot release each
  // other.
  for (bool allowAllUp : {false, true}) {
    TBmpButton* button = Make(3);
    button->AllowAllUp = allowAllUp;
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks;
    };
    button->SetDown(true);
    Click(button);
    // A click on a latched button fires OnClick either way, but releases it only when AllowAllUp
    // is set.
    EXPECT_EQ(button->Down(), !allowAllUp) << allowAllUp;
    EXPECT_EQ(clicks, 1);
    delete button;
  }
}

// Group 0 is a plain button: it clicks on release, and only when the release lands inside; (6,5)
// is still inside the 20-pixel width, (40,5) is not.
TEST_F(BmpButtons, PlainButtonClicksOnReleaseInsideAndNeverLatches) {
  TBmpButton* button = Make(0);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };

  PressLeft(button, QPoint(5, 5));
  EXPECT_EQ(clicks, 0);
  ReleaseLeft(button, QPoint(6, 5));
  EXPECT_EQ(clicks, 1);

  PressLeft(button, QPoint(5, 5));
  MoveHeld(button, QPoint(40, 5));
  ReleaseLeft(button, QPoint(40, 5));
  EXPECT_EQ(clicks, 1);

  // SetDown has no effect on a plain button.
  button->SetDown(true);
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);

  TBmpButton* latched = Make(5);
  latched->SetDown(true);
  latched->SetGroupIndex(0);  // a plain button has no latched state
  EXPECT_FALSE(latched->Down());
}

TEST_F(BmpButtons, ShowsThePictureOfItsState) {
  TBmpButton* plain = Make(0);
  EXPECT_EQ(Shown(plain), kUpColor);
  PressLeft(plain, QPoint(5, 5));
  EXPECT_EQ(Shown(plain), kDownColor);
  MoveHeld(plain, QPoint(40, 5));  // dragged off: released look
  EXPECT_EQ(Shown(plain), kUpColor);
  MoveHeld(plain, QPoint(5, 5));
  EXPECT_EQ(Shown(plain), kDownColor);
  ReleaseLeft(plain, QPoint(5, 5));
  EXPECT_EQ(Shown(plain), kUpColor);

  TBmpButton* latching = Make(4);
  latching->SetDown(true);
  EXPECT_EQ(Shown(latching), kLatchedColor);
  latching->SetBitmapLatched(TBitmap());
  EXPECT_EQ(Shown(latching), kDownColor);
}

// The key fills the picture's left 10×10 block; with the button at 30,20, button pixel (3,5)
// appears at parent (33,25), (14,5) at (44,25) and (15,5) at (45,25).
TEST_F(BmpButtons, TransparentColourShowsTheParent) {
  TBitmap picture = Filled(kUpColor);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) picture.SetPixel(x, y, kKey);
  picture.SetPixel(15, 5, kKey + 1);  // a near miss stays opaque
  auto* button = new TBmpButton(&parent);
  button->setGeometry(30, 20, 20, 10);
  button->SetTransparentColor(kKey);
  button->SetBitmapUp(picture);

  // Grabs the parent rather than the button so the parent's background appears behind the keyed
  // pixels.
  const QImage shown = parent.grab().toImage();
  EXPECT_EQ(PixelOf(shown, QPoint(33, 25)), kParentColor);
  EXPECT_EQ(PixelOf(shown, QPoint(44, 25)), kUpColor);
  EXPECT_EQ(PixelOf(shown, QPoint(45, 25)), kKey + 1);
}

// Tab reaches the button but a click does not focus it; Space and Enter
// click it; the focus shows as a black frame with white inside.
TEST_F(BmpButtons, TheKeyboardFocusesAndClicksIt) {
  TBmpButton* button = Make(1);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
  // Key_A is no click key, so only three of the four presses count.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
  }
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(button->Down()) << "latched, released, latched again";

  // Showing and activating the window lets the focus request take effect, and processEvents
  // delivers it before the grab.
  parent.show();
  parent.activateWindow();
  button->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  const QImage shown = button->grab().toImage();
  // Frame at the outer pixel, white just inside it, and the latched picture still in the middle.
  EXPECT_EQ(PixelOf(shown, QPoint(0, 0)), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(shown, QPoint(1, 1)), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(shown, QPoint(5, 5)), kLatchedColor);
}

// Screen readers see a button; a latching one is checked and pressed while
// down, and their press action clicks it.
TEST_F(BmpButtons, ScreenReadersSeeAButtonAndItsLatchedState) {
  TBmpButton* plain = Make(0);
  TBmpButton* latching = Make(1);
  latching->setAccessibleName("White");
  int clicks = 0;
  latching->OnClick = [&](TObject*) { ++clicks; };
  QAccessibleInterface* plainFace = QAccessible::queryAccessibleInterface(plain);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(latching);
  EXPECT_EQ(plainFace->role(), QAccessible::Button);
  EXPECT_FALSE(plainFace->state().checkable);
  EXPECT_EQ(face->text(QAccessible::Name), "White");
  EXPECT_TRUE(face->state().checkable);
  EXPECT_FALSE(face->state().checked || face->state().pressed);
  // The press action acts as one click, which latches the button and so turns it checked and
  // pressed.
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(face->state().checked && face->state().pressed);
}

}  // namespace
