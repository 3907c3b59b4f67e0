#pragma once

#include <QImage>

namespace artwork {

// The program's icon at a size: the head of a white knight on a blue tile.
QImage Icon(int side);

}  // namespace artwork
