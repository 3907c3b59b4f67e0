// Evaluations: lichess's curve and the Win% that accuracy reads, the text
// forms, and what the reader of [%eval] arguments accepts and refuses.

#include "review/Score.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using review::Centipawns;
using review::MateIn;
using review::TScore;

// 2 / (1 + exp(-0.00368208 * cp)) - 1 and 50 + 50 * that, worked out by hand
// (Python's math.exp): cp 35 gives exp(-0.1288728) = 0.879087, 2 / 1.879087 -
// 1 = 0.0643474; beyond +-1000 centipawns, and for mates, Win% stays at
// 1000's 97.5447.
TEST(Curve, WinningChancesAndWinPercent) {
  // Chances is the curve applied to the raw value, and Win is 50 + 50 times it. From 1000 up, Win
  // stays at 97.54474, and from -1000 down at 2.455256, so 1500 expects 0.9920450 for Chances yet
  // 1000's Win. For 100 the Win is 50 + 50 * 0.1820518 = 59.10259.
  const struct {
    TScore Score;
    double Chances;
    double Win;
  } cases[] = {
      {Centipawns(0), 0, 50},
      {Centipawns(35), 0.0643474, 53.21737},
      {Centipawns(-210), -0.3684413, 31.57793},
      {Centipawns(100), 0.1820518, 59.10259},
      {Centipawns(1000), 0.9508949, 97.54474},
      {Centipawns(1500), 0.9920450, 97.54474},
      {Centipawns(-1500), -0.9920450, 2.455256},
  };
  for (const auto& c : cases) {
    // The tolerances fit the digits written: seven places for Chances and five for Win%, which is
    // fifty times as large.
    EXPECT_NEAR(review::WinningChances(c.Score.Value), c.Chances, 1e-6) << c.Score.Value;
    EXPECT_NEAR(review::WinPercent(c.Score), c.Win, 1e-4) << c.Score.Value;
  }
  // Mates take the ends of the clamped range according to who mates, mate-in-0 included: MateIn(n,
  // true) is White mating and expects 97.54474.
  for (const TScore mate : {MateIn(3, true), MateIn(0, true), MateIn(3, false), MateIn(0, false)})
    EXPECT_NEAR(review::WinPercent(mate), mate.Kind == TScore::TKind::WhiteMates ? 97.54474 : 2.455256, 1e-4)
        << review::ScoreText(mate);
}

TEST(ScoreText, PawnsWithSignAndMatesByWinner) {
  const struct {
    TScore Score;
    const char* Shown;
    const char* Eval;
  } cases[] = {
      {Centipawns(35), "+0.35", "0.35"},        {Centipawns(-210), "-2.10", "-2.10"},
      {Centipawns(0), "0.00", "0.00"},          {Centipawns(-5), "-0.05", "-0.05"},
      {Centipawns(12345), "+123.45", "123.45"}, {MateIn(3, true), "#3", "#3"},
      {MateIn(2, false), "#-2", "#-2"},         {MateIn(0, true), "#0", "#0"},
      {MateIn(0, false), "#-0", "#-0"},
  };
  // Each score is written both ways, and each text must read back to the same score. #0 and #-0
  // read back to different scores, so the sign of a mate in zero keeps who mated.
  for (const auto& c : cases) {
    EXPECT_EQ(review::ScoreText(c.Score), c.Shown);
    EXPECT_EQ(review::EvalArgument(c.Score), c.Eval);
    EXPECT_EQ(review::ReadScore(c.Shown), c.Score) << c.Shown;
    EXPECT_EQ(review::ReadScore(c.Eval), c.Score) << c.Eval;
  }
}

// The constructors hold values in range rather than wrap. INT_MIN centipawns becomes
// -kMaxCentipawns, INT_MAX shows as 1000.00 pawns, and a negative mate count becomes 0.
TEST(Score, HeldWithinWhatEnginesGive) {
  EXPECT_EQ(Centipawns(INT_MIN), Centipawns(-review::kMaxCentipawns));
  EXPECT_EQ(review::ScoreText(Centipawns(INT_MAX)), "+1000.00");
  EXPECT_EQ(MateIn(INT_MAX, false), MateIn(review::kMaxMateMoves, false));
  EXPECT_EQ(MateIn(-3, true), MateIn(0, true));
}

TEST(ScoreText, FlippedSwapsTheFavouredSide) {
  EXPECT_EQ(review::Flipped(Centipawns(35)), Centipawns(-35));
  EXPECT_EQ(review::Flipped(MateIn(3, true)), MateIn(3, false));
  EXPECT_EQ(review::Flipped(MateIn(0, false)), MateIn(0, true));
}

// UCI scores the side to move; a review keeps White's view.
TEST(Score, FromTheSideToMovesViewToWhites) {
  // Value is the UCI number for the side to move. Mate -2 with Black to move means Black is mated
  // in 2, so White mates in 2. Mate 0 means the side to move is already mated. INT_MIN is held to
  // the longest mate.
  const struct {
    bool Mate;
    int Value;
    bool WhiteToMove;
    TScore White;
  } cases[] = {
      {false, 35, true, Centipawns(35)},
      {false, 35, false, Centipawns(-35)},
      {true, 3, true, MateIn(3, true)},
      {true, 3, false, MateIn(3, false)},
      {true, -2, true, MateIn(2, false)},
      {true, -2, false, MateIn(2, true)},
      {true, 0, true, MateIn(0, false)},
      {true, 0, false, MateIn(0, true)},
      {true, INT_MIN, true, MateIn(review::kMaxMateMoves, false)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(review::FromSideToMove(c.Mate, c.Value, c.WhiteToMove), c.White)
        << c.Mate << ' ' << c.Value << ' ' << c.WhiteToMove;
}

TEST(ReadScore, OtherProgramsForms) {
  // Laxer forms are read too: a missing leading zero, no decimals, an explicit + on a mate, and a
  // comma with digits after the value, which is dropped. Pawns round to the nearest centipawn, so
  // 0.355 is 35.5 and reads as 36, while -0.004 reads as 0.
  const std::pair<const char*, TScore> cases[] = {
      {"0.2", Centipawns(20)},      {"-1.5", Centipawns(-150)},      {"3", Centipawns(300)},
      {".5", Centipawns(50)},       {"0.355", Centipawns(36)},       {"-0.004", Centipawns(0)},
      {"#+4", MateIn(4, true)},     {"#-12", MateIn(12, false)},     {"0.35,20", Centipawns(35)},
      {"#-3,31", MateIn(3, false)}, {"1000.00", Centipawns(100000)},
  };
  for (const auto& [text, score] : cases) EXPECT_EQ(review::ReadScore(text), score) << text;
}

TEST(ReadScore, RefusesAnythingElse) {
  // Unlike the constructors, reading refuses out-of-range values rather than holding them:
  // 1000.01, #1001 and twenty-digit numbers fail. Spaces, bare or doubled signs, exponents, hex,
  // inf, nan, fractional mates and other mate notations fail as well.
  for (const char* text : {"",
                           " 0.35",
                           "0.35 ",
                           "+",
                           "-",
                           "#",
                           "#--3",
                           "#+-3",
                           "--1",
                           "+-1",
                           "1e2",
                           "0x10",
                           "inf",
                           "nan",
                           "-inf",
                           "1.2.3",
                           "0.35,",
                           "0.35,x",
                           "#3.5",
                           "1000.01",
                           "#1001",
                           "99999999999999999999",
                           "#99999999999999999999",
                           "M3",
                           "mate 3"})
    EXPECT_EQ(review::ReadScore(text), std::nullopt) << text;
}

}  // namespace
