#include "chess/Stockfish.h"

#include "support/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

const char* FindStockfish() {
  for (const char* path : {"/usr/games/stockfish", "/usr/bin/stockfish", "/usr/local/bin/stockfish"})
    if (access(path, X_OK) == 0) return path;
  return nullptr;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::unique_ptr<Stockfish> Stockfish::Start() {
  const char* path = FindStockfish();
  if (!path) return nullptr;
  const StartedProcess started = StartProcess({path}, false);
  if (started.Pid < 0) return nullptr;
  std::unique_ptr<Stockfish> engine(
      new Stockfish(started.Pid, fdopen(started.Input, "w"), fdopen(started.Output, "r")));
  engine->Send("uci");
  while (engine->ReadLine() != "uciok") {
  }
  engine->Send("isready");
  while (engine->ReadLine() != "readyok") {
  }
  return engine;
}

Stockfish::~Stockfish() {
  Send("quit");
  std::fclose(FIn);
  std::fclose(FOut);
  waitpid(FPid, nullptr, 0);
}

void Stockfish::Send(const std::string& command) {
  std::fputs((command + "\n").c_str(), FIn);
  std::fflush(FIn);
}

std::string Stockfish::ReadLine() {
  std::string line;
  for (int c = std::fgetc(FOut); c != '\n'; c = std::fgetc(FOut)) {
    if (c == EOF) throw std::runtime_error("stockfish ended unexpectedly");
    line += static_cast<char>(c);
  }
  return line;
}

// "d" prints the board, its FEN and "Checkers:" last, all at once; "go perft
// 1" lists one line per legal move ("e7e8q: 1") and ends with "Nodes
// searched". A search runs beside the command loop, so the output of one "d"
// may come in the middle of the previous search's lines: the two kinds are
// told apart by their lines and each kept in order.
std::vector<Stockfish::Verdict> Stockfish::Judge(const std::vector<Query>& queries) {
  constexpr std::size_t kBatch = 16;  // answers well below a pipe's buffer
  std::vector<Verdict> verdicts(queries.size());
  for (std::size_t first = 0; first < queries.size(); first += kBatch) {
    const std::size_t end = std::min(queries.size(), first + kBatch);
    std::string commands;
    for (std::size_t i = first; i < end; ++i) {
      const Query& query = queries[i];
      commands += "position fen " + query.Fen + (query.Moves.empty() ? "" : " moves " + query.Moves) + "\n";
      commands += "d\ngo perft 1\n";
    }
    std::fputs(commands.c_str(), FIn);
    std::fflush(FIn);
    std::size_t boards = first;
    std::size_t perfts = first;
    while (boards < end || perfts < end) {
      const std::string line = ReadLine();
      const std::size_t colon = line.find(':');
      if (StartsWith(line, "Fen: ")) {
        verdicts.at(boards).Fen = line.substr(5);
      } else if (StartsWith(line, "Checkers:")) {
        verdicts.at(boards++).InCheck = line.find_first_not_of(' ', 9) != std::string::npos;
      } else if (StartsWith(line, "Nodes searched")) {
        ++perfts;
      } else if ((colon == 4 || colon == 5) && line[0] >= 'a' && line[0] <= 'h') {
        verdicts.at(perfts).Moves.insert(line.substr(0, 4));
      }
    }
  }
  return verdicts;
}
