#pragma once

// View > Zoom: a radio item for each fixed level and "Fit to window", and the
// keys that step through the levels: Ctrl++ (or Ctrl+=) up, Ctrl+- down,
// Ctrl+0 back to 100%. The choice is remembered between runs.

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TMainWindow;

class TZoomMenu : public QObject {
 public:
  // The keys live on the frame; after each choice, applied(fits) lets the
  // frame take the client's new size or its resizable form.
  TZoomMenu(QMenu* menu, QWidget& frame, TMainWindow& client, std::function<void(bool fits)> applied);

  // The radio items in the menu's order, "Fit to window" last.
  const std::vector<QAction*>& Items() const { return FItems; }

 private:
  void AddStepKeys(QWidget& frame);
  // The item's zoom (the last: fitted) shown and remembered.
  void Choose(std::size_t item);
  // The next level above or below the zoom shown.
  void Step(bool up);

  TMainWindow& FClient;
  std::function<void(bool)> FApplied;
  std::vector<QAction*> FItems;
};
