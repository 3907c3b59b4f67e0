// PGN and SAN against oracles nobody here wrote, on random games from
// positions rich in castling, en passant and promotions: Debian's pgn-extract
// reads the PGN we write and must find the same moves and results, and
// writes SAN that must be ours and that we must read back to the same moves;
// stockfish judges every position reached on the way, with the check and
// mate marks of our SAN.

#include "chess/ChessTesting.h"
#include "chess/Fen.h"
#include "chess/Pgn.h"
#include "chess/San.h"
#include "chess/Stockfish.h"
#include "support/PgnExtract.h"
#include "support/Process.h"
#include "support/TempFile.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Movetext only, one line per game.
const std::vector<std::string> kBareMoves = {"--notags", "--nomovenumbers", "--noresults", "-C", "-N",
                                             "-V",       "-w100000"};

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(text))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string LongMoves(const chess::TGame& game) {
  std::string moves;
  for (const chess::TMove& move : game.RecordedMoves())
    moves += (moves.empty() ? "" : " ") + chess::LongName(move);
  return moves;
}

std::string SanMoves(const chess::TGame& game) {
  chess::TGame replay;
  EXPECT_TRUE(replay.LoadFen(chess::WriteFen(game.FirstPosition(), 1)));
  std::string moves;
  for (const chess::TMove& move : game.RecordedMoves()) {
    moves += (moves.empty() ? "" : " ") + chess::WriteSan(replay.Position(), move);
    replay.ExecuteMove(move);
  }
  return moves;
}

std::string Lower(std::string text) {
  for (char& c : text) c = chess::LowerCase(c);
  return text;
}

class AgainstPgnExtract : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* const starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "1n2k3/PPP5/8/8/8/8/5ppp/K5N1 b - - 0 30",
    };
    for (const char* start : starts)
      for (unsigned seed = 1; seed <= 7; ++seed) Games.push_back(RandomGame(start, seed, 120));
    for (std::size_t i = 0; i < Games.size(); ++i) {
      chess::TPgnTags tags;
      tags.Round = std::to_string(i + 1);
      tags.White = "Player";
      tags.Black = chess::ComputerPlayerName(static_cast<int>(i % 9));
      Pgn += chess::WritePgn(Games[i], tags) + "\n";
    }
  }
  static void TearDownTestSuite() {
    Games.clear();
    Pgn.clear();
  }
  void SetUp() override {
    if (!FindPgnExtract())
      GTEST_SKIP() << "pgn-extract is not installed (test.sh installs it); no oracle to ask";
  }

  static std::vector<chess::TGame> Games;
  static std::string Pgn;  // every game, as we write it
};

std::vector<chess::TGame> AgainstPgnExtract::Games;
std::string AgainstPgnExtract::Pgn;

TEST_F(AgainstPgnExtract, FindsOurMovesInOurPgn) {
  std::vector<std::string> options = kBareMoves;
  options.insert(options.end(), {"--nochecks", "-Wlalg"});
  const std::vector<std::string> lines = NonEmptyLines(PgnExtract(Pgn, options));
  ASSERT_EQ(lines.size(), Games.size());
  for (std::size_t i = 0; i < Games.size(); ++i)
    EXPECT_EQ(Lower(lines[i]), LongMoves(Games[i])) << "game " << i + 1;
}

// pgn-extract corrects a result that mate or stalemate contradicts.
TEST_F(AgainstPgnExtract, KeepsOurResults) {
  std::vector<std::string> results;
  for (const std::string& line : Lines(PgnExtract(Pgn, {"--fixresulttags"})))
    if (line.rfind("[Result ", 0) == 0) results.push_back(line);
  ASSERT_EQ(results.size(), Games.size());
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < Games.size(); ++i) {
    EXPECT_EQ(results[i], "[Result \"" + chess::GameResult(Games[i]) + "\"]") << "game " << i + 1;
    ++seen[chess::GameResult(Games[i])];
  }
  EXPECT_GE(seen.size(), 3u) << "the games end in several ways";
}

// The games as long algebraic movetext, which pgn-extract turns into SAN.
std::string LongAlgebraic(const std::vector<chess::TGame>& games) {
  std::string text;
  for (const chess::TGame& game : games) {
    const std::string fen = chess::WriteFen(game.FirstPosition(), game.FirstMoveNumber());
    text +=
        "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n" + LongMoves(game) + " " + chess::GameResult(game) + "\n\n";
  }
  return text;
}

TEST_F(AgainstPgnExtract, WritesOurSan) {
  const std::vector<std::string> lines = NonEmptyLines(PgnExtract(LongAlgebraic(Games), kBareMoves));
  ASSERT_EQ(lines.size(), Games.size());
  for (std::size_t i = 0; i < Games.size(); ++i) EXPECT_EQ(lines[i], SanMoves(Games[i])) << "game " << i + 1;
}

