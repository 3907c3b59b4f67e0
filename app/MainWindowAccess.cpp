// The main window without a mouse: accessible names for every control, an
// order for Tab, and the usual shortcuts, each taking the path of its button.

#include "app/MainWindow.h"

#include <QShortcut>

void TMainWindow::SetUpAccess() {
  FLevelDisplay->setAccessibleName("Level");
  NameLevelButtons();
  FNewGameButton->setAccessibleName("New game");
  FUndoButton->setAccessibleName("Undo");
  FWhiteButton->setAccessibleName("White");
  FBlackButton->setAccessibleName("Black");
  FMoveList->setAccessibleName("Moves");
  FAboutButton->setAccessibleName("About");
  FExitButton->setAccessibleName("Exit");
  FLogo->setAccessibleName("Maker's web site");

  QWidget* const order[] = {FBoard,       FNewGameButton, FUndoButton, FLevelUpButton, FLevelDownButton,
                            FWhiteButton, FBlackButton,   FMoveList,   FAboutButton,   FExitButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  const auto shortcut = [this](QKeySequence keys, void (TMainWindow::*handler)(TObject*), TObject* sender) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, handler, sender] {
      // Nothing acts while the computer's move is being executed.
      if (!FBoard->InEngineHandOff()) (this->*handler)(sender);
    });
  };
  shortcut(Qt::CTRL | Qt::Key_N, &TMainWindow::NewGameClick, FNewGameButton);
  shortcut(Qt::CTRL | Qt::Key_Z, &TMainWindow::TakeBackClick, FUndoButton);
  shortcut(Qt::CTRL | Qt::Key_C, &TMainWindow::CopyGameAsPgnClick, FCopyGameAsPgnAction);
  shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C, &TMainWindow::CopyPositionAsFenClick, FCopyPositionAsFenAction);
  shortcut(Qt::CTRL | Qt::Key_V, &TMainWindow::PasteGameOrPositionClick, FPasteGameOrPositionAction);
  shortcut(Qt::CTRL | Qt::Key_Q, &TMainWindow::ExitClick, FExitButton);
  shortcut(Qt::Key_Plus, &TMainWindow::LevelUpClick, FLevelUpButton);
  shortcut(Qt::Key_Minus, &TMainWindow::LevelDownClick, FLevelDownButton);
}

void TMainWindow::NameLevelButtons() {
  if (!FOpponentChoice.IsLevel()) {
    FLevelUpButton->setAccessibleName(QString("Level up, back to level %1").arg(FLevel));
    FLevelDownButton->setAccessibleName(QString("Level down, back to level %1").arg(FLevel));
    return;
  }
  FLevelUpButton->setAccessibleName(FLevel < engine::MaxLevel ? QString("Level up, to %1").arg(FLevel + 1)
                                                              : QString("Level up, at the highest level"));
  FLevelDownButton->setAccessibleName(FLevel > engine::MinLevel ? QString("Level down, to %1").arg(FLevel - 1)
                                                                : QString("Level down, at the lowest level"));
}
