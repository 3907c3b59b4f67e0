// The limits of "go" and the time a search may take under them.

#include "tools/tavrenchi-engine/GoLimits.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using uci::Milliseconds;

TEST(GoLimits, ReadsEveryLimitAndSkipsWhatItDoesNotKnow) {
  const uci::TGoLimits limits = uci::ReadGoLimits(
      "  wtime 60000 btime -20 winc 1000\tbinc 500 movestogo 12 ponder searchmoves e2e4 depth 7 nodes 5000 "
      "movetime x infinite mate 3");
  EXPECT_EQ(limits.Time[0], 60000ms);
  EXPECT_EQ(limits.Time[1], -20ms);
  EXPECT_EQ(limits.Increment[0], 1000ms);
  EXPECT_EQ(limits.Increment[1], 500ms);
  EXPECT_EQ(limits.MovesToGo, 12);
  EXPECT_EQ(limits.Depth, 7);
  EXPECT_EQ(limits.Nodes, 5000u);
  EXPECT_FALSE(limits.MoveTime) << "a word that is no number gives no limit";
  EXPECT_TRUE(limits.Infinite);
  EXPECT_TRUE(limits.Ponder);
  EXPECT_EQ(limits.SearchMoves, (std::vector<chess::TMove>{{chess::E2, chess::E4, 0}}));
}

// searchmoves takes the words after it while they read as moves, legal or not.
TEST(GoLimits, SearchmovesTakeTheMovesThatFollow) {
  using enum chess::Square;
  const uci::TGoLimits limits = uci::ReadGoLimits("searchmoves e2e4 e7e8n a1a1 depth 3 searchmoves");
  EXPECT_EQ(limits.SearchMoves, (std::vector<chess::TMove>{{E2, E4, 0}, {E7, E8, 'n'}, {A1, A1, 0}}));
  EXPECT_EQ(limits.Depth, 3);
  EXPECT_TRUE(uci::ReadGoLimits("depth 3 searchmoves e2-e4 e2e4").SearchMoves.empty()) << "e2-e4 is no move";
  EXPECT_FALSE(uci::ReadGoLimits("depth 3").Ponder);
}

TEST(GoLimits, OutOfRangeNumbersAreBroughtIntoRange) {
  const uci::TGoLimits limits = uci::ReadGoLimits("depth 0 nodes -5 winc -100");
  EXPECT_EQ(limits.Depth, 1);
  EXPECT_EQ(limits.Nodes, 1u);
  EXPECT_EQ(limits.Increment[0], 0ms);
  EXPECT_FALSE(uci::TimeBudget(uci::ReadGoLimits("depth 5"), true)) << "no time given, no time limit";
}

// Beyond any clock, and beyond the number type: a very long time, whose
// deadline lies ahead.
TEST(GoLimits, HugeTimesMeanAVeryLongTime) {
  const uci::TGoLimits limits = uci::ReadGoLimits(
      "movetime 9223372036854775807 wtime 99999999999999999999 btime -99999999999999999999 "
      "winc 9223372036854775807");
  EXPECT_EQ(limits.MoveTime, uci::LongestTime);
  EXPECT_EQ(limits.Time[0], uci::LongestTime);
  EXPECT_EQ(limits.Time[1], -uci::LongestTime);
  EXPECT_EQ(limits.Increment[0], uci::LongestTime);
  const auto now = std::chrono::steady_clock::now();
  for (const char* go :
       {"movetime 9223372036854775807", "wtime 9223372036854775807 winc 9223372036854775807"}) {
    const auto budget = uci::TimeBudget(uci::ReadGoLimits(go), true);
    ASSERT_TRUE(budget) << go;
    EXPECT_GE(*budget, std::chrono::hours(24)) << go;
    EXPECT_GT(now + *budget, now + std::chrono::hours(24)) << go;
  }
}

struct TBudgetCase {
  const char* Go;
  bool WhiteToMove;
  Milliseconds Budget;
};

TEST(GoLimits, TimeBudgets) {
  const TBudgetCase cases[] = {
      // a fixed time: all of it
      {"movetime 500", true, 500ms},
      {"movetime 0", true, 1ms},
      // a thirtieth of the side's clock plus three quarters of its increment
      {"wtime 60000 btime 1000", true, 2000ms},
      {"wtime 60000 btime 30000 winc 2000 binc 400", false, 1300ms},
      // moves to go share the clock, the reserve kept back
      {"wtime 10000 btime 10000 movestogo 4", true, 2500ms},
      {"wtime 10000 btime 10000 movestogo 1", true, 9950ms},
      {"wtime 1000 btime 1000 winc 5000", true, 950ms},
      // a short clock keeps half of itself, an empty or negative one allows a moment
      {"wtime 60 btime 60 winc 1000", true, 30ms},
      {"wtime 0 btime 0", true, 1ms},
      {"wtime -50 btime 100", true, 1ms},
  };
  for (const TBudgetCase& c : cases)
    EXPECT_EQ(uci::TimeBudget(uci::ReadGoLimits(c.Go), c.WhiteToMove), c.Budget) << c.Go;
}

TEST(GoLimits, AnotherIterationStartsOnlyWhenItCanFinish) {
  using us = std::chrono::microseconds;
  // The last iteration took 4 times the one before: the next is guessed at 4 times the last.
  EXPECT_TRUE(uci::NextIterationFits(us(50000), us(40000), us(10000), 210ms));
  EXPECT_FALSE(uci::NextIterationFits(us(50000), us(40000), us(10000), 200ms));
  // The guess grows by 2 to 8 times, whatever the times measured.
  EXPECT_FALSE(uci::NextIterationFits(us(0), us(1000), us(1000), 1ms)) << "at least twice the last";
  EXPECT_TRUE(uci::NextIterationFits(us(0), us(1000), us(1), 8ms)) << "at most 8 times the last";
  EXPECT_FALSE(uci::NextIterationFits(us(0), us(1000), us(0), 7ms)) << "8 times after the first iteration";
}