// Its whole PGN, tags, numbers, wrapped lines and all, game after game from
// one stream; stockfish judges each position the reading reaches.
TEST_F(AgainstPgnExtract, ItsPgnReadsBackToTheSameGames) {
  std::istringstream in(PgnExtract(LongAlgebraic(Games), {}));
  std::unique_ptr<Stockfish> engine = Stockfish::Start();
  for (std::size_t i = 0; i < Games.size(); ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    const chess::TResult<chess::TPgnGame> pgn = chess::ReadPgn(in);
    ASSERT_EQ(pgn.Error(), "");
    const chess::TPgnGame& read = *pgn;
    ASSERT_EQ(LongMoves(read.Game), LongMoves(Games[i]));
    if (!engine) continue;

    const std::string startFen = chess::WriteFen(read.Game.FirstPosition(), read.Game.FirstMoveNumber());
    std::vector<Stockfish::Query> queries;
    std::string uci;
    for (const chess::TMove& move : read.Game.RecordedMoves()) {
      uci += (uci.empty() ? "" : " ") + chess::LongName(move);
      queries.push_back({startFen, uci});
    }
    const std::vector<Stockfish::Verdict> verdicts = engine->Judge(queries);
    const std::vector<chess::TMove> moves = read.Game.RecordedMoves();
    chess::TGame replay;
    ASSERT_TRUE(replay.LoadFen(startFen));
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
      const std::string san = chess::WriteSan(replay.Position(), moves[ply]);
      ASSERT_TRUE(replay.ExecuteMove(moves[ply]));
      const Stockfish::Verdict& after = verdicts[ply];
      const char mark = !after.InCheck ? ' ' : after.Moves.empty() ? '#' : '+';
      EXPECT_EQ(san.back() == '+' || san.back() == '#' ? san.back() : ' ', mark)
          << san << " at ply " << ply + 1;
      const std::string fen = replay.Fen();
      EXPECT_EQ(fen.substr(0, fen.find(' ', fen.find(' ', fen.find(' ') + 1) + 1)),
                after.Fen.substr(0, after.Fen.find(' ', after.Fen.find(' ', after.Fen.find(' ') + 1) + 1)))
          << san << " at ply " << ply + 1;
    }
  }
  if (!engine) GTEST_SKIP() << "stockfish is not installed (test.sh installs it); positions not judged";
}

// The games of a PGN text, each from its Event tag.
std::vector<std::string> SplitAtEventTags(const std::string& text) {
  std::vector<std::string> games;
  for (std::size_t start = text.find("[Event "); start != std::string::npos;) {
    const std::size_t next = text.find("\n[Event ", start);
    games.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start));
    start = next == std::string::npos ? next : next + 1;
  }
  return games;
}

// The project's own games against stockfish, some of which go on past a
// repetition nobody claimed: the tool reads each to its end, with the moves
// pgn-extract finds.
TEST_F(AgainstPgnExtract, TheToolReadsEveryGameOfTheStrengthRuns) {
  const char* gzip = access("/usr/bin/gzip", X_OK) == 0 ? "/usr/bin/gzip" : "/bin/gzip";
  std::vector<std::string> options = kBareMoves;
  options.insert(options.end(), {"--nochecks", "-Wlalg"});
  std::size_t games = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAVRENCHI_SOURCE_DIR "/docs/strength")) {
    const std::string path = entry.path().string();
    if (!path.ends_with(".pgn.gz")) continue;
    const ProcessRun unzipped = RunProcess({gzip, "-dc", path});
    ASSERT_EQ(unzipped.ExitCode, 0) << path << ": " << unzipped.Err;
    const std::vector<std::string> expected = NonEmptyLines(PgnExtract(unzipped.Out, options));
    const std::vector<std::string> texts = SplitAtEventTags(unzipped.Out);
    ASSERT_EQ(texts.size(), expected.size()) << path;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const ProcessRun run = RunProcess({TAVRENCHI_TOOL, "pgn", "-"}, texts[i]);
      ASSERT_EQ(run.ExitCode, 0) << path << ", game " << i + 1 << ": " << run.Err;
      const std::vector<std::string> lines = Lines(run.Out);
      ASSERT_EQ(lines.size(), 2u) << path << ", game " << i + 1;
      EXPECT_EQ(lines[0], Lower(expected[i])) << path << ", game " << i + 1;
    }
    games += texts.size();
  }
  EXPECT_GE(games, 540u);  // the games of the first strength runs, and those since
}

}  // namespace
