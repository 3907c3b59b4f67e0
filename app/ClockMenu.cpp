// The Clock menu: presets, the custom clock and the clocks said.

#include "app/ClockMenu.h"

#include "app/ClockChoices.h"
#include "app/ClockDialog.h"
#include "app/GameSession.h"
#include "board/ChessBrd.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

TClockMenu::TClockMenu(QMenu* menu, TGameSession& session, std::function<void()> done)
    : QObject(menu), FSession(session), FDone(std::move(done)), FItems(new QActionGroup(this)) {
  for (const TClockChoice& choice : ClockChoices()) {
    QAction* item = menu->addAction(choice.Name);
    item->setObjectName(choice.Key);
    item->setCheckable(true);
    FItems->addAction(item);
    // Choose finds the preset by the item's object name, which is the choice's Key.
    connect(item, &QAction::triggered, this, [this, item] { Choose(item); });
  }
  FCustom = menu->addAction("Custom clock...");
  FCustom->setObjectName("clockCustom");
  FCustom->setCheckable(true);
  FItems->addAction(FCustom);
  connect(FCustom, &QAction::triggered, this, [this] { AskCustom(); });
  menu->addSeparator();
  QAction* say = menu->addAction("Say the clocks");
  say->setObjectName("sayClocks");
  say->setShortcut(Qt::CTRL | Qt::Key_T);
  connect(say, &QAction::triggered, this, [this] { FSession.Board().Announce(FSession.Clock().Said()); });
  // The remembered clock is given to the session first, so ShowChosen checks its item.
  FSession.Clock().SetSetting(StoredClockSetting());
  ShowChosen();
}

void TClockMenu::Choose(const QAction* item) {
  for (const TClockChoice& choice : ClockChoices())
    if (item->objectName() == choice.Key) Apply(choice.Setting());
}

void TClockMenu::AskCustom() {
  // The parent is the menu passed to the constructor, and the dialog opens over that menu's
  // window.
  auto* menu = static_cast<QWidget*>(parent());
  // Accepted, Apply stores the setting and runs FDone. Cancelled, ShowChosen restores the check
  // that triggering the custom item moved onto it.
  if (const auto setting = AskCustomClock(menu->window(), FSession.Clock().Setting())) return Apply(*setting);
  ShowChosen();
  if (FDone) FDone();
}

void TClockMenu::Apply(const chess::TClockSetting& setting) {
  // Stored before it reaches the clock, so the next run starts with it.
  StoreClockSetting(setting);
  FSession.Clock().SetSetting(setting);
  FSession.Board().Announce("Clock: " + FSession.Clock().Said());
  ShowChosen();
  if (FDone) FDone();
}

void TClockMenu::ShowChosen() {
  const chess::TClockSetting setting = FSession.Clock().Setting();
  // The custom item is checked first as a fallback. A preset equal to the setting then takes the
  // check, so a custom 3 min + 2 s for both sides shows as that preset.
  for (QAction* item : FItems->actions()) item->setChecked(item == FCustom);
  for (const TClockChoice& choice : ClockChoices())
    if (choice.Setting() == setting)
      for (QAction* item : FItems->actions()) item->setChecked(item->objectName() == choice.Key);
}
