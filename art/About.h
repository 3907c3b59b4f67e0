#pragma once

#include <QImage>

namespace artwork {

// The About window's picture, 450x300: a chess scene, the maker's logo in the top right corner (where the
// window's link area lies), the product name with its version and the maker's contact lines.
QImage AboutPicture();

}  // namespace artwork
