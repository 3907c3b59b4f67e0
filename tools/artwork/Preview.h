#pragma once

#include "art/Picture.h"

namespace artwork {

// Pictures for reviewing the artwork: a PNG of each picture, boards in the starting position drawn through
// the masks as the game draws them, and the main window put together from its pictures.
Pictures PreviewPictures(const Pictures& pictures);

}  // namespace artwork
