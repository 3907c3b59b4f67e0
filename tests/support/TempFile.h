#pragma once

// Files of the tests' own in the temporary folder, each with a name of its own.

#include <string>

// A file made with a fresh name in the temporary folder; removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& content);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};
