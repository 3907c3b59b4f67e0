#pragma once

// The file that keeps the game in progress between runs: PGN, with the tags
// of the program's own that say how it was played. It is written to a new
// file renamed over the old one, so that a crash or power cut leaves either
// the old file or the new one whole. One that cannot be read is set aside
// under the name with ".damaged" added, in place of an earlier one.

#include "chess/Pgn.h"
#include "chess/Result.h"

#include <QString>

#include <optional>
#include <string>

// "last-game.pgn" in the user's data folder for the program.
QString LastGamePath();

// Writes text as the file's whole content; false, with the reason, when the
// file could not be written, the old one then left as it was.
bool WriteLastGame(const QString& path, const std::string& text, QString* error);

// What reading the file found.
struct TLastGameRead {
  // The game, when the file was read; none when there was no file.
  std::optional<chess::TPgnGame> Game;
  // Why a file was set aside, else empty.
  std::string Damage;
};
TLastGameRead ReadLastGame(const QString& path);

// The path a damaged file is set aside under.
QString DamagedPath(const QString& path);
