/*
 * Registers the DejaVu font files with the application and builds the fonts the pictures are drawn
 * with.
 */
#include "art/Fonts.h"

#include <QFontDatabase>

namespace artwork {

namespace {

const QString kFontDir = "/usr/share/fonts/truetype/dejavu/";
const QString kChessFontFile = kFontDir + "DejaVuSans.ttf";

}  // namespace

bool LoadFonts() {
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
                           "DejaVuSerif-BoldItalic.ttf"})
    if (QFontDatabase::addApplicationFont(kFontDir + file) < 0) return false;
  return true;
}

// Loads straight from the file at each call, so it does not rely on LoadFonts.
QRawFont ChessFont(qreal pixelSize) { return QRawFont(kChessFontFile, pixelSize); }

QFont Font(const QString& family, int pixelSize, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace artwork
