#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <set>

// The committed pictures as the board and the windows expect them: the generator may be changed and rerun,
// and these catch a picture of the wrong size, depth or layout before the game shows it.

namespace {

QString ResourcePath(const QString& name) { return QString(TAVRENCHI_SOURCE_DIR) + "/resources/" + name; }

QImage Load(const QString& name) { return QImage(ResourcePath(name)); }

// Bits per pixel from a BMP file's header, which QImage does not report for 24-bit files.
int BmpBitsPerPixel(const QString& name) {
  QFile file(ResourcePath(name));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray header = file.read(30);
  return header.size() == 30 && header.startsWith("BM") ? quint8(header[28]) | quint8(header[29]) << 8 : -1;
}

struct Expected {
  const char* name;
  int width, height;
  int bits;  // BMP depth; 0 for other formats
};

const Expected kPictures[] = {
    {"pieces/SETKOLDAR40.bmp", 240, 160, 8},   {"pieces/window-set.bmp", 228, 152, 24},
    {"pictures/background.jpg", 600, 420, 0},  {"pictures/about.jpg", 450, 300, 0},
    {"buttons/newgame-up.bmp", 139, 26, 24},   {"buttons/newgame-down.bmp", 139, 26, 24},
    {"buttons/undo-up.bmp", 142, 26, 24},      {"buttons/undo-down.bmp", 142, 26, 24},
    {"buttons/white-up.bmp", 56, 25, 24},      {"buttons/white-down.bmp", 56, 25, 24},
    {"buttons/white-latched.bmp", 56, 25, 24}, {"buttons/black-up.bmp", 56, 23, 24},
    {"buttons/black-down.bmp", 56, 23, 24},    {"buttons/black-latched.bmp", 56, 23, 24},
    {"buttons/about-up.bmp", 65, 25, 24},      {"buttons/about-down.bmp", 65, 25, 24},
    {"buttons/exit-up.bmp", 65, 25, 24},       {"buttons/exit-down.bmp", 65, 25, 24},
    {"buttons/arrow-up-up.bmp", 19, 18, 24},   {"buttons/arrow-up-down.bmp", 19, 18, 24},
    {"buttons/arrow-down-up.bmp", 19, 18, 24}, {"buttons/arrow-down-down.bmp", 19, 18, 24},
    {"icon/tavrenchi-32.bmp", 32, 32, 8},      {"icon/tavrenchi-32.png", 32, 32, 0},
    {"icon/tavrenchi-128.png", 128, 128, 0},   {"pictures/background-black.jpg", 600, 420, 0},
    {"icon/tavrenchi-16.png", 16, 16, 0},      {"icon/tavrenchi-24.png", 24, 24, 0},
    {"icon/tavrenchi-48.png", 48, 48, 0},      {"icon/tavrenchi-64.png", 64, 64, 0},
    {"icon/tavrenchi-256.png", 256, 256, 0},
};

TEST(ResourcePictures, HaveTheirSizesAndDepths) {
  for (const Expected& expected : kPictures) {
    SCOPED_TRACE(expected.name);
    const QImage image = Load(expected.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
    if (expected.bits) {
      EXPECT_EQ(BmpBitsPerPixel(expected.name), expected.bits);
    }
  }
}

struct PieceSet {
  const char* name;
  QRgb background, queenBackground;
};

// Every mask pixel is pure white or black; where it is white the image shows its cell background and
// nothing of a piece, and every cell holds a piece. Swapped rows or a soft mask edge fail here.
TEST(ResourcePictures, PieceSetsPairEachImageWithAHardMask) {
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (const PieceSet& set : {PieceSet{"pieces/SETKOLDAR40.bmp", qRgb(160, 96, 64), qRgb(192, 220, 192)},
                              PieceSet{"pieces/window-set.bmp", white, white}}) {
    const QImage image = Load(set.name).convertToFormat(QImage::Format_RGB32);
    const int cell = image.height() / 4;
    for (int row = 0; row < 4; row += 2)
      for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(testing::Message() << set.name << " row " << row << " kind " << kind);
        const QRgb background = kind == 4 ? set.queenBackground : set.background;
        int opaque = 0;
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x) {
            const QRgb mask = image.pixel(kind * cell + x, (row + 1) * cell + y);
            const QRgb pixel = image.pixel(kind * cell + x, row * cell + y);
            ASSERT_TRUE(mask == white || mask == black) << x << "," << y;
            if (mask == white) {
              ASSERT_EQ(pixel, background) << x << "," << y;
            }
            opaque += mask == black;
          }
        EXPECT_GT(opaque, cell * cell / 8);
      }
  }
}

// A button's pictures share one shape, so pressing it does not change its outline; its corners are the
// transparent colour.
TEST(ResourcePictures, ButtonPicturesShareTheirTransparentCorners) {
  const QRgb olive = qRgb(128, 128, 0), arrowKey = qRgb(0, 64, 128);
  const std::pair<const char*, QRgb> buttons[] = {
      {"newgame", olive}, {"undo", olive}, {"white", olive},       {"black", olive},
      {"about", olive},   {"exit", olive}, {"arrow-up", arrowKey}, {"arrow-down", arrowKey}};
  for (const auto& [name, key] : buttons) {
    SCOPED_TRACE(name);
    const QString base = QString("buttons/") + name;
    const QImage up = Load(base + "-up.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(up.isNull());
    EXPECT_EQ(up.pixel(0, 0), key);
    EXPECT_EQ(up.pixel(up.width() - 1, up.height() - 1), key);
    for (const char* look : {"-down.bmp", "-latched.bmp"}) {
      const QImage other = Load(base + look).convertToFormat(QImage::Format_RGB32);
      if (other.isNull()) continue;  // only the side buttons latch
      for (int y = 0; y < up.height(); ++y)
        for (int x = 0; x < up.width(); ++x)
          ASSERT_EQ(up.pixel(x, y) == key, other.pixel(x, y) == key) << look << " " << x << "," << y;
    }
  }
}

// Black's background is White's with the frame's coordinates in the other order: outside the band of labels
// around the board nothing differs, bar what the JPEG blocks holding labels spill into their neighbours.
TEST(ResourcePictures, BlacksBackgroundDiffersFromWhitesOnlyInTheCoordinates) {
  const QImage white = Load("pictures/background.jpg").convertToFormat(QImage::Format_RGB32);
  const QImage black = Load("pictures/background-black.jpg").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(white.size(), black.size());
  const QRect board(46, 50, 312, 312);
  const int band = 26, spill = 16;  // the frame around the board; a colour block of the JPEG files
  const QRect outer = board.adjusted(-band - spill, -band - spill, band + spill, band + spill);
  const QRect inner = board.adjusted(spill, spill, -spill, -spill);
  int changed = 0;
  for (int y = 0; y < white.height(); ++y)
    for (int x = 0; x < white.width(); ++x) {
      if (white.pixel(x, y) == black.pixel(x, y)) continue;
      ASSERT_TRUE(outer.contains(x, y) && !inner.contains(x, y)) << x << "," << y;
      ++changed;
    }
  // Thirty-two labels, each a glyph some eight pixels square.
  EXPECT_GT(changed, 32 * 8 * 8);
}

}  // namespace
