// Accuracy: lichess's curve for one move, and its two means per side over a
// game, against figures worked out apart from this code and against the
// expectations of lichess's own tests.

#include "review/Accuracy.h"

#include <gtest/gtest.h>

namespace {

using review::Centipawns;
using review::MateIn;

// 103.1668100711649 * exp(-0.04354415386753951 * loss) - 3.166924740191411 + 1,
// held within 0..100: a loss of 10 Win% points gives 64.5798, 30 gives
// 25.7720, 80 gives 1.00017 and 100 falls below 0.
TEST(MoveAccuracy, LichessCurveWithItsBonus) {
  const struct {
    double Before;
    double After;
    double Accuracy;
  } cases[] = {
      {50, 50, 100},      {40, 60, 100},      {60, 50, 64.57983}, {50, 40, 64.57983},
      {70, 40, 25.77205}, {90, 10, 1.000171}, {100, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(review::MoveAccuracy(c.Before, c.After), c.Accuracy, 1e-4) << c.Before << " to " << c.After;
}

// 30 half-moves, so windows of 3 positions, through even play, swings, moves
// that throw a won game away (accuracy 0, counted as 1 by the harmonic mean),
// centipawn scores past the +-10.00 ceiling and a mate against White. The
// expected figures come from this Python, written after lichess's own
// description of the method (its windows built as lists: w - 2 copies of the
// first w Win%, then every run of w):
//
//   import math, statistics
//   wc = lambda cp: 2 / (1 + math.exp(-0.00368208 * cp)) - 1
//   win = lambda cp: 50 + 50 * wc(max(-1000, min(1000, cp)))
//   def move_acc(b, a):
//       if a >= b: return 100.0
//       return max(0, min(100, 103.1668100711649 * math.exp(-0.04354415386753951 * (b - a))
//                                - 3.166924740191411 + 1))
//   def game(cps, white_first):
//       wins = [win(c) for c in cps]; n = len(cps) - 1; w = max(2, min(8, n // 10))
//       windows = [wins[:w]] * (min(w, len(wins)) - 2) + [wins[i:i + w] for i in range(len(wins) - w + 1)]
//       weights = [max(0.5, min(12, statistics.pstdev(x))) for x in windows]
//       result = {}
//       for colour in 'wb':
//           accs, ws = [], []
//           for i in range(n):
//               c = 'w' if (i % 2 == 0) == white_first else 'b'
//               if c != colour: continue
//               accs.append(move_acc(wins[i], wins[i + 1]) if c == 'w' else move_acc(wins[i + 1], wins[i]))
//               ws.append(weights[i])
//           result[colour] = (sum(a * x for a, x in zip(accs, ws)) / sum(ws)
//                             + len(accs) / sum(1 / max(1, a) for a in accs)) / 2 if accs else None
//       return result
//
// with the mates as -1000: game(cps, True) gives White 61.47845986613031 and
// Black 52.73130611480131; game(cps, False) White 42.6177349688609 and Black
// 44.34290527449414.
TEST(GameAccuracy, LichessMeansOnAFixture) {
  std::vector<review::TScore> scores;
  for (const int cp : {20,  35,   30,   45,   -120, -100, -110, -90,   -95, 60,  55,  300, 280,  290, 250,
                       260, -400, -380, -350, -360, 1500, 1400, -1450, 900, 950, 100, 120, -700, -650})
    scores.push_back(Centipawns(cp));
  scores.push_back(MateIn(3, false));
  scores.push_back(MateIn(0, false));
  ASSERT_EQ(scores.size(), 31u);

  const review::TAccuracy whiteFirst = review::GameAccuracy(scores, true);
  ASSERT_TRUE(whiteFirst.White && whiteFirst.Black);
  EXPECT_NEAR(*whiteFirst.White, 61.47845986613031, 1e-9);
  EXPECT_NEAR(*whiteFirst.Black, 52.73130611480131, 1e-9);

  const review::TAccuracy blackFirst = review::GameAccuracy(scores, false);
  ASSERT_TRUE(blackFirst.White && blackFirst.Black);
  EXPECT_NEAR(*blackFirst.White, 42.6177349688609, 1e-9);
  EXPECT_NEAR(*blackFirst.Black, 44.34290527449414, 1e-9);
}

// The expectations lichess's own tests hold its accuracy to, each within its
// margin: the evaluations after each move, the start at lichess's +0.15.
TEST(GameAccuracy, LichessOwnExpectations) {
  const auto repeated = [](std::vector<int> moves, int times, std::vector<int> then = {}) {
    std::vector<int> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), moves.begin(), moves.end());
    all.insert(all.end(), then.begin(), then.end());
    return all;
  };
  const struct {
    const char* Why;
    std::vector<int> After;
    bool WhiteFirst;
    double White, WhiteMargin, Black, BlackMargin;
  } cases[] = {
      {"two good moves", {15, 15}, true, 100, 1, 100, 1},
      {"White blunders on the first move", {-900, -900}, true, 10, 5, 100, 1},
      {"Black blunders on the first move", {15, 900}, true, 100, 1, 10, 5},
      {"both blunder on the first move", {-900, 0}, true, 10, 5, 10, 5},
      {"20 perfect moves", repeated({15}, 20), true, 100, 1, 100, 1},
      {"20 perfect moves and a White blunder", repeated({15}, 20, {-900}), true, 50, 5, 100, 1},
      {"21 perfect moves and a Black blunder", repeated({15}, 21, {900}), true, 100, 1, 50, 5},
      {"5 average moves each", repeated({-50, 15}, 5), true, 76, 8, 76, 8},
      {"50 average moves each", repeated({-50, 15}, 50), true, 76, 8, 76, 8},
      {"50 mediocre moves each", repeated({-135, 15}, 50), true, 54, 8, 54, 8},
      {"50 terrible moves each", repeated({-435, 15}, 50), true, 20, 8, 20, 8},
      {"Black first, two good moves", {15, 15}, false, 100, 1, 100, 1},
      {"Black first, Black blunders", {900, 900}, false, 100, 1, 10, 5},
      {"Black first, White blunders", {15, -900}, false, 10, 5, 100, 1},
      {"Black first, both blunder", {900, 0}, false, 10, 5, 10, 5},
  };
  for (const auto& c : cases) {
    std::vector<review::TScore> scores = {Centipawns(15)};
    for (const int cp : c.After) scores.push_back(Centipawns(cp));
    const review::TAccuracy accuracy = review::GameAccuracy(scores, c.WhiteFirst);
    ASSERT_TRUE(accuracy.White && accuracy.Black) << c.Why;
    EXPECT_NEAR(*accuracy.White, c.White, c.WhiteMargin) << c.Why;
    EXPECT_NEAR(*accuracy.Black, c.Black, c.BlackMargin) << c.Why;
  }
}

// game([20, -300], ...): one move, the window its two positions; the side
// that did not move has no accuracy, and no move gives none at all.
TEST(GameAccuracy, OnlyTheSidesThatMoved) {
  const review::TAccuracy whiteMoved = review::GameAccuracy({Centipawns(20), Centipawns(-300)}, true);
  ASSERT_TRUE(whiteMoved.White);
  EXPECT_NEAR(*whiteMoved.White, 29.736460631932538, 1e-9);
  EXPECT_FALSE(whiteMoved.Black);

  const review::TAccuracy blackMoved = review::GameAccuracy({Centipawns(20), Centipawns(-300)}, false);
  EXPECT_FALSE(blackMoved.White);
  ASSERT_TRUE(blackMoved.Black);
  EXPECT_DOUBLE_EQ(*blackMoved.Black, 100);

  const review::TAccuracy none = review::GameAccuracy({Centipawns(20)}, true);
  EXPECT_FALSE(none.White || none.Black);
}

}  // namespace
