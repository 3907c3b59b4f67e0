#include "app/WindowCommands.h"

#include <QAction>
#include <QWidget>

namespace {

struct TCommandInfo {
  TCommand Command;
  const char* Name;  // the action's object name
  const char* Text;
  QKeySequence Keys;
};

// One row per command, in TCommand's order.
const TCommandInfo kCommands[] = {
    {TCommand::NewGame, "newGame", "&New game", Qt::CTRL | Qt::Key_N},
    {TCommand::TakeBack, "takeBack", "&Take back my move", Qt::CTRL | Qt::Key_Z},
    {TCommand::Undo, "undo", "Undo", {}},
    {TCommand::LevelUp, "levelUp", "Level up", Qt::Key_Plus},
    {TCommand::LevelDown, "levelDown", "Level down", Qt::Key_Minus},
    {TCommand::PlayWhite, "playWhite", "Play White", {}},
    {TCommand::PlayBlack, "playBlack", "Play Black", {}},
    {TCommand::LoadSteps, "loadSteps", "Load steps...", {}},
    {TCommand::SaveSteps, "saveSteps", "Save steps...", {}},
    {TCommand::SaveGameAsPgn, "saveGameAsPgn", "&Save game as PGN...", {}},
    {TCommand::OpenPgnGame, "openPgnGame", "&Open PGN game...", {}},
    {TCommand::CopyGameAsPgn, "copyGameAsPgn", "&Copy game as PGN", Qt::CTRL | Qt::Key_C},
    {TCommand::CopyPositionAsFen, "copyPositionAsFen", "Copy position as &FEN",
     Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {TCommand::PasteGameOrPosition, "pasteGameOrPosition", "&Paste game or position", Qt::CTRL | Qt::Key_V},
    {TCommand::About, "about", "&About", {}},
    {TCommand::Exit, "exit", "E&xit", Qt::CTRL | Qt::Key_Q},
};
static_assert(std::size(kCommands) == static_cast<std::size_t>(TCommand::Exit) + 1);

}  // namespace

TWindowCommands::TWindowCommands(QWidget& window, std::function<bool()> mayAct)
    : QObject(&window), FMayAct(std::move(mayAct)) {
  for (const TCommandInfo& info : kCommands) {
    auto* action = new QAction(info.Text, &window);
    action->setObjectName(info.Name);
    action->setShortcut(info.Keys);
    window.addAction(action);
    FActions[static_cast<std::size_t>(info.Command)] = action;
  }
}

void TWindowCommands::Handle(TCommand command, TNotifyEvent handler) {
  QAction* action = Action(command);
  connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
    if (FMayAct()) handler(action);
  });
}
