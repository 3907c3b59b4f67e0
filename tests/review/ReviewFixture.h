#pragma once

// A game and its analysis for the review's tests, and the steps to play and
// review a game.

#include "review/Review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline chess::TMove Move(const std::string& name) {
  const chess::TResult<chess::TMove> move = chess::ReadLongName(name);
  EXPECT_TRUE(move) << name;
  return move ? *move : chess::TMove{};
}

inline chess::TGame Played(const std::string& fen, const std::vector<std::string>& moves) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  for (const std::string& name : moves) EXPECT_TRUE(game.ExecuteMove(Move(name))) << name;
  return game;
}

inline review::TReview Reviewed(const chess::TGame& game,
                                const std::vector<review::TPositionAnalysis>& analysis) {
  const chess::TResult<review::TReview> review = review::ReviewGame(game, analysis);
  EXPECT_EQ(review.Error(), "");
  return review ? *review : review::TReview{};
}

inline constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#, each position with an evaluation
// and the engine's move.
inline const std::vector<std::string> kScholarsMate = {"e2e4", "e7e5", "d1h5", "b8c6",
                                                       "f1c4", "g8f6", "h5f7"};
inline const std::vector<review::TPositionAnalysis> kScholarsMateAnalysis = {
    {review::Centipawns(20), Move("e2e4")},  {review::Centipawns(30), Move("c7c5")},
    {review::Centipawns(25), Move("g1f3")},  {review::Centipawns(-45), Move("b8c6")},
    {review::Centipawns(-30), Move("g1f3")}, {review::Centipawns(-160), Move("g7g6")},
    {review::MateIn(1, true), Move("h5f7")}, {review::MateIn(0, true), std::nullopt},
};
