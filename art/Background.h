#pragma once

#include <QImage>

namespace artwork {

// The side whose pieces stand at the bottom of the board; the frame's coordinates are read from there.
enum class SideAtBottom { White, Black };

// The main window's background, 600x420: the board's frame with its coordinates, the product logo, the LEVEL
// panel, the move-list panel and the tray for the game buttons. The two sides' pictures differ only in the
// order of the coordinates. At a scale, the same picture drawn that many times larger.
QImage Background(SideAtBottom side, qreal scale = 1);

}  // namespace artwork
