#pragma once

#include "platform/Image.h"

#include <QDialog>

// The About window: the product's picture, with a click area over the maker's
// logo that opens the maker's web site. Created hidden at start-up and shown
// modally; closing it hides it for the next showing.
class TAboutWindow : public QDialog {
 public:
  explicit TAboutWindow(QWidget* parent = nullptr);

  // Shows the window modally and returns once it has been closed.
  void ShowModal();

  void MakerLogoClick(TObject* Sender);

 private:
  TImage* FPicture;    // "picture"
  TImage* FMakerLogo;  // "makerLogo"
};

// The one About window, made at start-up after the main window.
extern TAboutWindow* AboutWindow;
