#include "platform/Image.h"

#include "support/MouseInput.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, StretchesThePictureOverTheControl) {
  TBitmap picture(2, 2);
  picture.SetPixel(0, 0, RGB(255, 0, 0));
  picture.SetPixel(1, 0, RGB(0, 255, 0));
  picture.SetPixel(0, 1, RGB(0, 0, 255));
  picture.SetPixel(1, 1, RGB(255, 255, 0));
  TImage image;
  image.resize(40, 30);
  image.SetPicture(picture);
  const QImage shown = image.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(35, 5), qRgb(0, 255, 0));
  EXPECT_EQ(shown.pixel(5, 25), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(35, 25), qRgb(255, 255, 0));
}

TEST(Image, ClicksOnlyWhenReleasedInside) {
  TImage area;  // no picture: a click area
  area.resize(103, 31);
  int clicks = 0;
  area.OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, &area);
    ++clicks;
  };
  Click(&area);
  EXPECT_EQ(clicks, 1);
  PressLeft(&area, QPoint(10, 10));
  ReleaseLeft(&area, QPoint(200, 10));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
