#pragma once

#include "chess/MessageText.h"

#include <stdexcept>
#include <string>
#include <vector>

// Bad input on the command line: reported as one line on stderr, exit code 2.
// The message is kept printable, so that no byte of it is lost on the way.
struct UsageError : std::runtime_error {
  explicit UsageError(const std::string& message) : std::runtime_error(chess::Printable(message)) {}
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
int RunReview(const Args& args);
