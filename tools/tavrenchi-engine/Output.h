#pragma once

// Lines to the GUI from any thread, each written whole and flushed at once.

#include "chess/MessageText.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace uci {

class TOutput {
 public:
  explicit TOutput(std::FILE* file) : FFile(file) {}

  void Line(std::string_view text) {
    std::lock_guard lock(FMutex);
    std::fwrite(text.data(), 1, text.size(), FFile);
    std::fputc('\n', FFile);
    std::fflush(FFile);
  }
  // One line, whatever bytes the text holds.
  void Error(std::string_view text) { Line("info string error: " + chess::Printable(text)); }

 private:
  std::mutex FMutex;
  std::FILE* FFile;
};

}  // namespace uci
