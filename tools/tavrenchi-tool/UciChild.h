#pragma once

// A UCI engine in a child process, for the tool: spoken to line by line, each
// answer waited for within a limit, the way a command-line program may block.
// Every failure is a std::runtime_error that names the engine and says why.

#include <sys/types.h>

#include <string>

class TUciChild {
 public:
  // Starts program (a path, or a name looked up on PATH), its standard error
  // silenced; refused when it cannot be run.
  explicit TUciChild(const std::string& program);
  // Ends the child: its input closed after "quit", a second to exit, else a
  // kill; it is reaped either way.
  ~TUciChild();
  TUciChild(const TUciChild&) = delete;
  TUciChild& operator=(const TUciChild&) = delete;

  // The program's file name, as the messages name it.
  const std::string& Name() const { return FName; }

  void Send(const std::string& command);
  // The next line the engine writes, without its line end, within limitMs.
  std::string ReadLine(int limitMs);

 private:
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string FName;
  pid_t FPid = -1;
  int FInput = -1;   // the child's standard input
  int FOutput = -1;  // the child's standard output
  std::string FPending;
};
