#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

namespace artwork {

// Every glyph and label comes from the DejaVu fonts Debian ships (fonts-dejavu-core),
// so the pictures can be remade wherever they are installed.
inline const QString kSans = "DejaVu Sans";
inline const QString kSerif = "DejaVu Serif";

// Registers the fonts from their files; false when one is missing.
bool LoadFonts();

// DejaVu Sans as a raw font: the chess glyphs U+2654..U+265F.
QRawFont ChessFont(qreal pixelSize);

QFont Font(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal);

}  // namespace artwork
