#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Bad input on the command line: reported as one line on stderr, exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

int RunLegal(const Args& args);
int RunPlay(const Args& args);
int RunPerft(const Args& args);
int RunSearch(const Args& args);
int RunBench(const Args& args);
int RunSan(const Args& args);
int RunPgn(const Args& args);
int RunTopgn(const Args& args);
