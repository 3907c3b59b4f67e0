// tavrenchi-tool san, pgn and topgn, run as other tools and tests run them.

#include "support/TempFile.h"
#include "tool/ToolRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// e1g1 is written O-O and captures get an x, so b5c6 prints Bxc6 and d8d2 prints Qxd2.
TEST(ToolSan, OneLinePerMove) {
  const ProcessRun run = RunTool(
      {"san", kStart, "e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6", "e1g1", "d8d2"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out),
            (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "O-O", "Qxd2"}));
  EXPECT_EQ(run.Err, "");
}

// A promotion without a piece letter, g2g1, is expected as a queen, and its check on the king on
// a1 adds +.
TEST(ToolSan, PromotionsNameTheirPiece) {
  const ProcessRun run =
      RunTool({"san", "8/1P2k3/8/8/8/8/6p1/K7 w - - 0 1", "b7b8n", "g2g1", "a1a2", "g1g7"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"b8=N", "g1=Q+", "Ka2", "Qg7"}));
}

// CRLF line ends, a tag byte that is not UTF-8, comments, a variation and a $1 mark must not
// disturb the reading. Only the first game's moves and final FEN are printed, with White's
// castling rights gone after O-O.
TEST(ToolPgn, PrintsTheMovesAndTheFinalFen) {
  const TempFile file(
      "[Event \"x\"]\r\n[White \"M\xFCller\"]\r\n\r\n1. e4 {open} e5 (1... c5) 2. Nf3 $1 Nc6 3. Bb5 a6 4. "
      "O-O *\r\n"
      "\r\n[Event \"y\"]\r\n\r\n1. d4 *\r\n");
  const ProcessRun run = RunTool({"pgn", file.Path()});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{
                                "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1",
                                "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 1 4",
                            }));
  EXPECT_EQ(run.Err, "");
}

// The FEN tag sets the start and the move numbers: Black's move is 40..., and the full-move count
// reads 41 after White's move.
TEST(ToolPgn, ReadsStandardInputAndNumbersFromTheFen) {
  const ProcessRun run =
      RunTool({"pgn", "-"}, "[FEN \"4k3/1P6/8/8/8/8/8/4K3 b - - 0 40\"]\n\n40... Kd7 41. b8=N+ *");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"e8d7 b7b8n", "1N6/3k4/8/8/8/8/8/4K3 b - - 0 41"}));
}

TEST(ToolPgn, AGameWithoutMovesGivesAnEmptyLine) {
  const ProcessRun run = RunTool({"pgn", "-"}, "[Event \"x\"]\n\n*\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  // A game with no moves still prints the empty move line before the start FEN.
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"", kStart}));
}

TEST(ToolTopgn, WritesAGameThatReadsBack) {
  const ProcessRun run = RunTool({"topgn", kStart, "f2f3", "e7e5", "g2g4", "d8h4"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  // The output is seven tag lines, a blank line and the moves. The Date line is matched only in
  // shape, and the result 0-1 follows from the mate.
  ASSERT_EQ(lines.size(), 9u) << run.Out;
  EXPECT_EQ(lines[0], "[Event \"?\"]");
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\[Date "\d{4}\.\d{2}\.\d{2}"\])"))) << lines[2];
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "1. f3 e5 2. g4 Qh4# 0-1");

  // Read back, the written game gives the moves it was written from.
  const ProcessRun back = RunTool({"pgn", "-"}, run.Out);
  EXPECT_EQ(Lines(back.Out), (std::vector<std::string>{
                                 "f2f3 e7e5 g2g4 d8h4",
                                 "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                             }));
}

TEST(ToolTopgn, AnotherStartGetsItsFen) {
  const ProcessRun run = RunTool({"topgn", "4k3/8/8/8/8/8/8/4K2R w K - 0 12", "e1g1"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  // Another start adds SetUp and FEN after the seven tags, and the moves number from the FEN's 12.
  // The game is unfinished, so it ends in *.
  ASSERT_EQ(lines.size(), 11u) << run.Out;
  EXPECT_EQ(lines[7], "[SetUp \"1\"]");
  EXPECT_EQ(lines[8], "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 12\"]");
  EXPECT_EQ(lines[10], "12. O-O *");
}

// Games that went on after a repetition nobody claimed are read to their end.
TEST(ToolPgn, ReadsOnPastAnUnclaimedRepetition) {
  const ProcessRun run = RunTool({"pgn", "-"}, "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 *");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  // The start position comes back after 2...Ng8 and 4...Ng8, three times in all, yet 5. e4 is
  // still read. The pawn move resets the half-move clock and leaves e3 as the en passant square.
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{
                                "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 e2e4",
                                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 5",
                            }));
}

}  // namespace
