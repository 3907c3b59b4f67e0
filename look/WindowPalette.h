#pragma once

// The main window's colours that its pictures are drawn to: the window fills
// its level display and move list with them and keys its buttons' pictures
// out by them; the artwork generator paints those places with them.

#include <QRgb>

namespace look {

// The level display: its background and its lit segments.
inline constexpr QRgb kLevelBack = qRgb(0, 0, 128);
inline constexpr QRgb kLevelLit = qRgb(255, 255, 255);
// The move list: its background and its lines.
inline constexpr QRgb kMoveListBack = qRgb(27, 51, 111);
inline constexpr QRgb kMoveListText = qRgb(255, 255, 255);
// The transparent colour of the labelled buttons' pictures, and of the level arrows'.
inline constexpr QRgb kButtonKey = qRgb(128, 128, 0);
inline constexpr QRgb kArrowKey = qRgb(0, 64, 128);

}  // namespace look
