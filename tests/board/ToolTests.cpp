// tavrenchi-tool legal and play, run as the user runs them.

#include "support/Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tool as the user runs it; `environment` holds NAME=value entries set for it.
ProcessRun RunTool(std::vector<std::string> args, const std::vector<std::string>& environment = {}) {
  // The tool's path is put in front of the arguments so that it runs as the user would start it,
  // with the given arguments following in order.
  args.insert(args.begin(), TAVRENCHI_TOOL);
  return RunProcess(args, {}, environment);
}

// The standard start, where White has exactly 20 moves; most legal and play cases below begin from
// it.
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(ToolLegal, ListsEveryMoveSorted) {
  const ProcessRun run = RunTool({"legal", kStart});
  EXPECT_EQ(run.ExitCode, 0);
  // One move per line in from-square/to-square form, sorted as plain strings, so b1a3 comes before
  // b2b3 ('1' < '2') and the knight moves sit among the pawn moves.
  const std::vector<std::string> expected = {"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3",
                                             "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4",
                                             "g1f3", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"};
  EXPECT_EQ(Lines(run.Out), expected);
}

TEST(ToolLegal, ListsAPromotionOnce) {
  const ProcessRun run = RunTool({"legal", "8/1P2k3/8/8/8/8/8/K7 w - - 0 1"});
  EXPECT_EQ(run.ExitCode, 0);
  // The list holds (from, to) pairs, so b7b8 stands once for all four promotion pieces; the black
  // king on e7 reaches none of a2, b1 and b2, so the a1 king keeps all three.
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"a1a2", "a1b1", "a1b2", "b7b8"}));
}

TEST(ToolPlay, PrintsEachEventAndTheFinalFen) {
  const ProcessRun run =
      RunTool({"play", "4k3/1P6/8/3pP3/8/8/8/4K2R w K d6 0 1", "e5d6", "e8d7", "b7b8n", "d7d6", "e1g1"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  // Each move reports LegalMove first, then its special steps, and Paint last. e5d6 takes en
  // passant, so the captured p is the d5 pawn although d6 was empty, and the knight on b8 checks
  // the king on d7. The final FEN has clock 1 because d7d6 captured, and it has move number 3.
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
  // Stalemate is followed by Draw, while mate comes after Check, and Paint still closes each move.
  // The clock ends at 1 because neither move is a pawn move or a capture.
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove f1f7", "StaleMate f1f7", "Draw", "Paint",
                                                      "7k/5Q2/6K1/8/8/8/8/8 b - - 1 1"}));
  run = RunTool({"play", "6k1/8/6K1/8/8/8/8/R7 w - - 0 1", "a1a8"});
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove a1a8", "Check a1a8", "Mate a1a8", "Paint",
                                                      "R5k1/8/6K1/8/8/8/8/8 b - - 1 1"}));
}

// A move without a letter promotes to a queen, whatever letter an earlier move gave.
TEST(ToolPlay, APromotionWithoutALetterGivesAQueen) {
  // In the first case the knight chosen for b7b8 must not carry over to g7g8, which gives Q on g8.
  // In the second, White's rook letter must not carry over to Black's g2g1, which gives q on g1.
  // Only the last output line, the FEN, is compared.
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
    // The assertion ends the case before back() is called on an empty vector.
    ASSERT_FALSE(lines.empty()) << testing::PrintToString(c.args);
    EXPECT_EQ(lines.back(), c.fen);
  }
}

