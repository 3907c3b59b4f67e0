#pragma once

// A game and its moves as the commands take them: a FEN, then moves in the
// e2e4 form.

#include "chess/Game.h"
#include "chess/MessageText.h"
#include "chess/SpecialMoves.h"
#include "tools/tavrenchi-tool/Commands.h"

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
