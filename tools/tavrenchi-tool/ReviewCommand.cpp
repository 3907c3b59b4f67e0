// review: the first game of a PGN file analysed position by position by a UCI
// engine, each half-move judged, as lines or as the annotated PGN.

#include "chess/Pgn.h"
#include "review/Review.h"
#include "review/ReviewPgn.h"
#include "review/ReviewText.h"
#include "tools/tavrenchi-tool/Commands.h"
#include "tools/tavrenchi-tool/GameArguments.h"
#include "tools/tavrenchi-tool/UciChild.h"
#include "uci/Info.h"
#include "uci/UciPosition.h"
#include "uci/UciProtocol.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads one game from a PGN file, starts a UCI engine, and has it analyse every position of that
// game from the first to the last. It hands those analyses to the review library and prints a
// verdict line per move and an accuracy line, or with --pgn the annotated PGN. RunReview parses
// the arguments and reads the game before any engine is started, so a bad command line or file
// fails first. TReviewEngine owns the child process for the whole review, and its TUciChild member
// ends the child when RunReview returns or throws.
const char* const kUsage = "usage: review [--engine PROGRAM] [--depth N | --movetime MS] [--pgn] FILE";
// ParseDepth reads at most two digits, so 99 is also the largest depth it could ever accept.
constexpr int kMaxDepth = 99;
// One hour; ParseMoveTime reads up to seven digits (9999999), and this range then refuses anything
// above 3600000.
constexpr int kMaxMoveTimeMs = 3600000;
// How long the handshake, and a search beyond its own time, may take.
constexpr int kAnswerLimitMs = 60000;
// A depth search sets no time of its own, so each wait for its next line may last ten minutes
// before the review fails.
constexpr int kDepthSearchLimitMs = 600000;

// Depth and MoveTimeMs are both empty when neither option is given; ParseArgs refuses them
// together.
struct TReviewArgs {
  std::string Engine;
  std::optional<int> Depth;
  std::optional<int> MoveTimeMs;
  bool Pgn = false;
  std::string File;
};

// Only one to seven plain digits reach stoi, so it never sees a sign or overflows; "", "-5" and
// "0" all become 0 and fail the range. For example, "1500" gives 1500 and "3600001" is refused.
int ParseMoveTime(const std::string& text) {
  const bool digits =
      !text.empty() && text.size() <= 7 && text.find_first_not_of("0123456789") == std::string::npos;
  const int ms = digits ? std::stoi(text) : 0;
  if (ms < 1 || ms > kMaxMoveTimeMs)
    throw UsageError("movetime '" + text + "' out of range 1.." + std::to_string(kMaxMoveTimeMs));
  return ms;
}

// Options and the file may come in any order, and a repeated --engine, --depth or --movetime keeps
// its last value. A valued option as the last word is refused before args[++i] could read past the
// end.
TReviewArgs ParseArgs(const Args& args) {
  TReviewArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool valued = arg == "--engine" || arg == "--depth" || arg == "--movetime";
    if (valued && i + 1 == args.size()) throw UsageError(kUsage);
    if (arg == "--engine") {
      parsed.Engine = args[++i];
    } else if (arg == "--depth") {
      parsed.Depth = ParseDepth(args[++i], kMaxDepth);
    } else if (arg == "--movetime") {
      parsed.MoveTimeMs = ParseMoveTime(args[++i]);
    } else if (arg == "--pgn") {
      parsed.Pgn = true;
    } else if (arg.starts_with("--") || !parsed.File.empty()) {
      throw UsageError(kUsage);
    } else {
      parsed.File = arg;
    }
  }
  if (parsed.File.empty() || (parsed.Depth && parsed.MoveTimeMs)) throw UsageError(kUsage);
  return parsed;
}

// Only asks whether this process may execute the path; a directory with execute permission also
// passes.
bool Executable(const std::filesystem::path& path) { return access(path.c_str(), X_OK) == 0; }

// Debian's stockfish, on PATH or in /usr/games; else the game's own engine
// beside the tool; the empty text when there is neither.
std::string StrongestEngine() {
  // Each colon-separated PATH entry is kept in order; an empty entry (from "a::b" or a trailing
  // colon) is skipped below, so the working directory is never tried.
  std::vector<std::filesystem::path> places;
  if (const char* path = std::getenv("PATH"))
    for (std::string_view left = path; !left.empty();) {
      const std::size_t colon = left.find(':');
      places.emplace_back(left.substr(0, colon));
      left = colon == std::string_view::npos ? std::string_view() : left.substr(colon + 1);
    }
  // Searched after every PATH entry, so a stockfish found on PATH wins.
  places.emplace_back("/usr/games");
  for (const std::filesystem::path& place : places)
    if (!place.empty() && Executable(place / "stockfish")) return place / "stockfish";
  std::error_code error;
  // If /proc/self/exe cannot be read, error is set and the empty text is returned rather than a
  // bare relative name.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path own = self.parent_path() / "tavrenchi-engine";
  return !error && Executable(own) ? own.string() : std::string();
}

// The engine, past its handshake, that answers each position with its
// evaluation and its move.
class TReviewEngine {
 public:
  // The handshake runs before any position is sent. "uci" is answered line by line until
  // uci::ReadHandshakeLine returns true, then lines are read until one is "readyok". Each wait is
  // limited by kAnswerLimitMs, and any other lines are dropped.
  TReviewEngine(const std::string& program, std::string go, int searchLimitMs)
      : FChild(program), FGo(std::move(go)), FSearchLimitMs(searchLimitMs) {
    FChild.Send("uci");
    for (uci::TIdentity identity; !uci::ReadHandshakeLine(FChild.ReadLine(kAnswerLimitMs), identity);) {
    }
    FChild.Send("ucinewgame");
    FChild.Send("isready");
    while (!uci::IsWord(FChild.ReadLine(kAnswerLimitMs), "readyok")) {
    }
  }

