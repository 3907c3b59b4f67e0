#pragma once

// The board as screen readers see it, through Qt's accessibility: a table of
// 64 cells in screen order, each named by its square and content ("e4, white
// pawn"), the selected one selected and the keyboard cursor's one focused;
// and after them a status line that says each move as it is made. The
// typed-move field's text is told as it changes.

#include <QPoint>

// Makes Qt's accessibility describe every board; the board calls it when it
// is made.
void InstallBoardAccessibility();

// The object name of the typed-move field, which screen readers hear as its
// text changes.
inline constexpr const char* kTypedMoveFieldName = "typedMoveField";

// The child index of the status line, after the 64 cells.
constexpr int kAnnouncementChild = 64;

// Cells are numbered in screen order, row by row from the top left.
inline int CellIndex(const QPoint& cell) { return cell.y() * 8 + cell.x(); }
