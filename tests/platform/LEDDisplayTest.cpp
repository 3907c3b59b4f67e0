#include "platform/LEDDisplay.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include <set>

namespace {

constexpr TColor kBack = RGB(0, 0, 128);
constexpr TColor kOn = RGB(255, 255, 255);
constexpr TColor kOff = RGB(58, 1, 211);

// Centres of the runs of colour along a line of pixels from `from` in steps of `step`.
std::vector<QPoint> RunsOf(const QImage& image, TColor color, QPoint from, QPoint step) {
  std::vector<QPoint> centres;
  QPoint start;
  bool inside = false;
  for (QPoint p = from;; p += step) {
    const bool within = image.rect().contains(p);
    const QRgb rgb = within ? image.pixel(p) : 0;
    const bool match = within && RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color;
    if (match && !inside) start = p;
    if (!match && inside) centres.push_back((start + p - step) / 2);
    inside = match;
    if (!within) return centres;
  }
}

// The segments shown in a colour, read back from the picture: three lines
// crossing the digit find the horizontal bars (a, g, d) and the upright ones
// (f, b above the middle; e, c below it).
std::set<char> SegmentsIn(const QImage& image, TColor color) {
  const int w = image.width(), h = image.height();
  std::set<char> found;
  for (QPoint c : RunsOf(image, color, QPoint(w / 2, 0), QPoint(0, 1)))
    found.insert(c.y() < h / 3 ? 'a' : c.y() > 2 * h / 3 ? 'd' : 'g');
  for (QPoint c : RunsOf(image, color, QPoint(0, h / 4), QPoint(1, 0)))
    found.insert(c.x() < w / 2 ? 'f' : 'b');
  for (QPoint c : RunsOf(image, color, QPoint(0, 3 * h / 4), QPoint(1, 0)))
    found.insert(c.x() < w / 2 ? 'e' : 'c');
  return found;
}

std::set<char> Set(const std::string& letters) { return {letters.begin(), letters.end()}; }

TEST(LEDDisplay, LightsTheSegmentsOfEachDigit) {
  const char* const lit[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                             "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  TLEDDisplay display;
  display.resize(24, 21);  // as in the main window
  display.SetBackColor(kBack);
  display.SetSegOnColor(kOn);
  display.SetSegOffColor(kOff);
  for (int digit = 0; digit <= 9; ++digit) {
    display.SetText(std::to_string(digit));
    EXPECT_EQ(display.Text(), std::to_string(digit));
    const QImage shown = display.grab().toImage();
    const std::set<char> on = Set(lit[digit]);
    std::set<char> off;
    for (char s : std::string("abcdefg"))
      if (!on.contains(s)) off.insert(s);
    EXPECT_EQ(SegmentsIn(shown, kOn), on) << digit;
    EXPECT_EQ(SegmentsIn(shown, kOff), off) << digit;
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 128)) << digit;
  }
}

TEST(LEDDisplay, NoTextShowsOnlyTheBackground) {
  TLEDDisplay display;
  display.resize(24, 21);
  display.SetBackColor(kBack);
  const QImage shown = display.grab().toImage();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(shown.pixel(x, y), qRgb(0, 0, 128)) << x << "," << y;
}

// Screen readers read the label and the digits shown.
TEST(LEDDisplay, ScreenReadersReadItsLabelAndDigits) {
  TLEDDisplay display;
  display.setAccessibleName("Level");
  display.SetText("2");
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&display);
  EXPECT_EQ(face->text(QAccessible::Name), "Level 2");
  display.SetText("8");
  EXPECT_EQ(face->text(QAccessible::Name), "Level 8");
  EXPECT_EQ(face->text(QAccessible::Value), "8");
}

}  // namespace
