#pragma once

// Debian's pgn-extract as an oracle: where it is installed, and its output
// for a text of games.

#include "support/Process.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

inline const char* FindPgnExtract() {
  for (const char* path : {"/usr/games/pgn-extract", "/usr/bin/pgn-extract", "/usr/local/bin/pgn-extract"})
    if (access(path, X_OK) == 0) return path;
  return nullptr;
}

// pgn-extract on a file of games, with options; its standard output.
inline std::string PgnExtract(const std::string& games, std::vector<std::string> options) {
  const TempFile file(games);
  options.insert(options.begin(), {FindPgnExtract(), "-s"});
  options.push_back(file.Path());
  const ProcessRun run = RunProcess(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "") << "pgn-extract found fault with the games";
  return run.Out;
}
