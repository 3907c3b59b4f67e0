// Whether and how a game is over, position by position.

#include "chess/ChessTesting.h"
#include "chess/GameEnd.h"
#include "chess/LongGame.h"

namespace {

using chess::GameEnd;
using chess::TGameOutcome;

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Fen is loaded and Moves are played in order. Outcome is what both Outcome() and FinalOutcome()
// must then report, and a default outcome means not over.
struct EndCase {
  const char* Why;
  const char* Fen;
  std::vector<std::string> Moves;
  TGameOutcome Outcome;
};

// The fifty-move cases start from halfmove clocks 99 and 98, so one quiet move reaches 100 only in
// the first. A mate on the hundredth still counts as mate, and a capture or pawn move resets the
// count.
const EndCase kEnds[] = {
    {"White mates", "6k1/8/6K1/8/8/8/8/R7 w - - 0 1", {"a1a8"}, {GameEnd::Checkmate, 1}},
    {"Black mates", kStartFen, {"f2f3", "e7e5", "g2g4", "d8h4"}, {GameEnd::Checkmate, 0}},
    {"stalemate", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {"f1f7"}, {GameEnd::Stalemate}},
    {"threefold repetition",
     kStartFen,
     {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
     {GameEnd::ThreefoldRepetition}},
    {"twice is not yet", kStartFen, {"g1f3", "g8f6", "f3g1", "f6g8"}, {}},
    {"kings alone", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", {"e1d2"}, {GameEnd::DeadPosition}},
    {"a king and a bishop against a king", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", {}, {GameEnd::DeadPosition}},
    {"a king and a knight against a king", "4k3/8/8/8/8/8/8/1n2K3 w - - 0 1", {}, {GameEnd::DeadPosition}},
    {"bishops of both sides on one colour", "4kb2/8/8/8/8/8/8/B1B1K3 w - - 0 1", {}, {GameEnd::DeadPosition}},
    {"bishops on both colours", "4k1b1/8/8/8/8/8/8/2B1K3 w - - 0 1", {}, {}},
    {"two knights", "4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", {}, {}},
    {"a knight each", "4kn2/8/8/8/8/8/8/1N2K3 w - - 0 1", {}, {}},
    {"a bishop and a knight", "4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", {}, {}},
    {"a pawn", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", {}, {}},
    {"the hundredth half-move without capture or pawn move",
     "4k3/8/8/8/8/8/8/R3K3 w - - 99 80",
     {"a1a2"},
     {GameEnd::FiftyMoveRule}},
    {"the ninety-ninth", "4k3/8/8/8/8/8/8/R3K3 w - - 98 80", {"a1a2"}, {}},
    {"a mate on the hundredth stands", "6k1/8/6K1/8/8/8/8/R7 w - - 99 1", {"a1a8"}, {GameEnd::Checkmate, 1}},
    {"a capture on the hundredth starts the count again", "4k3/p7/8/8/8/8/r7/R3K3 w - - 99 1", {"a1a2"}, {}},
    {"a pawn move on the hundredth too", "4k3/p7/8/8/8/8/8/R3K3 b - - 99 1", {"a7a6"}, {}},
};

class GameEnds : public testing::TestWithParam<EndCase> {};

TEST_P(GameEnds, AreToldWithTheWinnerOfAMate) {
  const EndCase& c = GetParam();
  chess::TGame game;
  LoadFen(game, c.Fen);
  PlayAll(game, c.Moves);
  EXPECT_EQ(game.Outcome(), c.Outcome) << c.Why;
  EXPECT_EQ(game.FinalOutcome(), c.Outcome) << c.Why;
  // Over() must be true exactly when End is anything but NotOver.
  EXPECT_EQ(game.Outcome().Over(), c.Outcome.End != GameEnd::NotOver) << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Cases, GameEnds, testing::ValuesIn(kEnds));

// Outcome judges the position shown, FinalOutcome the record's end.
TEST(GameEnd, AnEarlierPositionShownIsNotOver) {
  chess::TGame game;
  PlayAll(game, {"f2f3", "e7e5", "g2g4", "d8h4"});
  // Black's mate is the record's end. Undoing shows the position before Qh4, which is not over.
  ASSERT_TRUE(game.UndoMove());
  EXPECT_EQ(game.Outcome(), TGameOutcome{});
  EXPECT_EQ(game.FinalOutcome(), (TGameOutcome{GameEnd::Checkmate, 0}));
}

// The record's end ends a game no rule has ended; a rule that has, names it.
TEST(GameEnd, TheRecordsEndComesLast) {
  // With only the third argument set, the result is RecordEnd. Setting the second as well gives
  // ThreefoldRepetition instead.
  EXPECT_EQ(chess::OutcomeOf(chess::TPosition(), false, true), TGameOutcome{GameEnd::RecordEnd});
  EXPECT_EQ(chess::OutcomeOf(chess::TPosition(), true, true), TGameOutcome{GameEnd::ThreefoldRepetition});
  chess::TGame game;
  // PlayLongGame fills the record. Because it never captures, the fifty-move rule is reported
  // rather than RecordEnd.
  PlayLongGame(game);
  ASSERT_TRUE(game.RecordFull());
  EXPECT_EQ(game.Outcome(), TGameOutcome{GameEnd::FiftyMoveRule}) << "the long game never captures";
}

}  // namespace
