#pragma once

// The one seam between the rules library and the engine: positions, squares
// and moves in each other's terms, for every driver of the engine (the board's
// engine thread, the window's beginner opponents, the command-line tool and
// the UCI engine). The engine counts squares a8 = 0 .. h1 = 63, the rules
// library A8 = 1 .. H1 = 64; the placement, the castling bits and the
// en-passant byte are laid out alike.

#include "chess/Castling.h"
#include "chess/Move.h"
#include "chess/Pieces.h"
#include "chess/Position.h"
#include "chess/Square.h"
#include "engine/BoardPosition.h"
#include "engine/Types.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace bridge {

constexpr chess::Square ChessSquare(int engineSquare) { return static_cast<chess::Square>(engineSquare + 1); }
constexpr int EngineSquare(chess::Square square) { return square - 1; }

static_assert(EngineSquare(chess::A8) == 0 && EngineSquare(chess::H8) == 7 && EngineSquare(chess::A1) == 56 &&
              EngineSquare(chess::H1) == 63);
static_assert(engine::FileOf(EngineSquare(chess::E2)) == chess::FileOf(chess::E2) - 1 &&
              engine::RowOf(EngineSquare(chess::E2)) == 8 - chess::RankOf(chess::E2));
static_assert(
    std::is_same_v<std::underlying_type_t<chess::Square>, decltype(engine::TBoardPosition::EnPassant)>);
static_assert(std::is_same_v<chess::CastleSet, decltype(engine::TBoardPosition::CastlingAllowed)>);
static_assert(chess::WhiteKingSide == engine::crWhiteKingSide &&
              chess::WhiteQueenSide == engine::crWhiteQueenSide &&
              chess::BlackKingSide == engine::crBlackKingSide &&
              chess::BlackQueenSide == engine::crBlackQueenSide);
static_assert(sizeof(chess::TPosition::Board) == sizeof(engine::TBoardPosition::Board));

// The position as the engine loads it. Allocates nothing: the board's engine
// thread calls it at the start of every search.
inline engine::TBoardPosition EnginePosition(const chess::TPosition& position) {
  engine::TBoardPosition loaded;
  std::copy(std::begin(position.Board), std::end(position.Board), loaded.Board);
  loaded.WhiteToMove = position.WhiteToMove;
  loaded.CastlingAllowed = position.Castling;
  loaded.EnPassant = position.EnPassant;
  return loaded;
}

// The engine's move in the rules library's terms.
inline chess::TMove ChessMove(engine::TEngineMove move) {
  return {ChessSquare(move.From), ChessSquare(move.To),
          move.Promotion ? engine::PieceLetters[move.Promotion] : '\0'};
}

// And back, squares and promotion piece alone: the flags are the engine's
// generator's to give.
inline engine::TEngineMove EngineMove(const chess::TMove& move) {
  const std::string_view letters = engine::PieceLetters;
  const std::size_t piece = move.Promotion ? letters.find(chess::LowerCase(move.Promotion)) : 0;
  return {std::uint8_t(EngineSquare(move.From)), std::uint8_t(EngineSquare(move.To)),
          std::uint8_t(piece == std::string_view::npos ? 0 : piece), 0};
}

}  // namespace bridge
