#pragma once

// The View menu's Board and Pieces submenus: radio items for the board's
// colour theme and the pieces' style, remembered between runs and applied
// to the board through its published properties. Classic and Classic are
// the window as it was made.

#include "look/BoardThemes.h"
#include "look/PieceStyles.h"
#include "platform/Graphics.h"

#include <functional>

class QMenu;
class TChessBrd;

// Adds "Board" and "Pieces" to the menu; focusBoard runs after each choice.
void AddLooksMenus(QMenu* view, TChessBrd& board, std::function<void()> focusBoard);

void ApplyBoardTheme(TChessBrd& board, const look::TBoardTheme& theme);
// The style's pieces drawn for the board's squares; Classic gives back the
// set the board had when the menus were made (classicSet).
void ApplyPieceStyle(TChessBrd& board, look::TPieceStyle style, const TBitmap& classicSet);
