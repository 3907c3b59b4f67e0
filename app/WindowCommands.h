#pragma once

// Every command of the main window, each one QAction made once with its text,
// keys and object name: the menus, the picture buttons, the move list's menu
// and the keys all trigger the same action. Whether a command may act is asked
// in one place, when it is triggered.

#include "platform/Types.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QWidget;

enum class TCommand {
  NewGame,
  TakeBack,
  Undo,
  LevelUp,
  LevelDown,
  PlayWhite,
  PlayBlack,
  LoadSteps,
  SaveSteps,
  SaveGameAsPgn,
  OpenPgnGame,
  CopyGameAsPgn,
  CopyPositionAsFen,
  PasteGameOrPosition,
  About,
  Exit,
};

class TWindowCommands : public QObject {
 public:
  // The keys act while window's window is active; mayAct is asked before any
  // command acts.
  TWindowCommands(QWidget& window, std::function<bool()> mayAct);

  QAction* Action(TCommand command) const { return FActions[static_cast<std::size_t>(command)]; }
  // What the command does, given its action as the sender.
  void Handle(TCommand command, TNotifyEvent handler);
  // Whether a command may act now.
  bool MayAct() const { return FMayAct(); }

 private:
  std::array<QAction*, static_cast<std::size_t>(TCommand::Exit) + 1> FActions{};
  std::function<bool()> FMayAct;
};
