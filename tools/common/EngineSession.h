#pragma once

// The engine set up on a game of the rules library, for the programs that run
// it without a board component: the command-line tool and the UCI engine.

#include "chess/Game.h"
#include "chess/Move.h"
#include "engine/BoardRefs.h"
#include "engine/ChessThread.h"
#include "engine/Types.h"

// The eight board fields the engine reads, copied from a game's position, and
// a search engine built on them. Large: keep it on the heap.
class TEngineSession {
 public:
  TEngineSession() = default;
  explicit TEngineSession(const chess::TGame& game) { SetPosition(game); }

  // Only while no search runs: the engine reads the fields at its start.
  void SetPosition(const chess::TGame& game) {
    FFields.SetPlacement(game.Placement());
    FFields.WhiteToMove = game.WhiteToMove();
    FFields.CastlingAllowed = game.CastlingAllowed();
    FFields.EnPassant = game.EnPassant();
  }
  void SetDepth(int depth) { FFields.SearchDepth = depth; }

  TBoardRefs Fields() const { return FFields.Refs(); }
  TChessThread& Engine() { return FEngine; }

 private:
  TBoardFields FFields;
  TChessThread FEngine{FFields.Refs(), {}, {}};
};

// The engine's move in the rules library's terms: squares a8 = 0 become A8 = 1.
inline chess::TMove ChessMove(engine::TEngineMove move) {
  return {static_cast<Square>(move.From + 1), static_cast<Square>(move.To + 1),
          move.Promotion ? engine::PieceLetters[move.Promotion] : '\0'};
}
