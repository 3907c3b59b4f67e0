#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

// Tells when a window is activated in the program's sense: when it is first
// shown, and each time the focus comes back to it from another of the
// program's own windows, such as a message box or the About window. Focus
// coming back from another application or from a file dialog does not count,
// nor does a popup menu, which never takes the focus away.
class TActivationWatch : public QObject {
 public:
  TActivationWatch(QWidget* window, std::function<void()> onActivate);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusChanged(QWindow* focus);

  QWidget* FWindow;
  std::function<void()> FOnActivate;
  bool FShown = false;
  // The focus last went from us to one of our own windows whose return counts.
  bool FAwayAtOwnWindow = false;
};
