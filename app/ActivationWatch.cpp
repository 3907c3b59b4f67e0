#include "app/ActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QWidget>
#include <QWindow>

namespace {

bool IsFileDialog(const QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == window) return qobject_cast<QFileDialog*>(widget) != nullptr;
  return false;
}

bool IsPopup(const QWindow* window) { return window->type() == Qt::Popup || window->type() == Qt::ToolTip; }

}  // namespace

TActivationWatch::TActivationWatch(QWidget* window, std::function<void()> onActivate)
    : QObject(window), FWindow(window), FOnActivate(std::move(onActivate)) {
  window->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TActivationWatch::FocusChanged);
}

bool TActivationWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FWindow && event->type() == QEvent::Show && !FShown) {
    FShown = true;
    FOnActivate();
  }
  return false;
}

// Leaving for no window at all means another application has the focus: the
// window we left for is still the one that decides when the focus returns.
void TActivationWatch::FocusChanged(QWindow* focus) {
  if (!focus || IsPopup(focus)) return;
  if (focus != FWindow->windowHandle()) {
    FAwayAtOwnWindow = !IsFileDialog(focus);
    return;
  }
  const bool activated = FShown && FAwayAtOwnWindow;
  FAwayAtOwnWindow = false;
  if (activated) FOnActivate();
}
