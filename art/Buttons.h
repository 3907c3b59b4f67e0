#pragma once

#include "art/Picture.h"

namespace artwork {

// The main window's picture buttons, each released ("-up") and pressed ("-down"), the side buttons also
// latched ("-latched"). Corners outside a button's shape are the transparent key colour; edge pixels are
// blended with the background picture at the button's place, so they sit on it without a fringe.
// At a scale, the background is the picture drawn at that scale, and the buttons are drawn as many times
// larger.
Pictures ButtonPictures(const QImage& background, qreal scale = 1);

}  // namespace artwork
