#pragma once

// Lines to the GUI from any thread, each written whole and flushed at once.

#include <cstdio>
#include <mutex>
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

 private:
  std::mutex FMutex;
  std::FILE* FFile;
};

}  // namespace uci
