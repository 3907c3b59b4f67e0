#pragma once

// Where the windows put their controls, in client pixels. The artwork generator
// draws the windows' pictures around the same places.

#include <QRect>

namespace layout {

// The main window's client area; the background control fills it.
inline constexpr QSize kClient(599, 420);
// The background picture is a column wider than the client area and is
// stretched into it.
inline constexpr QSize kBackgroundPicture(600, 420);

inline constexpr QRect kBoard(46, 50, 312, 312);
inline constexpr int kSquare = 39;     // the board's SizeOfSquare: eight fill kBoard
inline constexpr int kPieceCell = 38;  // the side of the window's pieces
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
inline constexpr int kMoveListRow = 16;

// The About window: its picture fills the client area, and a click area lies
// over the maker's logo in the picture's top right corner.
namespace about {
inline constexpr QSize kClient(450, 300);
inline constexpr QRect kMakerLogo(245, 12, 192, 43);
}  // namespace about

}  // namespace layout
