#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QByteArray EncodeWithQt(const QImage& image, int quality = 95) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "JPG", quality));
  return bytes;
}

// Four flat quadrants, which JPEG keeps close to their colours away from the edges.
QImage Quadrants() {
  QImage image(64, 48, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, 32, 24, QColor(200, 30, 40));
  painter.fillRect(32, 0, 32, 24, QColor(20, 160, 60));
  painter.fillRect(0, 24, 32, 24, QColor(30, 60, 210));
  painter.fillRect(32, 24, 32, 24, QColor(240, 230, 90));
  return image;
}

int Distance(QRgb a, QRgb b) {
  return std::max(
      {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Number of colour components in the frame header (SOF0).
int ComponentsOf(const QByteArray& jpeg) {
  const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  return sof < 0 ? -1 : static_cast<unsigned char>(jpeg[sof + 9]);
}

bool Decode(const QByteArray& bytes, TBitmap& bitmap) {
  return DecodeJpeg(bytes.constData(), static_cast<std::size_t>(bytes.size()), bitmap);
}

TEST(Jpeg, DecodesColourPictureWrittenByQt) {
  const QImage original = Quadrants();
  TBitmap bitmap;
  ASSERT_TRUE(Decode(EncodeWithQt(original), bitmap));
  ASSERT_EQ(bitmap.Width(), 64);
  ASSERT_EQ(bitmap.Height(), 48);
  EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  for (QPoint p : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)})
    EXPECT_LE(Distance(bitmap.Image().pixel(p), original.pixel(p)), 6) << p.x() << "," << p.y();
}

TEST(Jpeg, AgreesWithQtsOwnDecoderOnAGradient) {
  QImage gradient(90, 70, QImage::Format_RGB32);
  for (int y = 0; y < gradient.height(); ++y)
    for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 2, y * 3, 255 - x - y));
  const QByteArray jpeg = EncodeWithQt(gradient, 80);
  TBitmap bitmap;
  ASSERT_TRUE(Decode(jpeg, bitmap));
  const QImage reference = QImage::fromData(jpeg, "JPG");
  ASSERT_EQ(bitmap.Image().size(), reference.size());
  int worst = 0;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x)
      worst = std::max(worst, Distance(bitmap.Image().pixel(x, y), reference.pixel(x, y)));
  EXPECT_LE(worst, 2);
}

TEST(Jpeg, DecodesGreyscalePicture) {
  QImage grey(40, 30, QImage::Format_Grayscale8);
  grey.fill(0);
  QPainter(&grey).fillRect(20, 0, 20, 30, QColor(180, 180, 180));
  const QByteArray jpeg = EncodeWithQt(grey);
  ASSERT_EQ(ComponentsOf(jpeg), 1);
  TBitmap bitmap;
  ASSERT_TRUE(Decode(jpeg, bitmap));
  EXPECT_LE(Distance(bitmap.Image().pixel(8, 15), qRgb(0, 0, 0)), 4);
  EXPECT_LE(Distance(bitmap.Image().pixel(32, 15), qRgb(180, 180, 180)), 4);
}

TEST(Jpeg, RefusesDamagedDataAndKeepsTheBitmap) {
  const QByteArray jpeg = EncodeWithQt(Quadrants());
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"not a JPEG", QByteArray("GIF89a, or anything else that is no JPEG at all")},
      {"header only", jpeg.left(20)},
      {"cut in the scan", jpeg.left(jpeg.size() * 2 / 3)},
      {"end marker missing", jpeg.left(jpeg.size() - 2)},
  };
  for (const auto& c : cases) {
    TBitmap bitmap(3, 2);
    EXPECT_FALSE(Decode(c.bytes, bitmap)) << c.name;
    EXPECT_EQ(bitmap.Width(), 3) << c.name;
  }
}

TEST(Jpeg, LoadsFromFileAndFailsOnMissingOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.jpg");
  ASSERT_TRUE(Quadrants().save(path, "JPG"));
  TBitmap bitmap;
  EXPECT_TRUE(LoadJpegFile(path.toStdString(), bitmap));
  EXPECT_EQ(bitmap.Width(), 64);
  EXPECT_FALSE(LoadJpegFile(dir.filePath("missing.jpg").toStdString(), bitmap));
}

}  // namespace
