// tavrenchi-tool san, pgn and topgn, run as other tools and tests run them.

#include "chess/ChessTesting.h"
#include "chess/MessageText.h"
#include "chess/Pgn.h"
#include "support/Process.h"
#include "support/TempFile.h"

#include <regex>

namespace {

// The standard starting position; several cases below expect the tools to print it back unchanged.
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Runs the tool binary named by TAVRENCHI_TOOL, with args after it as argv and input fed on
// standard input; the result carries the exit code, standard output and standard error.
ProcessRun Tool(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), TAVRENCHI_TOOL);
  return RunProcess(args, input);
}

TEST(ToolSan, OneLinePerMove) {
  // Each coordinate move prints its SAN on its own line. For example, e1g1 by the king prints as
  // O-O, and d8d2, landing on White's d2 pawn, prints as Qxd2.
  const ProcessRun run =
      Tool({"san", kStart, "e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6", "e1g1", "d8d2"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out),
            (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "O-O", "Qxd2"}));
  EXPECT_EQ(run.Err, "");
}

TEST(ToolSan, PromotionsNameTheirPiece) {
  // A suffix letter picks the piece, so b7b8n gives b8=N. g2g1 has no suffix and comes out as a
  // queen, and its check on the White king along the first rank adds the plus.
  const ProcessRun run = Tool({"san", "8/1P2k3/8/8/8/8/6p1/K7 w - - 0 1", "b7b8n", "g2g1", "a1a2", "g1g7"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"b8=N", "g1=Q+", "Ka2", "Qg7"}));
}

TEST(ToolPgn, PrintsTheMovesAndTheFinalFen) {
  // The file has CRLF line ends, a comment, a variation, a NAG and a second game, yet only the
  // first game's main line is printed. Its FEN shows a halfmove clock of 1, because a6 reset it
  // and O-O followed.
  const TempFile file(
      "[Event \"x\"]\r\n[White \"M\xFCller\"]\r\n\r\n1. e4 {open} e5 (1... c5) 2. Nf3 $1 Nc6 3. Bb5 a6 4. "
      "O-O *\r\n"
      "\r\n[Event \"y\"]\r\n\r\n1. d4 *\r\n");
  const ProcessRun run = Tool({"pgn", file.Path()});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{
                                "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1",
                                "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 1 4",
                            }));
  EXPECT_EQ(run.Err, "");
}

TEST(ToolPgn, ReadsStandardInputAndNumbersFromTheFen) {
  // The path '-' reads standard input. The FEN tag starts at Black's move 40, so the output FEN
  // ends on move 41.
  const ProcessRun run =
      Tool({"pgn", "-"}, "[FEN \"4k3/1P6/8/8/8/8/8/4K3 b - - 0 40\"]\n\n40... Kd7 41. b8=N+ *");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"e8d7 b7b8n", "1N6/3k4/8/8/8/8/8/4K3 b - - 0 41"}));
}