// Exactly one line on stderr, whatever bytes the arguments hold, and exit code
// 2; Qt gets none of the arguments.
TEST(ToolErrors, EveryErrorIsOneLineNamingWhatIsWrong) {
  // The common tail of every malformed-move message, which opens with the quoted move.
  const std::string malformed = "': expected e2e4, or e7e8q to promote";
  // Control bytes are shown as \x with two upper-case hex digits, so a newline inside e2\ne4 can't
  // split the message. The option-like '-platform' is read as the command or a surplus argument,
  // never taken by Qt.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{}, "missing command (try --help)"},
      {{"moves"}, "unknown command 'moves' (try --help)"},
      {{"-platform", "offscreen", "legal", kStart}, "unknown command '-platform' (try --help)"},
      {{"legal", "-platform", "nonesuch"}, "usage: legal FEN"},
      {{"legal", kStart, "-reverse"}, "usage: legal FEN"},
      {{"play", kStart, "-reverse"}, "malformed move '-reverse" + malformed},
      {{"play", kStart, "e2\ne4"}, "malformed move 'e2\\x0Ae4" + malformed},
      {{"perft", "\r\x1B[2J", kStart}, "depth '\\x0D\\x1B[2J' out of range 1..10"},
      // Positions no game can reach.
      {{"legal", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"}, "bad FEN: the side not to move is in check"},
      {{"perft", "2", "8/8/8/8/8/8/8/8 w - - 0 1"}, "bad FEN: White has no king"},
      {{"search", "2", "QQQQQQQQ/QQQQQQQQ/QQQQQQQk/8/8/8/8/4K3 w - - 0 1"},
       "bad FEN: White has 24 pieces, more than 16"},
      {{"le\x7Fgal\t"}, "unknown command 'le\\x7Fgal\\x09' (try --help)"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunTool(c.args);
    const std::string shown = testing::PrintToString(c.args);
    EXPECT_EQ(run.ExitCode, 2) << shown;
    // The whole of stderr must be the prefix, the message and one newline, with nothing before or
    // after it.
    EXPECT_EQ(run.Err, "tavrenchi-tool: " + c.error + "\n") << shown;
    EXPECT_EQ(run.Out, "") << shown;
  }
}

TEST(ToolErrors, HelpPrintsTheUsageOfEveryCommand) {
  const ProcessRun run = RunTool({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  // Each usage line must appear whole, after the program name and ending in a newline; their order
  // is not checked.
  for (const char* usage : {"legal FEN", "play FEN MOVE...", "perft DEPTH FEN", "search DEPTH FEN", "bench"})
    EXPECT_NE(run.Out.find(std::string("tavrenchi-tool ") + usage + "\n"), std::string::npos) << run.Out;
}

// The tool never shows its board, so no platform named by the environment can stop it.
TEST(ToolErrors, ThePlatformTheEnvironmentNamesIsNotUsed) {
  // The environment names a platform that doesn't exist; the tool must still list all 20 starting
  // moves.
  const ProcessRun run = RunTool({"legal", kStart}, {"QT_QPA_PLATFORM=nonesuch"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out).size(), 20u);
}

TEST(ToolErrors, BadInputIsOneLineAndExitCode2) {
  // Unlike the test above, only the exit code and the prefix of the last stderr line are fixed,
  // not the wording. The cases are a missing or extra argument, unreadable FENs, misshaped moves
  // (a short square, a file past h, a promotion letter on an ordinary move, k as the promotion
  // piece, bytes outside the notation), and e1e3, which is wrong only after the moves before it.
  const std::vector<std::vector<std::string>> cases = {
      {"legal"},
      {"legal", kStart, "extra"},
      {"legal", "not a fen"},
      {"legal", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1"},
      {"play"},
      {"play", "8/8/8/8 w - - 0 1"},
      {"play", kStart, "e2e5"},
      {"play", kStart, "e2"},
      {"play", kStart, "e2e4e"},
      {"play", kStart, "i2i4"},
      {"play", kStart, "e2e4q"},
      {"play", kStart, "e2e4", "e7e5", "e1e3"},
      {"play", "8/1P2k3/8/8/8/8/8/K7 w - - 0 1", "b7b8k"},
      {"play", kStart, std::string("e2\xC3\xA9")},
  };
  for (const std::vector<std::string>& args : cases) {
    const ProcessRun run = RunTool(args);
    std::string shown;
    // The arguments joined by spaces name the failing case in the message.
    for (const std::string& arg : args) shown += " " + arg;
    EXPECT_EQ(run.ExitCode, 2) << shown;
    const std::vector<std::string> err = Lines(run.Err);
    ASSERT_FALSE(err.empty()) << shown;
    // rfind starting at position 0 returns 0 only when the line begins with the prefix.
    EXPECT_EQ(err.back().rfind("tavrenchi-tool: ", 0), 0u) << shown << ": " << run.Err;
  }
}

}  // namespace
