#pragma once

// tavrenchi-tool run as a user or another tool runs it.

#include "support/Process.h"

#include <string>
#include <vector>

inline const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The tool with the arguments, its standard input from `input`; `environment`
// holds NAME=value entries set for it.
inline ProcessRun RunTool(std::vector<std::string> args, const std::string& input = {},
                          const std::vector<std::string>& environment = {}) {
  args.insert(args.begin(), TAVRENCHI_TOOL);
  return RunProcess(args, input, environment);
}