TEST(ToolPgn, AGameWithoutMovesGivesAnEmptyLine) {
  // With only a result and no FEN tag, the move line is empty and the printed FEN is the start.
  const ProcessRun run = Tool({"pgn", "-"}, "[Event \"x\"]\n\n*\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{"", kStart}));
}

TEST(ToolTopgn, WritesAGameThatReadsBack) {
  const ProcessRun run = Tool({"topgn", kStart, "f2f3", "e7e5", "g2g4", "d8h4"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  // There are nine lines: seven tags, a blank line and the movetext. The mate sets the result to
  // 0-1.
  ASSERT_EQ(lines.size(), 9u) << run.Out;
  EXPECT_EQ(lines[0], "[Event \"?\"]");
  // The Date tag changes from run to run, so only its yyyy.mm.dd shape is checked.
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\[Date "\d{4}\.\d{2}\.\d{2}"\])"))) << lines[2];
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "1. f3 e5 2. g4 Qh4# 0-1");

  // Feeding the written game back to pgn must give the same four moves and the position they
  // reach.
  const ProcessRun back = Tool({"pgn", "-"}, run.Out);
  EXPECT_EQ(Lines(back.Out), (std::vector<std::string>{
                                 "f2f3 e7e5 g2g4 d8h4",
                                 "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                             }));
}

TEST(ToolTopgn, AnotherStartGetsItsFen) {
  const ProcessRun run = Tool({"topgn", "4k3/8/8/8/8/8/8/4K2R w K - 0 12", "e1g1"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  // There are two lines more than from the start: SetUp and FEN tags follow the seven, and the
  // movetext numbers from the FEN's move 12.
  ASSERT_EQ(lines.size(), 11u) << run.Out;
  EXPECT_EQ(lines[7], "[SetUp \"1\"]");
  EXPECT_EQ(lines[8], "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 12\"]");
  EXPECT_EQ(lines[10], "12. O-O *");
}

TEST(ToolFormats, BadInputIsOneLineAndExitCode2) {
  const TempFile illegal("1. e4 e5 2. Ke3 *\n");
  // The pawn on h1 is refused both as a command-line FEN and inside a PGN FEN tag. The oversized
  // input is one NUL byte past the game limit. The /, /dev/zero and /proc/self/mem paths rely on a
  // Linux file system.
  const struct Case {
    std::vector<std::string> Args;
    std::string Input;
    const char* Says;
  } cases[] = {
      {{"san"}, "", "usage"},
      {{"san", "not a fen"}, "", "bad FEN"},
      {{"topgn", "4k3/8/8/8/8/8/8/4K2P w - - 0 1"}, "", "bad FEN: White pawn on h1"},
      {{"pgn", "-"}, "[FEN \"4k3/8/8/8/8/8/8/4K2P w - - 0 1\"]\n\n*", "White pawn on h1"},
      {{"san", kStart, "e2e5"}, "", "illegal move e2e5"},
      {{"san", kStart, "e2-e4"}, "", "malformed move"},
      {{"san", kStart, "e2e4q"}, "", "promotes no pawn"},
      {{"topgn", kStart, "e2e4", "e2e4"}, "", "illegal move e2e4"},
      {{"topgn"}, "", "usage"},
      {{"pgn"}, "", "usage"},
      {{"pgn", "a", "b"}, "", "usage"},
      {{"pgn", illegal.Path()}, "", "move 2. Ke3: no legal move matches it"},
      {{"pgn", illegal.Path() + "-missing"}, "", "cannot read"},
      {{"pgn", "/"}, "", "cannot read /: not a regular file"},
      {{"pgn", "/dev/zero"}, "", "cannot read /dev/zero: not a regular file"},
      {{"pgn", "/proc/self/mem"}, "", "reading failed: Input/output error"},
      {{"pgn", "-"}, std::string(chess::kPgnMaxGameBytes + 1, '\0'), "the game is longer than the 8 MB"},
      {{"pgn", "-"}, "", "no game found"},
      {{"pgn", "-"}, "1. e4 Nf6 2. Nf6 *", "move 2. Nf6: no legal move matches it"},
  };
  // Every failure must exit 2, leave standard output empty and write exactly one line to standard
  // error, prefixed with the tool name and holding the expected phrase.
  for (const Case& c : cases) {
    const ProcessRun run = Tool(c.Args, c.Input);
    std::string shown;
    // Builds the argument list for the failure messages, since the cases carry no names.
    for (const std::string& arg : c.Args) shown += " " + arg;
    EXPECT_EQ(run.ExitCode, 2) << shown;
    EXPECT_EQ(run.Out, "") << shown;
    const std::vector<std::string> err = Lines(run.Err);
    ASSERT_EQ(err.size(), 1u) << shown << ": " << run.Err;
    EXPECT_EQ(err[0].rfind("tavrenchi-tool: ", 0), 0u) << shown << ": " << run.Err;
    EXPECT_NE(err[0].find(c.Says), std::string::npos) << shown << ": " << run.Err;
  }
}

// The whole message, however the input is made: a NUL byte, control bytes
// and bytes outside UTF-8 shown as \xNN, a long token quoted short.
TEST(ToolFormats, ErrorsQuoteTheInputWholeAndPrintable) {
  // A token of 1,048,576 bytes must come back cut to kQuotedLength characters followed by an
  // ellipsis.
  const std::string token(1 << 20, 'a');
  const std::string value(chess::kPgnMaxTagBytes / 2, 'a');  // long, yet within a tag's limit
  // The first input passes length 19 because the literal holds a NUL. In the second, the three
  // bytes before the last two are escaped while the last two are kept, and the move is numbered
  // 1... because e4 was White's.
  const struct Case {
    std::string Input;
    std::string Err;
  } cases[] = {
      {std::string("1. e4 e5 2. Nf\0x3 *", 19), "move 2. Nf\\x00x3: not a move"},
      {"1. e4 \x01\x7F\xFF\xC3\xA9 *", "move 1... \\x01\\x7F\\xFF\xC3\xA9: not a move"},
      {"1. " + token + " *", "move 1. " + std::string(chess::kQuotedLength, 'a') + "\u2026: not a move"},
      {"[FEN \"" + value + "\"]\n\n*",
       "the FEN tag \"" + std::string(chess::kQuotedLength, 'a') + "\u2026\" is refused"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = Tool({"pgn", "-"}, c.Input);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err.rfind("tavrenchi-tool: " + c.Err, 0), 0u) << run.Err.substr(0, 200);
    // Whatever the token's length, the whole message stays under 400 bytes.
    EXPECT_LT(run.Err.size(), 400u);
    EXPECT_EQ(Lines(run.Err).size(), 1u);
  }
}

// A placement seen again with the other side to move, or without the
// castling rights it had, is no repetition; the same position is.
TEST(ToolPlay, OnlyTheSamePositionRepeats) {
  // In the first case, Ra1 against Ke8 comes back twice, both times with Black to move, while the
  // start had White to move. In the second, the kings return twice, but without the rights the
  // start had. In the third, the start recurs after four and eight half-moves, its third time.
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
    const ProcessRun run = Tool(args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // play must print ThreefoldPosition and Draw once each only when the same position comes back
    // a third time.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ThreefoldPosition"), c.Repeated ? 1 : 0) << c.Args[0];
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Draw"), c.Repeated ? 1 : 0) << c.Args[0];
  }
}

// Games that went on after a repetition nobody claimed are read to their end.
TEST(ToolPgn, ReadsOnPastAnUnclaimedRepetition) {
  // The start recurs a third time after eight half-moves, yet 5. e4 is still read, and the FEN
  // shows Black to move on move 5.
  const ProcessRun run = Tool({"pgn", "-"}, "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 *");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out), (std::vector<std::string>{
                                "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 e2e4",
                                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 5",
                            }));
}

}  // namespace
