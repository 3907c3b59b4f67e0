#pragma once

#include "art/Picture.h"

namespace artwork {

// The main window's picture buttons, each released ("-up") and pressed ("-down"), the side buttons also
// latched ("-latched"). Corners outside a button's shape are the transparent key colour; edge pixels are
// blended with the background picture at the button's place, so they sit on it without a fringe.
Pictures ButtonPictures(const QImage& background);

}  // namespace artwork
