// The game's clock with a fake time source: what each side has left after
// moves, increments and pauses, the times given back at an earlier position,
// running out, the texts and the computer's budget; and a game lost or drawn
// on time.

#include "chess/ChessTesting.h"
#include "chess/GameClock.h"
#include "chess/GameEnd.h"
#include "chess/Pgn.h"

#include <sstream>

namespace {

using chess::TClockSetting;
using chess::TClockTimes;
using chess::TGameClock;
using chess::TMilliseconds;

// One second in milliseconds, the unit the clock counts in.
constexpr TMilliseconds kS = 1000;

// A clock whose time moves only when the test says so.
struct FakeTime {
  // Tests move time only by adding to Now, so every reading is exact.
  TMilliseconds Now = 1'000'000;
  // The returned lambda captures this, so the FakeTime must outlive the clock that calls it.
  TGameClock::TNow Source() {
    return [this] { return Now; };
  }
};

// Each pair is {base, increment}, White's first: five minutes plus two seconds a move for both
// sides.
const TClockSetting kFiveAndTwo{{300 * kS, 2 * kS}, {300 * kS, 2 * kS}};

// One step of a game on the clock: time passes, then something happens.
struct Step {
  // Milliseconds added to the fake time before the action.
  TMilliseconds Wait;
  // Move ends the current turn, Back shows an earlier ply, Pause and Resume stop and start the
  // clock, and Look only reads.
  enum { Move, Back, Pause, Resume, Look } Action;
  int Ply;  // for Back: the position shown
  // White's time then Black's after the action, as Times() reports them.
  TClockTimes Expected;
};

// In the first case, White's first move after 5 s costs nothing and gains the increment, giving
// 302. Black's move after 7 s leaves 300 - 7 + 2 = 295, and White's after 12 s leaves 302 - 12 + 2
// = 292. In the second case, Black's 3 s move gives 10 - 3 + 5 = 12, and Look shows White's
// running time, 60 - 4 = 56.
TEST(GameClock, CountsChargesAndGivesBack) {
  // In the going-back case, going back to ply 1 restores {302, 300}, and Black's time then runs
  // from there, reaching 296 after 4 s. A move from ply 2 after 1 s gives White 302 - 1 + 2 = 303
  // and replaces ply 3, so going back to 3 then shows 303.
  const struct {
    const char* Why;
    TClockSetting Setting;
    std::vector<Step> Steps;
  } cases[] = {
      {"White's first move is free; the increment follows each move",
       kFiveAndTwo,
       {{5 * kS, Step::Move, 0, {302 * kS, 300 * kS}},
        {7 * kS, Step::Move, 0, {302 * kS, 295 * kS}},
        {12 * kS, Step::Move, 0, {292 * kS, 295 * kS}}}},
      {"each side's own control",
       {{60 * kS, 0}, {10 * kS, 5 * kS}},
       {{1 * kS, Step::Move, 0, {60 * kS, 10 * kS}},
        {3 * kS, Step::Move, 0, {60 * kS, 12 * kS}},
        {4 * kS, Step::Look, 0, {56 * kS, 12 * kS}}}},
      {"a pause keeps what was counted and counts nothing meanwhile",
       kFiveAndTwo,
       {{0, Step::Move, 0, {302 * kS, 300 * kS}},
        {3 * kS, Step::Pause, 0, {302 * kS, 297 * kS}},
        {50 * kS, Step::Resume, 0, {302 * kS, 297 * kS}},
        {1 * kS, Step::Move, 0, {302 * kS, 298 * kS}}}},
      {"going back gives back the times the position was reached with",
       kFiveAndTwo,
       {{0, Step::Move, 0, {302 * kS, 300 * kS}},
        {10 * kS, Step::Move, 0, {302 * kS, 292 * kS}},
        {20 * kS, Step::Move, 0, {284 * kS, 292 * kS}},
        {5 * kS, Step::Back, 1, {302 * kS, 300 * kS}},
        {4 * kS, Step::Look, 0, {302 * kS, 296 * kS}},
        {0, Step::Back, 3, {284 * kS, 292 * kS}},
        {0, Step::Back, 2, {302 * kS, 292 * kS}},
        {1 * kS, Step::Move, 0, {303 * kS, 292 * kS}},
        {0, Step::Back, 3, {303 * kS, 292 * kS}}}},
      {"nothing counts at the first position", kFiveAndTwo, {{90 * kS, Step::Look, 0, {300 * kS, 300 * kS}}}},
  };
  for (const auto& c : cases) {
    FakeTime time;
    TGameClock clock(c.Setting, true, time.Source());
    clock.SetRunning(true);
    int n = 0;
    for (const Step& step : c.Steps) {
      time.Now += step.Wait;
      switch (step.Action) {
        case Step::Move:
          clock.Moved();
          break;
        case Step::Back:
          clock.ShowPly(step.Ply);
          break;
        case Step::Pause:
          clock.SetRunning(false);
          break;
        case Step::Resume:
          clock.SetRunning(true);
          break;
        case Step::Look:
          break;
      }
      // Times() is read after every step, so the live count for the side to move is checked along
      // with stored values.
      EXPECT_EQ(clock.Times(), step.Expected) << c.Why << ", step " << n++;
    }
  }
}

TEST(GameClock, RunsOutAndStaysAtZero) {
  FakeTime time;
  TGameClock clock({{60 * kS, 0}, {60 * kS, 0}}, true, time.Source());
  clock.SetRunning(true);
  // White's first move is free, so Black's 60 s starts counting here.
  clock.Moved();
  time.Now += 60 * kS - 1;
  EXPECT_FALSE(clock.OutOfTime());
  EXPECT_TRUE(clock.Counting());
  // After exactly 60 s, Black reaches zero: out of time, and the clock stops counting.
  time.Now += 1;
  EXPECT_TRUE(clock.OutOfTime());
  EXPECT_FALSE(clock.Counting());
  time.Now += 5 * kS;
  // Five more seconds leave Black at 0, not below.
  EXPECT_EQ(clock.Times(), (TClockTimes{60 * kS, 0}));
  // Ply 1 is the position after White's first move, where Black still had 60 s.
  clock.ShowPly(1);
  EXPECT_FALSE(clock.OutOfTime()) << "back at the position, the time it was reached with";
}

TEST(GameClock, BlackFirstFromASetUpPosition) {
  FakeTime time;
  // With false, Black moves first. Black's first move is free and earns the increment (302), and
  // White's 8 s then count down from 300 to 292.
  TGameClock clock(kFiveAndTwo, false, time.Source());
  clock.SetRunning(true);
  EXPECT_FALSE(clock.WhiteToMove());
  clock.Moved();
  time.Now += 8 * kS;
  EXPECT_EQ(clock.Times(), (TClockTimes{292 * kS, 302 * kS}));
}

TEST(GameClock, Texts) {
  const std::pair<TMilliseconds, const char*> shown[] = {
      {300 * kS, "5:00"}, {298'001, "4:59"}, {10 * kS, "0:10"},      {9'999, "0:09.9"},     {9'400, "0:09.4"},
      {0, "0:00.0"},      {-5, "0:00.0"},    {3600 * kS, "1:00:00"}, {3661 * kS, "1:01:01"}};
  for (const auto& [time, text] : shown) EXPECT_EQ(chess::ClockText(time), text) << time;
  // The PGN text always has hours and also rounds up, so 297,100 ms gives 0:04:58.
  const std::pair<TMilliseconds, const char*> pgn[] = {
      {298 * kS, "0:04:58"}, {297'100, "0:04:58"}, {0, "0:00:00"}, {5400 * kS, "1:30:00"}};
  for (const auto& [time, text] : pgn) EXPECT_EQ(chess::PgnClockText(time), text) << time;
  EXPECT_EQ(kFiveAndTwo.PgnTimeControl(), "300+2");
  // A default setting gives '-', and sides with different controls give '?'.
  EXPECT_EQ(TClockSetting{}.PgnTimeControl(), "-");
  EXPECT_EQ((TClockSetting{{60 * kS, 0}, {30 * kS, 0}}.PgnTimeControl()), "?");
}

// A long clock never asks for more than a slice; a short one keeps a margin.
TEST(GameClock, MoveBudget) {
  // With no increment, 300 s gets 10 s and 3600 s gets 120 s, a thirtieth each. With 100 ms left,
  // only half is asked. One second plus a 2 s increment gives 700 ms.
  const struct {
    TMilliseconds Remaining, Increment, Expected;
  } cases[] = {
      {300 * kS, 0, 10 * kS}, {300 * kS, 5 * kS, 14 * kS}, {3600 * kS, 0, 120 * kS}, {1 * kS, 2 * kS, 700},
      {100, 0, 50},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chess::MoveBudget(c.Remaining, c.Increment), c.Expected) << c.Remaining << "+" << c.Increment;
}

// The side with time left wins unless it cannot mate by any legal sequence.
// (A dead position is over already: no clock runs out there.)
TEST(OutOfTime, LostOrDrawnByTheOtherSidesMaterial) {
  using chess::GameEnd;
  // As these cases show, the second outcome value is 1 when White wins, 0 when Black wins and -1
  // for a draw. A bare king cannot win, but a pawn or piece on the flagged side lets even a lone
  // knight or bishop win.
  const struct {
    const char* Fen;  // the side to move runs out
    chess::TGameOutcome Expected;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", {GameEnd::BlackOutOfTime, 1}},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", {GameEnd::WhiteOutOfTime, -1}},
      {"4k3/4p3/8/8/8/8/8/1N2K3 b - - 0 1", {GameEnd::BlackOutOfTime, 1}},
      {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", {GameEnd::WhiteOutOfTime, -1}},
      {"4kn2/8/8/8/8/8/8/Q3K3 w - - 0 1", {GameEnd::WhiteOutOfTime, 0}},
      {"4k3/8/8/8/8/8/8/1NN1K3 b - - 0 1", {GameEnd::BlackOutOfTime, 1}},
      {"4k1b1/8/8/8/8/8/8/2B1K3 b - - 0 1", {GameEnd::BlackOutOfTime, 1}},
      {"4k3/8/4n3/8/8/8/8/2B1K3 b - - 0 1", {GameEnd::BlackOutOfTime, 1}},
      {"4k3/8/8/8/8/8/4p3/2B1K3 w - - 0 1", {GameEnd::WhiteOutOfTime, 0}},
  };
  for (const auto& c : cases) {
    chess::TGame game;
    ASSERT_TRUE(game.LoadFen(c.Fen));
    // The side to move is the one that runs out. Outcome and FinalOutcome agree because the loaded
    // position is the record's end.
    game.RunOutOfTime();
    EXPECT_EQ(game.Outcome(), c.Expected) << c.Fen;
    EXPECT_EQ(game.FinalOutcome(), c.Expected) << c.Fen;
  }
}

// Same-coloured bishops (c1 with f8, or a1 with c1) cannot mate, and neither can a lone knight or
// bare king. Bishops on both colours can, as can positions with a pawn or a second minor piece on
// either side.
TEST(OutOfTime, WhetherASideCanStillMate) {
  const struct {
    const char* Fen;
    bool White;
    bool Expected;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true, false},    {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", true, false},
      {"4k3/4p3/8/8/8/8/8/1N2K3 w - - 0 1", true, true}, {"4kb2/8/8/8/8/8/8/1N2K3 w - - 0 1", true, true},
      {"4kb2/8/8/8/8/8/8/2B1K3 w - - 0 1", true, false}, {"4k1b1/8/8/8/8/8/8/2B1K3 w - - 0 1", true, true},
      {"4k3/8/8/8/8/8/8/B1B1K3 w - - 0 1", true, false}, {"4k3/8/8/8/8/8/8/1BB1K3 w - - 0 1", true, true},
      {"4k3/8/4n3/8/8/8/8/2B1K3 w - - 0 1", true, true}, {"4k3/8/4n3/8/8/8/8/2B1K3 w - - 0 1", false, true},
      {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", true, true},  {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, true},
  };
  for (const auto& c : cases) {
    chess::TGame game;
    ASSERT_TRUE(game.LoadFen(c.Fen));
    EXPECT_EQ(chess::CanMate(game.Position(), c.White), c.Expected)
        << c.Fen << (c.White ? " White" : " Black");
  }
}

// Only at the record's end; a position left or a move played ends it.
TEST(OutOfTime, HoldsAtTheRecordsEndOnly) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5"});
  // The position shown is after e4, before the record's end, so running out there is ignored.
  ASSERT_TRUE(game.UndoMove());
  game.RunOutOfTime();
  EXPECT_FALSE(game.FinalOutcome().Over()) << "ignored at an earlier position";
  ASSERT_TRUE(game.GotoMove(2, true));
  game.RunOutOfTime();
  // Back at the end, White to move on move 2 runs out while Black still has mating material, so
  // Black wins 0-1.
  EXPECT_EQ(game.Outcome(), (chess::TGameOutcome{chess::GameEnd::WhiteOutOfTime, 0}));
  EXPECT_EQ(chess::GameResult(game), "0-1");
  // Undo shows an earlier position again: Outcome is not over, while FinalOutcome still carries
  // the flag.
  ASSERT_TRUE(game.UndoMove());
  EXPECT_FALSE(game.Outcome().Over());
  EXPECT_TRUE(game.FinalOutcome().Over());
  // A new move from there cuts the record, and the flag goes with it.
  PlayAll(game, {"d7d5"});
  EXPECT_FALSE(game.FinalOutcome().Over()) << "a new line from the earlier position";
}

// The clock's times after each move ride in the evaluations' comments.
TEST(OutOfTime, ClocksWrittenAfterTheMoves) {
  chess::TGame game;
  PlayAll(game, {"e2e4", "e7e5"});
  // Evaluations and clock texts are indexed by ply: slot 0 is the start and is left empty, slot 1
  // follows e4 and slot 2 follows e5.
  const std::string pgn =
      chess::WritePgn(game, {}, {{}, {0, "0.3"}}, {"", chess::PgnClockText(302 * kS), "0:04:58"});
  EXPECT_NE(pgn.find("1. e4 {[%eval 0.3] [%clk 0:05:02]} 1... e5 {[%clk 0:04:58]} *"), std::string::npos)
      << pgn;
}

}  // namespace
