#include "app/fAbout.h"

#include "app/Maker.h"
#include "app/WindowPlacement.h"
#include "platform/Application.h"
#include "platform/Jpeg.h"

#include <QApplication>

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
  SetFixedClientWindow(this, "About", {450, 300});
  SetDefaultFont(this, "MS Sans Serif", 8);

  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, 450, 300);
  TBitmap picture;
  LoadJpegFile(":/pictures/about.jpg", picture);
  Image1->SetPicture(picture);

  Image2 = new TImage(this);
  Image2->setGeometry(245, 12, 192, 43);
  Image2->SetCursor(crHandPoint);
  Image2->OnClick = [this](TObject* sender) { Image2Click(sender); };
}

// Closing hands the focus back to the window that had it, as the desktop does
// not always do by itself.
void TfrmAbout::ShowModal() {
  QWidget* previous = QApplication::activeWindow();
  CentreOnDesktop(this);
  exec();
  if (previous) previous->activateWindow();
}

void TfrmAbout::Image2Click(TObject*) { Application.ShellOpen(kMakerAddress); }
