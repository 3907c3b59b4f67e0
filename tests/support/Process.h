#pragma once

// Programs run by the tests as a user or another tool runs them: once, with
// standard input from a text and standard output and error caught through
// pipes; or started and then spoken to through pipes of the caller's.

#include <sys/types.h>

#include <string>
#include <vector>

struct ProcessRun {
  int ExitCode = -1;  // -1 when the program could not be run or did not exit
  std::string Out;
  std::string Err;
};

// Runs argv[0], a path, to its end. `environment` holds NAME=value entries
// that are set for the program on top of the tests' own environment.
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& input = {},
                      const std::vector<std::string>& environment = {});

// A started program with pipes to its standard input and from its standard
// output; its standard error goes to a pipe too when asked, else to ours.
struct StartedProcess {
  pid_t Pid = -1;  // -1 when the program could not be started
  int Input = -1;
  int Output = -1;
  int Errors = -1;
};

StartedProcess StartProcess(const std::vector<std::string>& argv, bool pipeErrors,
                            const std::vector<std::string>& environment = {});

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
