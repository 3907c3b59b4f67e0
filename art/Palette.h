#pragma once

#include <QImage>
#include <QList>

namespace artwork {

// A 256-colour picture of the image. The exact colours (backgrounds, pure white and black of the masks)
// keep their values; the rest of the palette is chosen by median cut over the image's other colours and
// every other pixel takes its nearest entry, without dithering.
QImage ToIndexed8(const QImage& image, const QList<QRgb>& exactColours);

}  // namespace artwork
