// The main window without a mouse: accessible names for every control, an
// order for Tab, and the usual shortcuts, each taking the path of its button.

#include "app/fSakk.h"

#include <QShortcut>

void TfrmSakk::SetUpAccess() {
  ld->setAccessibleName("Level");
  RzBmpButton1->setAccessibleName("Level up");
  RzBmpButton2->setAccessibleName("Level down");
  bNewGame->setAccessibleName("New game");
  bUndo->setAccessibleName("Undo");
  bWhite->setAccessibleName("White");
  bBlack->setAccessibleName("Black");
  lb->setAccessibleName("Moves");
  RzBmpButton5->setAccessibleName("About");
  RzBmpButton6->setAccessibleName("Exit");
  Image2->setAccessibleName("Maker's web site");

  QWidget* const order[] = {ChessBrd1, bNewGame, bUndo, RzBmpButton1, RzBmpButton2,
                            bWhite,    bBlack,   lb,    RzBmpButton5, RzBmpButton6};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  const auto shortcut = [this](QKeySequence keys, void (TfrmSakk::*handler)(TObject*), TObject* sender) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, handler, sender] {
      // Nothing acts while the computer's move is being executed.
      if (!ChessBrd1->InEngineHandOff()) (this->*handler)(sender);
    });
  };
  shortcut(Qt::CTRL | Qt::Key_N, &TfrmSakk::RzBmpButton3Click, bNewGame);
  shortcut(Qt::CTRL | Qt::Key_Z, &TfrmSakk::bUndoClick, bUndo);
  shortcut(Qt::CTRL | Qt::Key_Q, &TfrmSakk::RzBmpButton6Click, RzBmpButton6);
  shortcut(Qt::Key_Plus, &TfrmSakk::RzBmpButton1Click, RzBmpButton1);
  shortcut(Qt::Key_Minus, &TfrmSakk::RzBmpButton2Click, RzBmpButton2);
}
