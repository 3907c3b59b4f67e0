/*
 * Builds the About dialog as a fixed-size client area filled with a picture from the program's
 * resources, with a hand-cursor image over the maker's logo whose click opens the maker's address
 * through the application shell. ShowModal centres the dialog on the desktop, runs it modally and
 * afterwards reactivates the window that was active before.
 */
#include "app/AboutWindow.h"

#include "app/Maker.h"
#include "app/WindowPlacement.h"
#include "look/WindowLayout.h"
#include "platform/Application.h"
#include "platform/Jpeg.h"

#include <QApplication>

TAboutWindow* AboutWindow = nullptr;

TAboutWindow::TAboutWindow(QWidget* parent) : QDialog(parent) {
  SetFixedClientWindow(this, "About", layout::about::kClient);
  SetDefaultFont(this, "MS Sans Serif", 8);

  FPicture = new TImage(this);
  FPicture->setObjectName("picture");
  // The picture covers the whole client area, so the logo image made after it lies on top of it
  // and takes the clicks over its own rectangle.
  FPicture->setGeometry({{0, 0}, layout::about::kClient});
  TBitmap picture;
  LoadJpegFile(":/pictures/about.jpg", picture);
  FPicture->SetPicture(picture);

  FMakerLogo = new TImage(this);
  FMakerLogo->setObjectName("makerLogo");
  FMakerLogo->setGeometry(layout::about::kMakerLogo);
  FMakerLogo->SetCursor(crHandPoint);
  FMakerLogo->OnClick = [this](TObject* sender) { MakerLogoClick(sender); };
}

// Closing hands the focus back to the window that had it, as the desktop does
// not always do by itself.
void TAboutWindow::ShowModal() {
  // Read before exec, because while the dialog runs it is itself the active window.
  QWidget* previous = QApplication::activeWindow();
  CentreOnDesktop(this);
  exec();
  if (previous) previous->activateWindow();
}

void TAboutWindow::MakerLogoClick(TObject*) { Application.ShellOpen(kMakerAddress); }
