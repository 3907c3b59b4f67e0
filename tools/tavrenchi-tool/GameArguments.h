#pragma once

// What the commands take: a game as a FEN and moves in the e2e4 form, a
// search depth, a PGN file.

#include "chess/Game.h"
#include "chess/MessageText.h"
#include "chess/SpecialMoves.h"
#include "tools/tavrenchi-tool/Commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

// The game that starts at fen; a bad FEN is a usage error.
inline chess::TGame LoadedGame(const std::string& fen) {
  chess::TGame game;
  if (const chess::TResult<void> loaded = game.LoadFen(fen); !loaded)
    throw UsageError("bad FEN: " + loaded.Error());
  return game;
}

// A move of game in the e2e4 form, its promotion letter only on a pawn
// reaching the last rank; not yet judged by the rules.
inline chess::TMove ReadMove(const chess::TGame& game, const std::string& text) {
  const chess::TResult<chess::TMove> move = chess::ReadLongName(text);
  if (!move) throw UsageError("malformed move '" + chess::Quoted(text) + "': " + move.Error());
  if (move->Promotion && !chess::IsPromotion(game.Position().Board[move->From], move->To))
    throw UsageError("move '" + chess::Quoted(text) + "' promotes no pawn");
  return *move;
}

// A search depth, 1 to max.
inline int ParseDepth(const std::string& text, int max) {
  const bool digits =
      !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
  const int depth = digits ? std::stoi(text) : 0;
  if (depth < 1 || depth > max)
    throw UsageError("depth '" + text + "' out of range 1.." + std::to_string(max));
  return depth;
}

// A PGN file to read: a regular file only, for a directory fails to read and
// a device may never end.
inline std::ifstream OpenGameFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) throw UsageError("cannot read " + path + ": " + error.message());
  if (!std::filesystem::is_regular_file(status))
    throw UsageError("cannot read " + path + ": not a regular file");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError("cannot read " + path + ": " + std::strerror(errno));
  return file;
}
