// The frame around a zoomed client: fixed to the client's size at a fixed
// level, with the status bar's font scaled alike; resizable and maximisable
// while the client fits itself to the frame.

#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "app/WindowPlacement.h"
#include "app/ZoomMenu.h"

#include <QLayout>
#include <QMenu>
#include <QStatusBar>

void TMainFrame::CreateZoomMenu() {
  FViewMenu->addSeparator();
  new TZoomMenu(FViewMenu->addMenu("&Zoom"), *this, *FClient, [this](bool fits) { ApplyZoom(fits); });
}

void TMainFrame::ApplyZoom(bool fits) {
  QFont font = this->font();
  font.setPointSizeF(font.pointSizeF() * (fits ? 1 : FClient->Zoom()));
  statusBar()->setFont(font);
  const bool shown = isVisible();
  if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != fits) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, fits);
    if (shown) show();
  }
  if (fits) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  if (isMaximized() || isFullScreen()) showNormal();
  layout()->activate();
  setFixedSize(sizeHint());
  if (!shown) CentreOnDesktop(this);
}
