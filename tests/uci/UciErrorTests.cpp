// The engine's error lines: one printable line, whatever bytes the GUI sent,
// and a short one, however long the word it quotes.

#include "chess/MessageText.h"
#include "tools/tavrenchi-engine/UciEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What the engine writes for the lines, each line a command.
std::string Conversation(const std::vector<std::string>& lines) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  {
    uci::TOutput out(file);
    uci::TUciEngine engine(out);
    for (const std::string& line : lines) engine.Handle(line);
  }
  std::fclose(file);
  std::string written(text, size);
  std::free(text);
  return written;
}

TEST(UciErrors, AreOnePrintableShortLine) {
  const std::string token(1 << 20, 'a');
  const std::string shortened = std::string(chess::kQuotedLength, 'a') + "\u2026";
  const struct {
    std::string Command;
    std::string Line;
  } cases[] = {
      {std::string("position startpos moves e2e4 e7\0e5", 34),
       "info string error: illegal move e7\\x00e5 in rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 "
       "0 1\n"},
      {"position startpos moves \x1B[2J\xFF\xC3\xA9",
       "info string error: illegal move \\x1B[2J\\xFF\xC3\xA9 in "
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"},
      {"position startpos moves " + token,
       "info string error: illegal move " + shortened +
           " in rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"},
      {"position startpos " + token, "info string error: expected moves, not " + shortened + "\n"},
      {"setoption name " + token + " value 1", "info string error: no option " + shortened + "\n"},
      {"setoption name Level value " + token,
       "info string error: Level takes 0 to 8, not " + shortened + "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Conversation({c.Command}), c.Line) << c.Line.substr(0, 80);
}

// A refused position leaves none: a go answers why and the null move, never
// a move for a position the GUI did not send.
TEST(UciPosition, AfterARefusedPositionGoAnswersTheNullMove) {
  const struct {
    std::vector<std::string> Commands;
    std::string Refusal;
  } cases[] = {
      {{"position startpos moves e2e4", "position fen 4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "go depth 1"},
       "bad FEN: the side not to move is in check"},
      {{"position fen 8/8/8/8/8/8/8/4K3 w - - 0 1", "go depth 1"}, "bad FEN: Black has no king"},
      {{"position startpos", "position startpos moves e2e4 e2e4", "go depth 1"},
       "illegal move e2e4 in rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Conversation(c.Commands),
              "info string error: " + c.Refusal +
                  "\ninfo string error: no position to search: the last position command was refused\n"
                  "bestmove 0000\n")
        << c.Refusal;
}

// The GUI decides when a game ends: a repetition, the fifty-move rule or the
// record's end refuses no later move.
TEST(UciPosition, PlaysOnPastRepetitionsAndTheRecordsEnd) {
  std::string moves;
  for (int i = 0; i < 150; ++i) moves += " g1f3 g8f6 f3g1 f6g8";
  EXPECT_EQ(Conversation({"position startpos moves" + moves + " e2e4", "isready"}), "readyok\n");
}

}  // namespace
