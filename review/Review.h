#pragma once

// The review of a game: a verdict on every half-move and each side's
// accuracy, from an analysis of every position that the caller's engine made.

#include "chess/Game.h"
#include "chess/Move.h"
#include "chess/Result.h"
#include "review/Accuracy.h"
#include "review/MoveClass.h"
#include "review/Score.h"

#include <optional>
#include <string>
#include <vector>

namespace review {

// How long a review searches each position unless told: Debian's stockfish
// to a depth; the game's own engine, whose depths beyond its levels take
// many seconds a position, for a time.
inline constexpr int kStockfishDepth = 14;
inline constexpr int kOwnEngineMoveTimeMs = 1000;

// What the engine said of one position: its evaluation and the move it would
// play, none where the game has ended.
struct TPositionAnalysis {
  TScore Score;
  std::optional<chess::TMove> Best;
};

// The evaluation of a position with no legal move, which no engine is asked
// about: the mate on the board, or 0.00 for a stalemate; none while a move
// remains.
std::optional<TScore> ScoreWithoutMoves(const chess::TPosition& position);

struct TMoveVerdict {
  int Ply = 0;  // half-moves of the record, from 1
  bool WhiteMoved = true;
  std::string San;
  TScore Before;  // the evaluations of the positions before and after it
  TScore After;
  TClass Class = TClass::Good;
  std::string BetterSan;  // the engine's choice in the position before
  // The mover's loss in pawns, negative when the evaluation rose; none where
  // either evaluation is a mate.
  std::optional<double> LossPawns;
};

struct TReview {
  std::vector<TMoveVerdict> Moves;
  TAccuracy Accuracy;
};

// The review of the game's whole record, from analysis[i] of its position i
// (the first position 0, one more than the half-moves). Refused with the
// reason when the analysis has another length, or gives no legal move for a
// position a half-move was played from.
chess::TResult<TReview> ReviewGame(const chess::TGame& game, const std::vector<TPositionAnalysis>& analysis);

}  // namespace review
