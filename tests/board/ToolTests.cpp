// tavrenchi-tool legal and play, run as the user runs them.

#include <gtest/gtest.h>

#include <QProcess>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
  int ExitCode = -1;  // -1: the tool did not exit by itself (a signal, or it hung)
  std::string Out;
  std::string Err;
};

// The tool's output comes through pipes of its own, so that runs in parallel
// never share a file.
ToolRun RunTool(const std::vector<std::string>& args) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess tool;
  tool.start(TAVRENCHI_TOOL, arguments);
  const bool finished = tool.waitForFinished(120000);
  if (!finished) {
    tool.kill();
    tool.waitForFinished();
  }
  ToolRun run;
  run.Out = tool.readAllStandardOutput().toStdString();
  run.Err = tool.readAllStandardError().toStdString();
  if (finished && tool.exitStatus() == QProcess::NormalExit) run.ExitCode = tool.exitCode();
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(ToolLegal, ListsEveryMoveSorted) {
  const ToolRun run = RunTool({"legal", kStart});
  EXPECT_EQ(run.ExitCode, 0);
  const std::vector<std::string> expected = {"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3",
                                             "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4",
                                             "g1f3", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"};
  EXPECT_EQ(Lines(run.Out), expected);
}

TEST(ToolLegal, ListsAPromotionOnce) {
  const ToolRun run = RunTool({"legal", "8/1P2k3/8/8/8/8/8/K7 w - - 0 1"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"a1a2", "a1b1", "a1b2", "b7b8"}));
}

TEST(ToolPlay, PrintsEachEventAndTheFinalFen) {
  const ToolRun run =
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
      "1N6/8/3k4/8/8/8/8/5RK1 b - - 0 3",
  };
  EXPECT_EQ(Lines(run.Out), expected);
}

TEST(ToolPlay, AnnouncesMateAndDraws) {
  ToolRun run = RunTool({"play", "7k/8/5QK1/8/8/8/8/8 w - - 0 1", "f6f7"});
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove f6f7", "StaleMate f6f7", "Draw", "Paint",
                                                      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}));
  run = RunTool({"play", "6k1/8/6K1/8/8/8/8/R7 w - - 0 1", "a1a8"});
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"LegalMove a1a8", "Check a1a8", "Mate a1a8", "Paint",
                                                      "R5k1/8/6K1/8/8/8/8/8 b - - 0 1"}));
}

TEST(ToolErrors, BadInputIsOneLineAndExitCode2) {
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
    const ToolRun run = RunTool(args);
    std::string shown;
    for (const std::string& arg : args) shown += " " + arg;
    EXPECT_EQ(run.ExitCode, 2) << shown;
    const std::vector<std::string> err = Lines(run.Err);
    ASSERT_FALSE(err.empty()) << shown;
    EXPECT_EQ(err.back().rfind("tavrenchi-tool: ", 0), 0u) << shown << ": " << run.Err;
  }
}

}  // namespace
