// tavrenchi-tool's errors: for each bad input its exit code and its message,
// and its help.

#include "chess/MessageText.h"
#include "chess/Pgn.h"
#include "support/TempFile.h"
#include "tool/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ErrorCase {
  std::vector<std::string> Args;
  std::string Error;  // the one line on standard error, after "tavrenchi-tool: "
  std::string Input = {};
  std::string Out = {};  // what was printed before the error
};

// Every error is exactly one line on stderr, whatever bytes the arguments or
// the input hold (control bytes, a NUL and bytes outside UTF-8 shown as \xNN, a
// long word quoted short), and exit code 2; Qt gets none of the arguments.
TEST(ToolErrors, EachBadInputExitsWithCode2AndOneLineSayingWhy) {
  const std::string malformed = "': expected e2e4, or e7e8q to promote";
  const std::string fenFields =
      "a FEN has 4 to 6 fields (placement, side to move, castling, en passant, clocks), this one ";
  const std::string longWord(1 << 20, 'a');
  const std::string shortened = std::string(chess::kQuotedLength, 'a') + "\u2026";
  const std::string longTag(chess::kPgnMaxTagBytes / 2, 'a');  // long, yet within a tag's limit
  const TempFile illegal("1. e4 e5 2. Ke3 *\n");
  const std::string missing = illegal.Path() + "-missing";
  const TempFile quiet("1. e4 e5 *\n");
  const std::string quietName = std::filesystem::path(quiet.Path()).filename();
  const std::string review = "usage: review [--engine PROGRAM] [--depth N | --movetime MS] [--pgn] FILE";
  const ErrorCase cases[] = {
      // The command line.
      {{}, "missing command (try --help)"},
      {{"moves"}, "unknown command 'moves' (try --help)"},
      {{"-platform", "offscreen", "legal", kStart}, "unknown command '-platform' (try --help)"},
      {{"le\x7Fgal\t"}, "unknown command 'le\\x7Fgal\\x09' (try --help)"},
      {{"legal"}, "usage: legal FEN"},
      {{"legal", kStart, "extra"}, "usage: legal FEN"},
      {{"legal", "-platform", "nonesuch"}, "usage: legal FEN"},
      {{"legal", kStart, "-reverse"}, "usage: legal FEN"},
      {{"play"}, "usage: play FEN MOVE..."},
      {{"san"}, "usage: san FEN MOVE..."},
      {{"topgn"}, "usage: topgn FEN MOVE..."},
      {{"pgn"}, "usage: pgn FILE"},
      {{"pgn", "a", "b"}, "usage: pgn FILE"},
      {{"perft", "\r\x1B[2J", kStart}, "depth '\\x0D\\x1B[2J' out of range 1..10"},
      // Positions, malformed or such as no game can reach.
      {{"legal", "not a fen"}, "bad FEN: " + fenFields + "3"},
      {{"san", "not a fen"}, "bad FEN: " + fenFields + "3"},
      {{"legal", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1"},
       "bad FEN: the en-passant square must be '-' or a square such as e3"},
      {{"play", "8/8/8/8 w - - 0 1"}, "bad FEN: the placement has 4 ranks, not 8"},
      {{"legal", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"}, "bad FEN: the side not to move is in check"},
      {{"perft", "2", "8/8/8/8/8/8/8/8 w - - 0 1"}, "bad FEN: White has no king"},
      {{"search", "2", "QQQQQQQQ/QQQQQQQQ/QQQQQQQk/8/8/8/8/4K3 w - - 0 1"},
       "bad FEN: White has 24 pieces, more than 16"},
      {{"topgn", "4k3/8/8/8/8/8/8/4K2P w - - 0 1"}, "bad FEN: White pawn on h1"},
      // Moves, malformed or illegal.
      {{"play", kStart, "-reverse"}, "malformed move '-reverse" + malformed},
      {{"play", kStart, "e2\ne4"}, "malformed move 'e2\\x0Ae4" + malformed},
      {{"play", kStart, "e2"}, "malformed move 'e2" + malformed},
      {{"play", kStart, "e2e4e"}, "malformed move 'e2e4e" + malformed},
      {{"play", kStart, "i2i4"}, "malformed move 'i2i4" + malformed},
      {{"play", kStart, "e2\xC3\xA9"}, "malformed move 'e2\xC3\xA9" + malformed},
      {{"play", "8/1P2k3/8/8/8/8/8/K7 w - - 0 1", "b7b8k"}, "malformed move 'b7b8k" + malformed},
      {{"san", kStart, "e2-e4"}, "malformed move 'e2-e4" + malformed},
      {{"play", kStart, "e2e4q"}, "move 'e2e4q' promotes no pawn"},
      {{"san", kStart, "e2e4q"}, "move 'e2e4q' promotes no pawn"},
      {{"play", kStart, "e2e5"}, "illegal move e2e5"},
      {{"san", kStart, "e2e5"}, "illegal move e2e5"},
      {{"topgn", kStart, "e2e4", "e2e4"}, "illegal move e2e4"},
      {.Args = {"play", kStart, "e2e4", "e7e5", "e1e3"},
       .Error = "illegal move e1e3",
       .Out = "LegalMove e2e4\nPaint\nLegalMove e7e5\nPaint\n"},
      // Files and streams a game cannot be read from.
      {{"pgn", illegal.Path()}, "move 2. Ke3: no legal move matches it"},
      {{"pgn", missing}, "cannot read " + missing + ": No such file or directory"},
      {{"pgn", "/"}, "cannot read /: not a regular file"},
      {{"pgn", "/dev/zero"}, "cannot read /dev/zero: not a regular file"},
      {{"pgn", "/proc/self/mem"}, "reading failed: Input/output error"},
      {{"pgn", "-"}, "no game found"},
      {{"pgn", "-"},
       "the game is longer than the 8 MB one game may take",
       std::string(chess::kPgnMaxGameBytes + 1, '\0')},
      {{"pgn", "-"}, "move 2. Nf6: no legal move matches it", "1. e4 Nf6 2. Nf6 *"},
      {{"pgn", "-"},
       "the FEN tag \"4k3/8/8/8/8/8/8/4K2P w - - 0 1\" is refused: White pawn on h1",
       "[FEN \"4k3/8/8/8/8/8/8/4K2P w - - 0 1\"]\n\n*"},
      // The input quoted whole and printable, or short.
      {{"pgn", "-"}, "move 2. Nf\\x00x3: not a move", std::string("1. e4 e5 2. Nf\0x3 *", 19)},
      {{"pgn", "-"}, "move 1... \\x01\\x7F\\xFF\xC3\xA9: not a move", "1. e4 \x01\x7F\xFF\xC3\xA9 *"},
      {{"pgn", "-"}, "move 1. " + shortened + ": not a move", "1. " + longWord + " *"},
      // Reviews: their options, their files and engines that cannot serve.
      {{"review"}, review},
      {{"review", illegal.Path(), "extra"}, review},
      {{"review", "--depth"}, review},
      {{"review", "--ponder", illegal.Path()}, review},
      {{"review", "--depth", "3", "--movetime", "50", illegal.Path()}, review},
      {{"review", "--depth", "0", illegal.Path()}, "depth '0' out of range 1..99"},
      {{"review", "--movetime", "1s", illegal.Path()}, "movetime '1s' out of range 1..3600000"},
      {{"review", illegal.Path()}, "move 2. Ke3: no legal move matches it"},
      {{"review", missing}, "cannot read " + missing + ": No such file or directory"},
      {{"review", "--engine", "/nonexistent/engine", quiet.Path()},
       "cannot run the engine engine: No such file or directory"},
      {{"review", "--engine", quiet.Path(), quiet.Path()},
       "cannot run the engine " + quietName + ": Permission denied"},
      {{"review", "--engine", "/bin/true", quiet.Path()}, "the engine true stopped: it exited"},
      {{"pgn", "-"},
       "the FEN tag \"" + shortened + "\" is refused: " + fenFields + "1",
       "[FEN \"" + longTag + "\"]\n\n*"},
  };
  for (const ErrorCase& c : cases) {
    const ProcessRun run = RunTool(c.Args, c.Input);
    const std::string shown = testing::PrintToString(c.Args) +
                              (c.Input.empty() ? "" : " on " + testing::PrintToString(c.Input.substr(0, 40)));
    EXPECT_EQ(run.ExitCode, 2) << shown;
    EXPECT_EQ(run.Err, "tavrenchi-tool: " + c.Error + "\n") << shown;
    EXPECT_EQ(run.Out, c.Out) << shown;
  }
}

TEST(ToolErrors, HelpPrintsTheUsageOfEveryCommand) {
  const ProcessRun run = RunTool({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  for (const char* usage : {"legal FEN", "play FEN MOVE...", "perft DEPTH FEN", "search DEPTH FEN", "bench",
                            "review [--engine PROGRAM] [--depth N | --movetime MS] [--pgn] FILE"})
    EXPECT_NE(run.Out.find(std::string("tavrenchi-tool ") + usage + "\n"), std::string::npos) << run.Out;
}

// The tool never shows its board, so no platform named by the environment can stop it.
TEST(ToolErrors, ThePlatformTheEnvironmentNamesIsNotUsed) {
  const ProcessRun run = RunTool({"legal", kStart}, {}, {"QT_QPA_PLATFORM=nonesuch"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(Lines(run.Out).size(), 20u);
}

}  // namespace
