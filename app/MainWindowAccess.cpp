// The main window without a mouse: accessible names for every control and an
// order for Tab. The keys are the commands' own (TWindowCommands).

#include "app/MainWindow.h"

// Gives each control the name a screen reader speaks and sets the Tab order. The level buttons'
// names depend on the session's level and opponent, so NameLevelButtons sets them.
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
  // Each pass links a control to the one before it, so Tab runs in the array's order: the ten
  // controls give nine links.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Gives each level button a name for the level it leads to. At level 3 the names are "Level up, to
// 4" and "Level down, to 2". At MaxLevel or MinLevel the name says the limit is reached. While the
// opponent is not a level, both buttons name the stored level they return to.
void TMainWindow::NameLevelButtons() {
  const int level = FSession->Level();
  if (!FSession->OpponentChoice().IsLevel()) {
    FLevelUpButton->setAccessibleName(QString("Level up, back to level %1").arg(level));
    FLevelDownButton->setAccessibleName(QString("Level down, back to level %1").arg(level));
    return;
  }
  FLevelUpButton->setAccessibleName(level < engine::MaxLevel ? QString("Level up, to %1").arg(level + 1)
                                                             : QString("Level up, at the highest level"));
  FLevelDownButton->setAccessibleName(level > engine::MinLevel ? QString("Level down, to %1").arg(level - 1)
                                                               : QString("Level down, at the lowest level"));
}
