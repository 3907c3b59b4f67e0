// The review of a game from a given analysis: the verdicts along a short game
// with every class in it, the tool's lines and the tooltips, games that start
// with Black, promotions, and the analyses refused.

#include "review/ReviewFixture.h"
#include "review/ReviewText.h"

#include <gtest/gtest.h>

namespace {

using review::Centipawns;
using review::MateIn;
using review::TClass;
using review::TPositionAnalysis;

// Qh5 loses WinningChances(25) - WinningChances(-45) = 0.129, Bc4
// WinningChances(-30) - WinningChances(-160) = 0.231; Nf6 lets mate in at
// +1.60 for Black. Accuracy by the Python of AccuracyTests.cpp,
// game([20, 30, 25, -45, -30, -160, 1000, 1000], True): White 74.7586, Black
// 13.1265.
TEST(ReviewGame, EveryHalfMoveJudged) {
  const review::TReview review = Reviewed(Played(kStart, kScholarsMate), kScholarsMateAnalysis);
  std::vector<std::string> lines;
  for (const review::TMoveVerdict& verdict : review.Moves) lines.push_back(review::ToolLine(verdict));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "1 e4 +0.20 +0.30 best",
                       "2 e5 +0.30 +0.25 good",
                       "3 Qh5 +0.25 -0.45 inaccuracy",
                       "4 Nc6 -0.45 -0.30 best",
                       "5 Bc4 -0.30 -1.60 mistake",
                       "6 Nf6 -1.60 #1 blunder",
                       "7 Qxf7# #1 #0 best",
                   }));
  ASSERT_EQ(review.Moves.size(), 7u);
  const review::TMoveVerdict& bc4 = review.Moves[4];
  EXPECT_TRUE(bc4.WhiteMoved);
  EXPECT_EQ(bc4.BetterSan, "Nf3");
  ASSERT_TRUE(bc4.LossPawns);
  EXPECT_DOUBLE_EQ(*bc4.LossPawns, 1.3);
  ASSERT_TRUE(review.Moves[1].LossPawns);
  EXPECT_DOUBLE_EQ(*review.Moves[1].LossPawns, -0.05) << "Black gained";
  EXPECT_FALSE(review.Moves[5].LossPawns) << "mate is no loss in pawns";

  ASSERT_TRUE(review.Accuracy.White && review.Accuracy.Black);
  EXPECT_NEAR(*review.Accuracy.White, 74.75856571768179, 1e-9);
  EXPECT_NEAR(*review.Accuracy.Black, 13.126478384278947, 1e-9);
  EXPECT_EQ(review::ToolAccuracyLine(review.Accuracy), "accuracy white 75 black 13");
  EXPECT_EQ(review::AccuracySentence(review.Accuracy), "Accuracy: White 75%, Black 13%");

  const std::vector<std::string> tooltips = {
      "e4 was the best move.",
      "e5 was good. Better was c5.",
      "Qh5 was an inaccuracy: it gave up 0.7 pawns. Better was Nf3.",
      "Nc6 was the best move.",
      "Bc4 was a mistake: it gave up 1.3 pawns. Better was Nf3.",
      "Nf6 was a blunder: it let the opponent force mate. Better was g6.",
      "Qxf7# was the best move.",
  };
  for (std::size_t ply = 0; ply < tooltips.size(); ++ply)
    EXPECT_EQ(review::Tooltip(review.Moves[ply]), tooltips[ply]);
}

// Half-moves count from the record's first, whoever makes it; the side that
// moved is told, and each side's accuracy is its own.
TEST(ReviewGame, AGameThatStartsWithBlack) {
  const review::TReview review = Reviewed(
      Played("4k3/8/8/8/8/8/4P3/4K3 b - - 0 40", {"e8d7", "e2e4"}),
      {{Centipawns(600), Move("e8d8")}, {Centipawns(900), Move("e2e4")}, {Centipawns(900), Move("d7e6")}});
  ASSERT_EQ(review.Moves.size(), 2u);
  EXPECT_FALSE(review.Moves[0].WhiteMoved);
  EXPECT_EQ(review::ToolLine(review.Moves[0]), "1 Kd7 +6.00 +9.00 inaccuracy");
  EXPECT_EQ(review::ToolLine(review.Moves[1]), "2 e4 +9.00 +9.00 best");
  ASSERT_TRUE(review.Accuracy.White && review.Accuracy.Black);
  EXPECT_DOUBLE_EQ(*review.Accuracy.White, 100);
  EXPECT_LT(*review.Accuracy.Black, 100);
}

