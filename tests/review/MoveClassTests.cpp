// The classes of half-moves: lichess's thresholds on the loss of winning
// chances, from either mover's view, its mate rules, the engine's own choice,
// and the NAGs of the weak classes.

#include "review/MoveClass.h"

#include <gtest/gtest.h>

namespace {

using review::Centipawns;
using review::MateIn;
using review::TClass;
using review::TScore;

struct ClassCase {
  const char* Why;
  TScore Before;
  TScore After;
  bool WhiteMoved;
  TClass Expected;
};

void ExpectClasses(const std::vector<ClassCase>& cases) {
  for (const ClassCase& c : cases)
    EXPECT_EQ(review::ClassName(review::Classify(c.Before, c.After, c.WhiteMoved, false)),
              review::ClassName(c.Expected))
        << c.Why << ": " << review::ScoreText(c.Before) << " to " << review::ScoreText(c.After) << " by "
        << (c.WhiteMoved ? "White" : "Black");
}

// The least losses that reach 0.1, 0.2 and 0.3 of WinningChances, found by
// hand from 2 / (1 + exp(-0.00368208 * cp)) - 1 one centipawn at a time: from
// 0.00 they are 55, 111 and 169 (54 loses 0.0991, 55 loses 0.1009; 110 loses
// 0.1998, 111 loses 0.2016; 168 loses 0.2998, 169 loses 0.3015); from +5.00
// they are 101, 183 and 253 (0.0992 / 0.1003, 0.1995 / 0.2009, 0.2989 /
// 0.3004).
TEST(Classify, ThresholdsOnTheLossOfWinningChances) {
  ExpectClasses({
      {"no loss", Centipawns(20), Centipawns(20), true, TClass::Good},
      {"a gain", Centipawns(20), Centipawns(90), true, TClass::Good},
      {"just short of 0.1", Centipawns(0), Centipawns(-54), true, TClass::Good},
      {"0.1", Centipawns(0), Centipawns(-55), true, TClass::Inaccuracy},
      {"just short of 0.2", Centipawns(0), Centipawns(-110), true, TClass::Inaccuracy},
      {"0.2", Centipawns(0), Centipawns(-111), true, TClass::Mistake},
      {"just short of 0.3", Centipawns(0), Centipawns(-168), true, TClass::Mistake},
      {"0.3", Centipawns(0), Centipawns(-169), true, TClass::Blunder},
      {"the curve flattens: 100 cp from +5.00", Centipawns(500), Centipawns(400), true, TClass::Good},
      {"101 cp from +5.00", Centipawns(500), Centipawns(399), true, TClass::Inaccuracy},
      {"182 cp from +5.00", Centipawns(500), Centipawns(318), true, TClass::Inaccuracy},
      {"183 cp from +5.00", Centipawns(500), Centipawns(317), true, TClass::Mistake},
      {"252 cp from +5.00", Centipawns(500), Centipawns(248), true, TClass::Mistake},
      {"253 cp from +5.00", Centipawns(500), Centipawns(247), true, TClass::Blunder},
      {"+20.00 to +12.00 loses 0.0226", Centipawns(2000), Centipawns(1200), true, TClass::Good},
      // Held at +10.00, as accuracy holds it, +30.00 to +7.50 would lose 0.0698.
      {"no ceiling: +30.00 to +7.50 loses 0.1188", Centipawns(3000), Centipawns(750), true,
       TClass::Inaccuracy},
  });
}

// The same losses seen from Black's side: White's evaluation rises.
TEST(Classify, BlacksLossIsWhitesGain) {
  ExpectClasses({
      {"Black gains", Centipawns(20), Centipawns(-90), false, TClass::Good},
      {"just short of 0.1", Centipawns(0), Centipawns(54), false, TClass::Good},
      {"0.1", Centipawns(0), Centipawns(55), false, TClass::Inaccuracy},
      {"0.2", Centipawns(0), Centipawns(111), false, TClass::Mistake},
      {"0.3", Centipawns(0), Centipawns(169), false, TClass::Blunder},
      {"253 cp from -5.00", Centipawns(-500), Centipawns(-247), false, TClass::Blunder},
      {"White's loss is Black's gain", Centipawns(0), Centipawns(-400), false, TClass::Good},
  });
}

// A mate against the mover let in: milder the worse the position was already
// (below -9.99 an inaccuracy, below -7.00 a mistake). The mover's own mate let
// slip: milder the more is left (above +9.99, above +7.00).
TEST(Classify, MatesAsLichessJudgesThem) {
  ExpectClasses({
      {"mate let in from an even game", Centipawns(30), MateIn(4, false), true, TClass::Blunder},
      {"mate let in at -7.00", Centipawns(-700), MateIn(4, false), true, TClass::Blunder},
      {"mate let in at -7.01", Centipawns(-701), MateIn(4, false), true, TClass::Mistake},
      {"mate let in at -9.99", Centipawns(-999), MateIn(4, false), true, TClass::Mistake},
      {"mate let in at -10.00", Centipawns(-1000), MateIn(4, false), true, TClass::Inaccuracy},
      {"Black lets mate in at -7.01", Centipawns(701), MateIn(2, true), false, TClass::Mistake},
      {"Black lets mate in at +1.00", Centipawns(-100), MateIn(2, true), false, TClass::Blunder},
      {"mate slips to +7.00", MateIn(3, true), Centipawns(700), true, TClass::Blunder},
      {"mate slips to +7.01", MateIn(3, true), Centipawns(701), true, TClass::Mistake},
      {"mate slips to +10.00", MateIn(3, true), Centipawns(1000), true, TClass::Inaccuracy},
      {"Black's mate slips to -10.00", MateIn(3, false), Centipawns(-1000), false, TClass::Inaccuracy},
      {"Black's mate slips to -3.00", MateIn(3, false), Centipawns(-300), false, TClass::Blunder},
      {"own mate turned into the opponent's", MateIn(2, true), MateIn(5, false), true, TClass::Blunder},
      {"a slower mate", MateIn(2, true), MateIn(6, true), true, TClass::Good},
      {"mate delivered", MateIn(1, true), MateIn(0, true), true, TClass::Good},
      {"Black delivers mate", MateIn(1, false), MateIn(0, false), false, TClass::Good},
      {"a mate found", Centipawns(300), MateIn(5, true), true, TClass::Good},
      {"mated sooner", MateIn(5, false), MateIn(1, false), true, TClass::Good},
      {"a mate against the mover escaped", MateIn(5, false), Centipawns(-200), true, TClass::Good},
      {"mated either way, then better", MateIn(3, false), MateIn(2, true), true, TClass::Good},
      {"Black's move lets no mate of its own slip", MateIn(3, true), Centipawns(500), false, TClass::Good},
  });
}

// By the engine's own account nothing was better, so its choice is never a
// fault, whatever two evaluations at different depths say.
TEST(Classify, TheEnginesOwnChoiceIsBest) {
  for (const auto& [before, after] : {std::pair{Centipawns(20), Centipawns(25)},
                                      {Centipawns(0), Centipawns(-300)},
                                      {Centipawns(30), MateIn(4, false)},
                                      {MateIn(3, true), Centipawns(0)}}) {
    EXPECT_EQ(review::Classify(before, after, true, true), TClass::Best);
    EXPECT_EQ(review::Classify(review::Flipped(before), review::Flipped(after), false, true), TClass::Best);
  }
}

TEST(ClassNag, WeakMovesAndTheirMarks) {
  const struct {
    TClass Class;
    const char* Name;
    int Nag;
  } cases[] = {
      {TClass::Best, "best", 0},       {TClass::Good, "good", 0},       {TClass::Inaccuracy, "inaccuracy", 6},
      {TClass::Mistake, "mistake", 2}, {TClass::Blunder, "blunder", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(review::ClassName(c.Class), c.Name);
    EXPECT_EQ(review::ClassNag(c.Class), c.Nag) << c.Name;
    EXPECT_EQ(review::ClassOfNag(c.Nag), c.Nag ? std::optional(c.Class) : std::nullopt) << c.Name;
  }
  for (const int other : {1, 3, 5, 7, 14, 146}) EXPECT_EQ(review::ClassOfNag(other), std::nullopt) << other;
}

}  // namespace
