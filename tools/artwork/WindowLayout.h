#pragma once

#include <QRect>

// Where the main window puts its controls, in client pixels: the background is drawn around them.
namespace artwork::layout {

inline constexpr QSize kWindow(600, 420);
inline constexpr QRect kBoard(46, 50, 312, 312);
inline constexpr int kSquare = 39;
inline constexpr QRect kLogo(456, 34, 103, 31);
inline constexpr QRect kLevel(488, 80, 24, 21);
inline constexpr QRect kLevelUp(540, 74, 19, 18);
inline constexpr QRect kLevelDown(540, 91, 19, 18);
inline constexpr QRect kNewGame(64, 394, 139, 26);
inline constexpr QRect kUndo(196, 394, 142, 26);
inline constexpr QRect kWhite(504, 138, 56, 25);
inline constexpr QRect kBlack(504, 114, 56, 23);
inline constexpr QRect kAbout(416, 114, 65, 25);
inline constexpr QRect kExit(416, 140, 65, 25);
inline constexpr QRect kMoveList(430, 200, 131, 157);

}  // namespace artwork::layout
