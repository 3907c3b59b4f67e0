#pragma once

// The review kept with its game in PGN, as lichess writes one: each weak
// move's mark as a NAG and each position's evaluation as a {[%eval ...]}
// comment; and what a game read back holds of them.

#include "chess/Game.h"
#include "chess/Pgn.h"
#include "review/MoveClass.h"
#include "review/Review.h"
#include "review/Score.h"

#include <optional>
#include <string>
#include <vector>

namespace review {

// The game as chess::WritePgn writes it, with its review (ReviewGame of this
// game): after each move the NAG of its class, if weak, and the evaluation of
// the position it led to ("1. e4 {[%eval 0.35]} 1... f6 $2 {[%eval 1.40]}");
// the first position's evaluation before the first move.
std::string WriteReviewedPgn(const chess::TGame& game, const chess::TPgnTags& tags, const TReview& review);

// What a game read back (chess::ReadPgn) holds of a review.
struct TReadReview {
  // Each position's evaluation, the first position first; none where the game
  // gives none, or none that ReadScore reads.
  std::vector<std::optional<TScore>> Scores;
  // Each half-move's mark: an Inaccuracy, a Mistake or a Blunder; none for an
  // unmarked move.
  std::vector<std::optional<TClass>> Marks;
};
TReadReview ReadReview(const chess::TPgnGame& game);

}  // namespace review
