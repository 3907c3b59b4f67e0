#pragma once

#include "platform/Image.h"

#include <QDialog>

// The About window: the product's picture, with a click area over the maker's
// logo that opens the maker's web site. Created hidden at start-up and shown
// modally; closing it hides it for the next showing.
class TfrmAbout : public QDialog {
 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  // Shows the window modally and returns once it has been closed.
  void ShowModal();

  TImage* Image1;
  TImage* Image2;

  void Image2Click(TObject* Sender);
};

// The one About window, made at start-up after the main window.
extern TfrmAbout* frmAbout;
