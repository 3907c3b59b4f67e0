#pragma once

// Running a program once, as a user or another tool runs it: its standard
// input from a text, its standard output and error caught through pipes; and
// files of the tests' own in the temporary folder, each with a name of its own.

#include <string>
#include <vector>

struct ProcessRun {
  int ExitCode = -1;  // -1 when the program could not be run or did not exit
  std::string Out;
  std::string Err;
};

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& input = {});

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

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
