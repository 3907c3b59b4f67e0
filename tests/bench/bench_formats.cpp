// The standard formats' speed: the SAN of one move, reading and replaying a
// 200-move PGN game, the first game of a 50 MB PGN file, and hostile streams
// without end read to their refusal, with the memory that reading takes.

#include "chess/EndlessStream.h"
#include "chess/Game.h"
#include "chess/Pgn.h"
#include "chess/Rules.h"
#include "chess/San.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<chess::TMove> LegalMoves(const chess::TPosition& position) {
  using enum chess::Square;
  std::vector<chess::TMove> moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (chess::IsLegal(position, static_cast<chess::Square>(from), static_cast<chess::Square>(to)))
        moves.push_back({static_cast<chess::Square>(from), static_cast<chess::Square>(to), 'q'});
  return moves;
}

// A game of 200 moves, 400 half-moves, of random play from the start: the
// first seed whose game lasts that long.
const chess::TGame& LongGame() {
  static const chess::TGame game = [] {
    for (unsigned seed = 1;; ++seed) {
      chess::TGame played;
      std::mt19937 random(seed);
      while (played.Record().HalfMoves() < 400) {
        const std::vector<chess::TMove> moves =
            played.IsThreefoldRepetition() ? std::vector<chess::TMove>{} : LegalMoves(played.Position());
        if (moves.empty()) break;
        played.ExecuteMove(moves[random() % moves.size()]);
      }
      if (played.Record().HalfMoves() == 400) return played;
    }
  }();
  return game;
}

const std::string& LongGamePgn() {
  static const std::string pgn = chess::WritePgn(LongGame(), {});
  return pgn;
}

// Every position of the long game with each of its legal moves.
struct PositionMove {
  chess::TPosition Position;
  chess::TMove Move;
};

const std::vector<PositionMove>& MovesOfTheLongGame() {
  static const std::vector<PositionMove> moves = [] {
    std::vector<PositionMove> all;
    chess::TGame replay;
    for (const chess::TMove& played : LongGame().RecordedMoves()) {
      for (const chess::TMove& move : LegalMoves(replay.Position())) all.push_back({replay.Position(), move});
      replay.ExecuteMove(played);
    }
    return all;
  }();
  return moves;
}

void SanOfAMove(benchmark::State& state) {
  const std::vector<PositionMove>& moves = MovesOfTheLongGame();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(chess::WriteSan(moves[i].Position, moves[i].Move));
    i = (i + 1) % moves.size();
  }
  state.counters["moves"] = static_cast<double>(moves.size());
}

void ReadSanOfAMove(benchmark::State& state) {
  std::vector<std::pair<chess::TPosition, std::string>> texts;
  for (const PositionMove& move : MovesOfTheLongGame())
    texts.emplace_back(move.Position, chess::WriteSan(move.Position, move.Move));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(chess::ReadSan(texts[i].first, texts[i].second));
    i = (i + 1) % texts.size();
  }
}

void ReadAndReplay200MoveGame(benchmark::State& state) {
  const std::string& pgn = LongGamePgn();
  for (auto _ : state) {
    std::istringstream in(pgn);
    const chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
    if (!game || game->Game.Record().HalfMoves() != 400) {
      state.SkipWithError("the game was not read back");
      return;
    }
    benchmark::DoNotOptimize(game);
  }
  state.counters["bytes"] = static_cast<double>(pgn.size());
}

// A file of about 50 MB of games, the long game first, in a folder of its own
// in the temporary folder, removed at exit.
const std::string& BigFile() {
  static const std::string path = [] {
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/tavrenchi-bench-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    const std::string file = folder + "/games.pgn";
    std::ofstream out(file, std::ios::binary);
    for (std::size_t written = 0; written < 50'000'000; written += LongGamePgn().size() + 1)
      out << LongGamePgn() << '\n';
    static const std::string remove = file;
    static const std::string removeFolder = folder;
    std::atexit([] {
      std::remove(remove.c_str());
      rmdir(removeFolder.c_str());
    });
    return file;
  }();
  return path;
}

long PeakResidentKiloBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void FirstGameOf50MBFile(benchmark::State& state) {
  const std::string& path = BigFile();
  const long before = PeakResidentKiloBytes();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    const chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
    if (!game || game->Game.Record().HalfMoves() != 400) {
      state.SkipWithError("the first game was not read");
      return;
    }
    benchmark::DoNotOptimize(game);
  }
  std::ifstream size(path, std::ios::binary | std::ios::ate);
  state.counters["file_MB"] = static_cast<double>(size.tellg()) / 1e6;
  state.counters["peak_memory_growth_kB"] = static_cast<double>(PeakResidentKiloBytes() - before);
}

// A stream without end of one hostile unit, such as the tags of a file of
// millions of them: the most time and memory reading one game can take.
void RefuseEndlessStream(benchmark::State& state, const std::string& unit) {
  const long before = PeakResidentKiloBytes();
  for (auto _ : state) {
    TEndlessBuffer buffer("", unit);
    std::istream in(&buffer);
    const chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
    if (game) {
      state.SkipWithError("a stream without end was read as a game");
      return;
    }
    benchmark::DoNotOptimize(game);
  }
  state.counters["peak_memory_growth_kB"] = static_cast<double>(PeakResidentKiloBytes() - before);
}

BENCHMARK(SanOfAMove)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ReadSanOfAMove)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ReadAndReplay200MoveGame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(FirstGameOf50MBFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(RefuseEndlessStream, tags, std::string("[A \"1\"]\r\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseEndlessStream, nul_bytes, std::string(1, '\0'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseEndlessStream, blank_lines, std::string("\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseEndlessStream, empty_comments, std::string("{} "))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseEndlessStream, open_variations, std::string("("))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