  // When review::ScoreWithoutMoves gives a score, the engine is not asked and the analysis carries
  // no move. Otherwise the position command and FGo are sent, and lines are read until bestmove,
  // each wait limited by FSearchLimitMs. The result pairs the last exact score with the checked
  // move.
  review::TPositionAnalysis Analyse(const chess::TGame& game) {
    if (const std::optional<review::TScore> ended = review::ScoreWithoutMoves(game.Position()))
      return {*ended, std::nullopt};
    const uci::TQuestion question = uci::QuestionOf(game);
    FChild.Send(question.Command);
    FChild.Send(FGo);
    std::optional<uci::TInfoScore> score;
    for (;;) {
      const std::string line = FChild.ReadLine(FSearchLimitMs);
      // A later scored info line replaces an earlier score; info lines without a score, and all
      // other lines, leave it as it is.
      if (const std::optional<uci::TInfo> info = uci::InfoOf(line); info && info->Score) score = info->Score;
      if (const std::optional<std::string> best = uci::BestMoveOf(line))
        return {Scored(score, question.Position.WhiteToMove), Move(*best, question.Position)};
    }
  }

 private:
  // A bestmove with no exact score before it ends the review; the score is turned from the side to
  // move's view by review::FromSideToMove.
  review::TScore Scored(const std::optional<uci::TInfoScore>& score, bool whiteToMove) const {
    if (!score) Fail("it gave no score before its move");
    return review::FromSideToMove(score->Mate, score->Value, whiteToMove);
  }

  // The answer must read in the e2e4 form and pass uci::IsLegalAnswer in the very position that
  // was asked about.
  chess::TMove Move(const std::string& text, const chess::TPosition& position) const {
    const chess::TResult<chess::TMove> move = chess::ReadLongName(text);
    if (!move || !uci::IsLegalAnswer(position, *move))
      Fail("it played '" + chess::Quoted(text) + "', which is no legal move there");
    return *move;
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::runtime_error("the engine " + FChild.Name() + " stopped: " + reason);
  }

  TUciChild FChild;
  std::string FGo;
  int FSearchLimitMs;
};

// A PGN read error becomes a usage error, raised before any engine is started.
chess::TPgnGame ReadGame(const std::string& path) {
  std::ifstream file = OpenGameFile(path);
  chess::TResult<chess::TPgnGame> read = chess::ReadPgn(file);
  if (!read) throw UsageError(read.Error());
  return std::move(*read);
}

// Every position of the game, the first first.
std::vector<review::TPositionAnalysis> Analysed(const chess::TGame& game, TReviewEngine& engine) {
  // Replays the game from its first position, so for 3 recorded moves there are 4 analyses, and
  // entry i is the position after i moves.
  chess::TGame played;
  played.SetUp(game.FirstPosition(), game.FirstMoveNumber());
  std::vector<review::TPositionAnalysis> analysis = {engine.Analyse(played)};
  for (const chess::TMove& move : game.RecordedMoves()) {
    played.ExecuteMove(move);
    analysis.push_back(engine.Analyse(played));
  }
  return analysis;
}

}  // namespace

int RunReview(const Args& args) {
  const TReviewArgs parsed = ParseArgs(args);
  const chess::TPgnGame read = ReadGame(parsed.File);
  const std::string program = parsed.Engine.empty() ? StrongestEngine() : parsed.Engine;
  if (program.empty()) throw UsageError("no engine found: install stockfish or give --engine PROGRAM");
  // Stockfish is told apart by its file name alone: it defaults to review::kStockfishDepth, and
  // any other engine defaults to review::kOwnEngineMoveTimeMs.
  const bool stockfish = std::filesystem::path(program).filename() == "stockfish";
  std::optional<int> depth = parsed.Depth;
  std::optional<int> moveTimeMs = parsed.MoveTimeMs;
  if (!depth && !moveTimeMs) {
    if (stockfish)
      depth = review::kStockfishDepth;
    else
      moveTimeMs = review::kOwnEngineMoveTimeMs;
  }
  // With a move time, each line may take that time plus kAnswerLimitMs, so 1000 ms allows 61000
  // ms; with a depth, kDepthSearchLimitMs applies.
  TReviewEngine engine(
      program,
      moveTimeMs ? "go movetime " + std::to_string(*moveTimeMs) : "go depth " + std::to_string(*depth),
      moveTimeMs ? *moveTimeMs + kAnswerLimitMs : kDepthSearchLimitMs);
  const chess::TResult<review::TReview> review = review::ReviewGame(read.Game, Analysed(read.Game, engine));
  // This failure is no usage error, but main prints both alike.
  if (!review) throw std::runtime_error(review.Error());
  if (parsed.Pgn) {
    std::fputs(review::WriteReviewedPgn(read.Game, read.WritableTags(), *review).c_str(), stdout);
    return 0;
  }
  // Without --pgn, one line per entry of review->Moves, then the accuracy line.
  for (const review::TMoveVerdict& verdict : review->Moves)
    std::printf("%s\n", review::ToolLine(verdict).c_str());
  std::printf("%s\n", review::ToolAccuracyLine(review->Accuracy).c_str());
  return 0;
}