// The engine's promotion is the same move only with the same piece; a move
// that names no piece promotes to a queen.
TEST(ReviewGame, PromotionsAreTheEnginesOnlyWithItsPiece) {
  const std::string fen = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
  const auto classOf = [&](const std::string& played, const chess::TMove& best) {
    return Reviewed(Played(fen, {played}), {{Centipawns(900), best}, {Centipawns(900), std::nullopt}})
        .Moves.at(0)
        .Class;
  };
  EXPECT_EQ(classOf("e7e8q", Move("e7e8q")), TClass::Best);
  EXPECT_EQ(classOf("e7e8q", Move("e7e8")), TClass::Best);
  EXPECT_EQ(classOf("e7e8n", Move("e7e8q")), TClass::Good);
}

TEST(ReviewGame, RefusesAnAnalysisThatDoesNotFitTheGame) {
  const chess::TGame game = Played(kStart, {"e2e4", "e7e5"});
  const TPositionAnalysis even{Centipawns(0), Move("g1f3")};
  const struct {
    std::vector<TPositionAnalysis> Analysis;
    const char* Reason;
  } cases[] = {
      {{even, even}, "the analysis holds 2 positions, the game 3"},
      {{even, even, even, even}, "the analysis holds 4 positions, the game 3"},
      {{{Centipawns(0), std::nullopt}, even, even}, "the analysis gives no legal move before half-move 1"},
      {{even, {Centipawns(0), Move("e2e4")}, even}, "the analysis gives no legal move before half-move 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(review::ReviewGame(game, c.Analysis).Error(), c.Reason);
}

// The sentences where a mate is let in or let slip, from either side.
// Positions no engine is asked about: mated either way, stalemated; one with
// a move left, in check or not, is the engine's.
TEST(ScoreWithoutMoves, MateOnTheBoardOrStalemate) {
  const struct {
    const char* Fen;
    std::optional<review::TScore> Score;
  } cases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", review::MateIn(0, false)},
      {"r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4", review::MateIn(0, true)},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", review::Centipawns(0)},
      {"4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", std::nullopt},
      {kStart, std::nullopt},
  };
  for (const auto& c : cases) {
    chess::TGame game;
    ASSERT_TRUE(game.LoadFen(c.Fen)) << c.Fen;
    EXPECT_EQ(review::ScoreWithoutMoves(game.Position()), c.Score) << c.Fen;
  }
}

TEST(Tooltip, MatesInWords) {
  review::TMoveVerdict verdict;
  verdict.San = "Kf1";
  verdict.BetterSan = "Qh7#";
  verdict.Class = TClass::Mistake;
  verdict.Before = MateIn(1, true);
  verdict.After = Centipawns(800);
  EXPECT_EQ(review::Tooltip(verdict), "Kf1 was a mistake: it let a forced mate slip. Better was Qh7#.");

  verdict.WhiteMoved = false;
  verdict.San = "Qd2";
  verdict.BetterSan = "";
  verdict.Class = TClass::Blunder;
  verdict.Before = Centipawns(0);
  verdict.After = MateIn(2, true);
  EXPECT_EQ(review::Tooltip(verdict), "Qd2 was a blunder: it let the opponent force mate.")
      << "no better move known";
}

TEST(AccuracyText, ASideWithoutMoves) {
  EXPECT_EQ(review::ToolAccuracyLine({std::nullopt, 64.49}), "accuracy white - black 64");
  EXPECT_EQ(review::AccuracySentence({std::nullopt, 64.5}), "Accuracy: Black 65%");
  EXPECT_EQ(review::AccuracySentence({99.5, std::nullopt}), "Accuracy: White 100%");
  EXPECT_EQ(review::AccuracySentence({}), "");
}

}  // namespace
