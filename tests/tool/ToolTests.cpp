// tavrenchi-tool legal and play, run as the user runs them.

#include "tool/ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(ToolLegal, ListsEveryMoveSorted) {
  const ProcessRun run = RunTool({"legal", kStart});
  EXPECT_EQ(run.ExitCode, 0);
  const std::vector<std::string> expected = {"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3",
                                             "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4",
                                             "g1f3", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"};
  EXPECT_EQ(Lines(run.Out), expected);
}

TEST(ToolLegal, ListsAPromotionOnce) {
  const ProcessRun run = RunTool({"legal", "8/1P2k3/8/8/8/8/8/K7 w - - 0 1"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"a1a2", "a1b1", "a1b2", "b7b8"}));
}

TEST(ToolPlay, PrintsEachEventAndTheFinalFen) {
  const ProcessRun run =
      RunTool({"play", "4k3/1P6/8/3pP3/8/8/8/4K2R w K d6 0 1", "e5d6", "e8d7", "b7b8n", "d7d6", "e1g1"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> expected = {
      "LegalMove e5d6",
      "Capture e5d6 p",
      "Paint",
      "LegalMove e8d7",
      "Paint",
      "LegalMove b7b8",
      "Promotion b7b8 n",
      "Check b7b8",
      "Paint",
      "LegalMove d7d6",
      "Capture d7d6 P",
      "Paint",
      "LegalMove e1g1",
      "Castle e1g1",
      "Paint",
      "1N6/8/3k4/8/8/8/8/5RK1 b - - 1 3",
  };
  EXPECT_EQ(Lines(run.Out), expected);
}

TEST(ToolPlay, AnnouncesMateAndDraws) {
  ProcessRun run = RunTool({"play", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7"});
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove f1f7", "StaleMate f1f7", "Draw", "Paint",
                                                      "7k/5Q2/6K1/8/8/8/8/8 b - - 1 1"}));
  run = RunTool({"play", "6k1/8/6K1/8/8/8/8/R7 w - - 0 1", "a1a8"});
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove a1a8", "Check a1a8", "Mate a1a8", "Paint",
                                                      "R5k1/8/6K1/8/8/8/8/8 b - - 1 1"}));
}

// A move without a letter promotes to a queen, whatever letter an earlier move gave.
TEST(ToolPlay, APromotionWithoutALetterGivesAQueen) {
  const struct {
    std::vector<std::string> args;
    std::string fen;
  } cases[] = {
      {{"play", "4k3/1P4P1/8/8/8/8/8/4K3 w - - 0 1", "b7b8n", "e8e7", "g7g8"},
       "1N4Q1/4k3/8/8/8/8/8/4K3 b - - 0 2"},
      {{"play", "8/1P2k3/8/8/8/8/6p1/K7 w - - 0 1", "b7b8r", "g2g1"}, "1R6/4k3/8/8/8/8/8/K5q1 w - - 0 2"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunTool(c.args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_FALSE(lines.empty()) << testing::PrintToString(c.args);
    EXPECT_EQ(lines.back(), c.fen);
  }
}

// A placement seen again with the other side to move, or without the
// castling rights it had, is no repetition; the same position is.
TEST(ToolPlay, OnlyTheSamePositionRepeats) {
  const struct Case {
    std::vector<std::string> Args;
    bool Repeated;
  } cases[] = {
      {{"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a3", "e8d8", "a3a2", "d8e8", "a2a1", "e8d8", "a1a2", "d8e8",
        "a2a1"},
       false},
      {{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1",
        "e7e8"},
       false},
      {{kStart, "g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.Args;
    args.insert(args.begin(), "play");
    const ProcessRun run = RunTool(args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ThreefoldPosition"), c.Repeated ? 1 : 0) << c.Args[0];
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Draw"), c.Repeated ? 1 : 0) << c.Args[0];
  }
}

}  // namespace
