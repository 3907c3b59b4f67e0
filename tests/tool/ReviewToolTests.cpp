// tavrenchi-tool review: games with known blunders judged as such, a sound
// game with no fault found, the annotated PGN as pgn-extract reads it, and the
// game's own engine when no other is named.

#include "support/PgnExtract.h"
#include "support/TempFile.h"
#include "tool/ToolRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

const char* const kStockfish = "/usr/games/stockfish";
bool HaveStockfish() { return access(kStockfish, X_OK) == 0; }

// 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6?? 4. Qxf7#: the knight lets the mate in.
const char* const kScholarsMate =
    "[Event \"Scholar's mate\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n";
// 1. f3 e5 2. g4?? Qh4#: White lets the mate in.
const char* const kFoolsMate = "1. f3 e5 2. g4 Qh4# 0-1\n";
// A main line of the Ruy Lopez: nothing in it loses.
const char* const kRuyLopez = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 *\n";

std::vector<std::string> Reviewed(const std::string& pgn, std::vector<std::string> options) {
  const TempFile file(pgn);
  options.insert(options.begin(), "review");
  options.push_back(file.Path());
  const ProcessRun run = RunTool(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  return Lines(run.Out);
}

// "PLY SAN BEFORE AFTER CLASS" for each half-move, then the accuracy.
void ExpectToolLines(const std::vector<std::string>& lines, std::size_t halfMoves) {
  ASSERT_EQ(lines.size(), halfMoves + 1);
  const std::regex move(R"(\d+ \S+ ([+-]\d+\.\d\d|0\.00|#-?\d+) ([+-]\d+\.\d\d|0\.00|#-?\d+) )"
                        R"((best|good|inaccuracy|mistake|blunder))");
  for (std::size_t i = 0; i < halfMoves; ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], move)) << lines[i];
    EXPECT_EQ(lines[i].substr(0, lines[i].find(' ')), std::to_string(i + 1));
  }
  EXPECT_TRUE(std::regex_match(lines.back(), std::regex(R"(accuracy white \d+ black \d+)"))) << lines.back();
}

TEST(ToolReview, StockfishClassesTheMovesThatLetMateInAsBlunders) {
  if (!HaveStockfish()) GTEST_SKIP() << "no stockfish";
  const std::vector<std::string> scholars = Reviewed(kScholarsMate, {"--engine", kStockfish});
  ASSERT_NO_FATAL_FAILURE(ExpectToolLines(scholars, 7));
  EXPECT_EQ(scholars[5].substr(0, 6), "6 Nf6 ");
  EXPECT_TRUE(scholars[5].ends_with(" #1 blunder")) << scholars[5];
  EXPECT_TRUE(scholars[6].ends_with(" #1 #0 best")) << scholars[6];

  const std::vector<std::string> fools = Reviewed(kFoolsMate, {"--engine", kStockfish, "--depth", "10"});
  ASSERT_NO_FATAL_FAILURE(ExpectToolLines(fools, 4));
  EXPECT_TRUE(fools[2].starts_with("3 g4 ") && fools[2].ends_with(" #-1 blunder")) << fools[2];
  EXPECT_TRUE(fools[3].ends_with(" #-1 #-0 best")) << fools[3];
}

TEST(ToolReview, StockfishFindsNoFaultInASoundOpening) {
  if (!HaveStockfish()) GTEST_SKIP() << "no stockfish";
  const std::vector<std::string> lines = Reviewed(kRuyLopez, {});  // stockfish is found unasked
  ASSERT_NO_FATAL_FAILURE(ExpectToolLines(lines, 14));
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    EXPECT_TRUE(lines[i].ends_with(" best") || lines[i].ends_with(" good")) << lines[i];
}

// The marks and evaluations as other programs read them.
TEST(ToolReview, TheAnnotatedPgnIsReadByPgnExtractWithItsMarks) {
  if (!HaveStockfish()) GTEST_SKIP() << "no stockfish";
  if (!FindPgnExtract()) GTEST_SKIP() << "no pgn-extract";
  const std::vector<std::string> lines = Reviewed(kScholarsMate, {"--pgn", "--depth", "10"});
  std::string pgn;
  for (const std::string& line : lines) pgn += line + "\n";
  EXPECT_NE(pgn.find("[White \"A\"]"), std::string::npos) << pgn;
  // pgn-extract writes a comment's braces apart from its text, and breaks lines anywhere.
  const std::string extracted = std::regex_replace(PgnExtract(pgn, {}), std::regex(R"(\s+)"), " ");
  EXPECT_NE(extracted.find("3... Nf6 $4 { [%eval #1] } 4. Qxf7# { [%eval #0] } 1-0"), std::string::npos)
      << extracted;
  const std::regex eval(R"(\{ \[%eval [-#0-9.]+\] \})");
  const std::ptrdiff_t evals =
      std::distance(std::sregex_iterator(extracted.begin(), extracted.end(), eval), std::sregex_iterator());
  EXPECT_EQ(evals, 8) << extracted;
}

// With the game's own engine, at a short time, the blunder is as plain.
TEST(ToolReview, TheGamesOwnEngineJudgesTheMateLetIn) {
  const std::string own =
      std::string(TAVRENCHI_TOOL).substr(0, std::string(TAVRENCHI_TOOL).rfind('/')) + "/tavrenchi-engine";
  const std::vector<std::string> lines = Reviewed(kScholarsMate, {"--engine", own, "--movetime", "200"});
  ASSERT_NO_FATAL_FAILURE(ExpectToolLines(lines, 7));
  EXPECT_TRUE(lines[5].ends_with(" #1 blunder")) << lines[5];
}

}  // namespace
