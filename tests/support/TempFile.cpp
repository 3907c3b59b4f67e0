/*
 * Makes a file under a unique mkstemp name in gtest's temporary folder, writes the content through
 * the descriptor, and unlinks the file on destruction.
 */
#include "support/TempFile.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

TempFile::TempFile(const std::string& content) {
  std::string pattern = testing::TempDir() + "tavrenchi-XXXXXX";
  // mkstemp fills in the XXXXXX of the pattern in place, so pattern then holds the path.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  FPath = pattern;
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = write(fd, content.data() + written, content.size() - written);
    if (n <= 0) break;
    written += n;
  }
  close(fd);
}

TempFile::~TempFile() { unlink(FPath.c_str()); }
