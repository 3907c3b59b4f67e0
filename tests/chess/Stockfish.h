#pragma once

#include <sys/types.h>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Debian's stockfish as a legality oracle, one long-lived process behind a
// pair of pipes.
class Stockfish {
 public:
  // nullptr when no stockfish is installed.
  static std::unique_ptr<Stockfish> Start();
  ~Stockfish();

  struct Verdict {
    std::set<std::string> Moves;  // from and to, e2e4 style: a promotion counts once
    bool InCheck = false;
    std::string Fen;  // stockfish's own FEN of the position
  };
  struct Query {
    std::string Fen;
    std::string Moves;  // UCI, played from Fen; may be empty
  };
  // One verdict per query, in order. The queries go out in small batches, so
  // that waiting for each answer in turn does not dominate.
  std::vector<Verdict> Judge(const std::vector<Query>& queries);
  Verdict Judge(const std::string& fen) { return Judge({Query{fen, {}}}).front(); }

 private:
  Stockfish(pid_t pid, std::FILE* in, std::FILE* out) : FPid(pid), FIn(in), FOut(out) {}
  void Send(const std::string& command);
  std::string ReadLine();

  pid_t FPid;
  std::FILE* FIn;   // its standard input
  std::FILE* FOut;  // its standard output
};
