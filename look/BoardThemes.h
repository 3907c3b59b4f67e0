#pragma once

// The board's colour themes, one of which the View menu chooses: the light
// and dark squares' colours, and whether the last move's squares are framed
// as well as tinted. Classic is the board's own silver and grey.

#include <QRgb>

#include <array>

namespace look {

struct TBoardTheme {
  const char* Name;  // the menu item's text
  const char* Key;   // the stored choice
  QRgb Light;
  QRgb Dark;
  // For low vision: light and dark far apart and the last move framed.
  bool HighContrast;
};

inline constexpr std::array kBoardThemes = {
    TBoardTheme{"Classic", "classic", qRgb(192, 192, 192), qRgb(128, 128, 128), false},
    TBoardTheme{"Green", "green", qRgb(238, 238, 210), qRgb(118, 150, 86), false},
    TBoardTheme{"Brown", "brown", qRgb(240, 217, 181), qRgb(181, 136, 99), false},
    TBoardTheme{"Blue", "blue", qRgb(222, 227, 230), qRgb(140, 162, 173), false},
    TBoardTheme{"High contrast", "highContrast", qRgb(255, 255, 255), qRgb(30, 60, 130), true},
};

}  // namespace look
