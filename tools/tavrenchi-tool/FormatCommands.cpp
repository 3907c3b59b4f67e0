// san, pgn and topgn: games in the standard formats.

#include "chess/Fen.h"
#include "chess/Game.h"
#include "chess/Pgn.h"
#include "chess/San.h"
#include "tools/tavrenchi-tool/Commands.h"
#include "tools/tavrenchi-tool/GameArguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The game of FEN with the moves, in e2e4 form, played through the rules;
// each move's SAN, as it was written before the move, goes to onMove.
template <class OnMove>
chess::TGame PlayedGame(const Args& args, const char* usage, OnMove onMove) {
  if (args.empty()) throw UsageError(usage);
  chess::TGame game = LoadedGame(args[0]);
  for (auto text = args.begin() + 1; text != args.end(); ++text) {
    const chess::TMove move = ReadMove(game, *text);
    if (!game.IsLegalMove(move.From, move.To)) throw UsageError("illegal move " + chess::Quoted(*text));
    if (game.RecordFull()) throw UsageError("the game record is full, refused " + chess::Quoted(*text));
    onMove(chess::WriteSan(game.Position(), move));
    game.ExecuteMove(move);
  }
  return game;
}

}  // namespace

int RunSan(const Args& args) {
  PlayedGame(args, "usage: san FEN MOVE...",
             [](const std::string& san) { std::printf("%s\n", san.c_str()); });
  return 0;
}

int RunTopgn(const Args& args) {
  const chess::TGame game = PlayedGame(args, "usage: topgn FEN MOVE...", [](const std::string&) {});
  chess::TPgnTags tags;
  tags.Date = chess::PgnDateToday();
  std::fputs(chess::WritePgn(game, tags).c_str(), stdout);
  return 0;
}

int RunPgn(const Args& args) {
  if (args.size() != 1) throw UsageError("usage: pgn FILE");
  std::ifstream file;
  if (args[0] != "-") file = OpenGameFile(args[0]);
  // Standard input in blocks, not a byte per call: the tool writes through stdio alone.
  std::ios::sync_with_stdio(false);
  const chess::TResult<chess::TPgnGame> read = chess::ReadPgn(args[0] == "-" ? std::cin : file);
  if (!read) throw UsageError(read.Error());
  std::string moves;
  for (const chess::TMove& move : read->Game.RecordedMoves()) {
    if (!moves.empty()) moves += ' ';
    moves += chess::LongName(move);
  }
  std::printf("%s\n%s\n", moves.c_str(),
              chess::WriteFen(read->Game.Position(), read->Game.MoveNumber()).c_str());
  return 0;
}
