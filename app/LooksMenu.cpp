/*
 * Builds the View menu's Board and Pieces radio submenus and applies the chosen entry to the
 * board. AddLooksMenus copies the theme and style tables into name and key pairs. AddRadioMenu
 * turns each list into an exclusive group of checkable actions and reads and writes the choice in
 * QSettings under "view/<setting>". Each choice calls a lambda that indexes the same table by the
 * item's position, so the pairs must keep the tables' order.
 */
#include "app/LooksMenu.h"

#include "board/ChessBrd.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <string>
#include <vector>

namespace {

// Keeps only the red, green and blue parts of the packed QRgb; alpha is dropped.
constexpr TColor ColorOf(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

struct TRadioItem {
  const char* Name;
  const char* Key;
};

// A submenu of radio items, each named "<setting>:<key>", the one stored
// under "view/<setting>" checked (else the first); choose(i) applies item i,
// at once for the stored one and later for each choice, which is stored.
void AddRadioMenu(QMenu* view, const char* title, const char* setting, const std::vector<TRadioItem>& items,
                  const std::function<void(std::size_t)>& choose, const std::function<void()>& focusBoard) {
  QMenu* menu = view->addMenu(title);
  menu->setObjectName(setting);
  auto* group = new QActionGroup(menu);
  const QString key = QString("view/") + setting;
  // Needs at least one item, since items.front() gives the default. A stored key that matches no
  // item leaves chosen at 0, so the first item is checked and applied.
  const QString stored = QSettings().value(key, items.front().Key).toString();
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    QAction* action = menu->addAction(items[i].Name);
    action->setObjectName(QString(setting) + ":" + items[i].Key);
    action->setCheckable(true);
    group->addAction(action);
    if (stored == items[i].Key) chosen = i;
    // The function objects are captured by copy, so the connection does not depend on the caller's
    // arguments. The choice is stored before it is applied, and the focus moves last.
    QObject::connect(action, &QAction::triggered, menu, [key, itemKey = items[i].Key, i, choose, focusBoard] {
      QSettings().setValue(key, itemKey);
      choose(i);
      focusBoard();
    });
  }
  // setChecked emits toggled, not triggered, so the stored value is not written again here. That
  // is why choose runs by hand for the remembered item.
  group->actions()[int(chosen)]->setChecked(true);
  choose(chosen);
}

}  // namespace

void ApplyBoardTheme(TChessBrd& board, const look::TBoardTheme& theme) {
  board.SetSquareColorLight(ColorOf(theme.Light));
  board.SetSquareColorDark(ColorOf(theme.Dark));
  board.SetFrameLastMove(theme.HighContrast);
}

void ApplyPieceStyle(TChessBrd& board, look::TPieceStyle style, const TBitmap& classicSet) {
  const QImage drawn = look::PieceSetPicture(style, board.SizeOfSquare());
  // A null picture means the style has nothing drawn, and the board gets back classicSet.
  if (drawn.isNull()) {
    board.SetCustomPieceSet(&classicSet);
    return;
  }
  const TBitmap set(drawn);
  board.SetCustomPieceSet(&set);
}

void AddLooksMenus(QMenu* view, TChessBrd& board, std::function<void()> focusBoard) {
  std::vector<TRadioItem> themes, styles;
  for (const look::TBoardTheme& theme : look::kBoardThemes) themes.push_back({theme.Name, theme.Key});
  for (const look::TPieceStyleChoice& style : look::kPieceStyles) styles.push_back({style.Name, style.Key});
  AddRadioMenu(
      view, "&Board", "boardTheme", themes,
      [&board](std::size_t i) { ApplyBoardTheme(board, look::kBoardThemes[i]); }, focusBoard);
  AddRadioMenu(
      view, "&Pieces", "pieceStyle", styles,
      [&board, classicSet = *board.CustomPieceSet()](std::size_t i) {
        ApplyPieceStyle(board, look::kPieceStyles[i].Style, classicSet);
      },
      focusBoard);
}
