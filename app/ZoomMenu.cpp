#include "app/ZoomMenu.h"

#include "app/MainWindow.h"
#include "app/Zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace {

const char* const kSetting = "view/zoom";

}  // namespace

TZoomMenu::TZoomMenu(QMenu* menu, QWidget& frame, TMainWindow& client, std::function<void(bool)> applied)
    : QObject(menu), FClient(client), FApplied(std::move(applied)) {
  menu->setObjectName("zoomMenu");
  auto* group = new QActionGroup(menu);
  std::vector<QString> names(zoom::kLevelNames.begin(), zoom::kLevelNames.end());
  names.push_back(zoom::kFitName);
  for (std::size_t item = 0; item < names.size(); ++item) {
    QAction* action = menu->addAction(names[item]);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, item] { Choose(item); });
    FItems.push_back(action);
  }
  FItems.front()->setShortcut(Qt::CTRL | Qt::Key_0);
  AddStepKeys(frame);
  const auto remembered = std::find(names.begin(), names.end(), QSettings().value(kSetting).toString());
  if (remembered != names.end() && remembered != names.begin())
    Choose(std::size_t(remembered - names.begin()));
  else
    FItems.front()->setChecked(true);
}

void TZoomMenu::AddStepKeys(QWidget& frame) {
  const std::pair<QList<QKeySequence>, bool> steps[] = {
      {{Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, true},
      {{Qt::CTRL | Qt::Key_Minus}, false},
  };
  for (const auto& [keys, up] : steps) {
    auto* action = new QAction(up ? "Zoom in" : "Zoom out", &frame);
    action->setObjectName(up ? "zoomIn" : "zoomOut");
    action->setShortcuts(keys);
    frame.addAction(action);
    connect(action, &QAction::triggered, this, [this, up] { Step(up); });
  }
}

void TZoomMenu::Choose(std::size_t item) {
  FItems[item]->setChecked(true);
  QSettings().setValue(kSetting, FItems[item]->text());
  const bool fits = item == zoom::kLevels.size();
  if (fits) {
    FClient.FitZoomToWindow();
  } else {
    FClient.SetZoom(zoom::kLevels[item]);
  }
  FApplied(fits);
}

void TZoomMenu::Step(bool up) {
  const double next = zoom::Step(FClient.Zoom(), up);
  const auto level = std::find(zoom::kLevels.begin(), zoom::kLevels.end(), next);
  if (level != zoom::kLevels.end()) Choose(std::size_t(level - zoom::kLevels.begin()));
}
