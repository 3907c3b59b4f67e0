#pragma once

// A game that fills the whole game record: two kings and two rooks wander at
// random, never capturing, never leaving the opponent without a move and
// never repeating a placement a third time, so that every half-move up to
// the record's end is accepted.

#include "chess/Square.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

inline const char* const kLongGameFen = "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1";

// The placement field of a FEN.
inline std::string PlacementField(const std::string& fen) { return fen.substr(0, fen.find(' ')); }

// Plays from kLongGameFen, on a chess::TGame or a TChessBrd, until the
// position (lastMove, lastWhiteToMove) is shown, or until the record is full;
// returns the moves played.
template <class Game>
std::vector<std::pair<chess::Square, chess::Square>> PlayLongGame(Game& game, int lastMove = 256,
                                                                  bool lastWhiteToMove = false) {
  using enum chess::Square;
  if (!game.LoadFen(kLongGameFen)) return {};
  std::mt19937 random(2024);
  std::map<std::string, int> seen{{PlacementField(game.Fen()), 1}};
  std::vector<std::pair<chess::Square, chess::Square>> played;
  while (game.CurrentMove() != lastMove || game.WhiteToMove() != lastWhiteToMove) {
    std::vector<std::pair<chess::Square, chess::Square>> candidates;
    for (int from = A8; from <= H1; ++from)
      for (int to = A8; to <= H1; ++to)
        if (game.PieceColor(static_cast<chess::Square>(to)) == -1 &&
            game.IsLegalMove(static_cast<chess::Square>(from), static_cast<chess::Square>(to)))
          candidates.emplace_back(static_cast<chess::Square>(from), static_cast<chess::Square>(to));
    std::shuffle(candidates.begin(), candidates.end(), random);
    bool moved = false;
    for (const auto& [from, to] : candidates) {
      if (!game.ExecuteMove(from, to)) return played;  // the record is full
      if (seen[PlacementField(game.Fen())] < 2 && game.HasLegalMove()) {
        ++seen[PlacementField(game.Fen())];
        played.emplace_back(from, to);
        moved = true;
        break;
      }
      game.UndoMove();
    }
    if (!moved) return played;
  }
  return played;
}
