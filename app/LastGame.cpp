/*
 * Saves the window's game as PGN after each change the session signals, and brings it back at
 * start. Save adds two tags of its own for the side and the level. Restore reads those tags,
 * strips them, replaces the game, clicks the side and sets the level. Saving is held off meanwhile
 * and done once at the end.
 */
#include "app/LastGame.h"

#include "app/LastGameFile.h"
#include "app/MainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The program's own tags: the player's side and the level on the display.
const char* const kSideTag = "TavrenchiSide";
const char* const kLevelTag = "TavrenchiLevel";

bool IsOwnTag(const std::pair<std::string, std::string>& tag) {
  return tag.first == kSideTag || tag.first == kLevelTag;
}

// A game with no move from the standard start: nothing to bring back.
bool IsUntouched(const chess::TGame& game) {
  return game.RecordedMoves().empty() && game.FirstPosition().Placement() == chess::TPosition().Placement();
}

}  // namespace

TLastGame::TLastGame(TMainWindow& window, QString path, QObject* parent)
    : QObject(parent), FWindow(window), FPath(std::move(path)) {
  const TGameSession* session = &FWindow.Session();
  for (auto changed : {&TGameSession::MoveMade, &TGameSession::GameChanged, &TGameSession::SideChanged,
                       &TGameSession::LevelChanged, &TGameSession::OpponentChanged})
    connect(session, changed, this, [this] { Save(); });
}

void TLastGame::Save() {
  // During Restore each signal would save a half-restored game, so Restore saves once when it is
  // done.
  if (FRestoring) return;
  const TGameSession& session = FWindow.Session();
  const bool playsWhite = !session.Board().ComputerPlaysWhite();
  const std::string pgn = session.GameAsPgn(
      {{kSideTag, playsWhite ? "White" : "Black"}, {kLevelTag, std::to_string(session.Level())}});
  QString error;
  if (!WriteLastGame(FPath, pgn, &error))
    std::fprintf(stderr, "tavrenchi: cannot keep the game in %s: %s\n", qPrintable(FPath), qPrintable(error));
}

std::string TLastGame::Restore() {
  TLastGameRead read = ReadLastGame(FPath);
  if (!read.Damage.empty())
    return "Your last game could not be read (" + read.Damage + "); it was set aside as " +
           DamagedPath(FPath).toStdString();
  // With no file, or no move from the standard start, there is nothing to restore, and the
  // sentence is empty.
  if (!read.Game || IsUntouched(read.Game->Game)) return {};
  chess::TPgnGame& game = *read.Game;
  const std::string side = game.Tag(kSideTag);
  const std::string level = game.Tag(kLevelTag);
  // Stripped so that a later Save, which adds them again as extra tags, does not write them twice.
  std::erase_if(game.Tags, IsOwnTag);

  FRestoring = true;
  TGameSession& session = FWindow.Session();
  session.ReplaceGame(game.Game, game.WritableTags());
  // The side first: the level wakes the engine for the side it then plays.
  if (side == "Black")
    FWindow.BlackClick(&FWindow);
  else
    FWindow.WhiteClick(&FWindow);
  // atoi gives 0 for a missing or unreadable tag, which the range check turns away; the level is
  // set only while the level plays.
  const int levelNumber = std::atoi(level.c_str());
  if (session.OpponentChoice().IsLevel() && levelNumber >= engine::MinLevel &&
      levelNumber <= engine::MaxLevel && levelNumber != session.Level())
    session.SetLevel(levelNumber);
  FRestoring = false;
  Save();
  return "Your last game is back";
}
