#pragma once

#include <QImage>

namespace artwork {

// The main window's background, 600x420: the board's frame with its coordinates (White at the bottom),
// the product logo, the LEVEL panel, the move-list panel and the tray for the game buttons.
QImage Background();

}  // namespace artwork
