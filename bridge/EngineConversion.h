#pragma once

// Between the rules library and the engine, for the code that runs the engine
// without a board component: the command-line tool, the UCI engine and the
// window's beginner opponents.

#include "chess/Game.h"
#include "chess/Move.h"
#include "engine/BoardPosition.h"
#include "engine/Types.h"

#include <cstdint>
#include <string_view>

// The game's position as the engine loads it.
inline engine::TBoardPosition EnginePosition(const chess::TGame& game) {
  engine::TBoardPosition position;
  position.SetPlacement(game.Placement());
  position.WhiteToMove = game.WhiteToMove();
  position.CastlingAllowed = game.CastlingAllowed();
  position.EnPassant = game.EnPassant();
  return position;
}

// The engine's move in the rules library's terms: squares a8 = 0 become A8 = 1.
inline chess::TMove ChessMove(engine::TEngineMove move) {
  return {static_cast<Square>(move.From + 1), static_cast<Square>(move.To + 1),
          move.Promotion ? engine::PieceLetters[move.Promotion] : '\0'};
}

// And back, squares and promotion piece alone: the flags are the engine's
// generator's to give.
inline engine::TEngineMove EngineMove(const chess::TMove& move) {
  const std::string_view letters = engine::PieceLetters;
  const std::size_t piece = move.Promotion ? letters.find(chess::LowerCase(move.Promotion)) : 0;
  return {std::uint8_t(move.From - 1), std::uint8_t(move.To - 1),
          std::uint8_t(piece == std::string_view::npos ? 0 : piece), 0};
}
