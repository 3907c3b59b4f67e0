// The tool's UCI child: posix_spawn with pipes, poll for each answer.

#include "tools/tavrenchi-tool/UciChild.h"

#include "chess/MessageText.h"
#include "uci/UciProtocol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

// Runs a UCI engine as a child process joined by two pipes, one to its standard input and one from
// its standard output; its standard error goes to /dev/null. Send writes one whole line, retrying
// short and interrupted writes. ReadLine serves lines from FPending and reads the pipe in blocks
// under poll until a line end arrives or the call's deadline passes. Each failure throws through
// Fail, naming the engine. The destructor sends quit, closes both pipes, waits up to kQuitGrace,
// then kills and reaps the child.
extern char** environ;

namespace {

// A line longer than this is no UCI.
constexpr std::size_t kLongestLine = 1 << 20;
constexpr auto kQuitGrace = std::chrono::seconds(1);

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

// Both pipes are close-on-exec, so the child keeps only the copies dup2 makes as its stdin and
// stdout. If the second pipe fails, the first is closed before throwing.
TUciChild::TUciChild(const std::string& program)
    : FName(chess::Quoted(std::filesystem::path(program).filename().string())) {
  // A write to an engine that has exited fails with EPIPE instead of ending the tool.
  signal(SIGPIPE, SIG_IGN);
  int toChild[2];
  int fromChild[2];
  if (pipe2(toChild, O_CLOEXEC) != 0) Fail(std::strerror(errno));
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    Fail(std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  // Searches PATH when program has no slash; argv holds only the program name, and spawn errors
  // come back as the return value, not errno.
  const int spawned = posix_spawnp(&FPid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes the child's ends at once, so the child's exit shows as end of file on
  // FOutput and EPIPE on FInput.
  close(toChild[0]);
  close(fromChild[1]);
  FInput = toChild[1];
  FOutput = fromChild[0];
  if (spawned != 0) {
    // FPid of -1 makes the destructor do nothing for a child that never started.
    FPid = -1;
    CloseIfOpen(FInput);
    CloseIfOpen(FOutput);
    throw std::runtime_error("cannot run the engine " + FName + ": " + std::strerror(spawned));
  }
}

TUciChild::~TUciChild() {
  if (FPid < 0) return;
  if (FInput >= 0) {
    const char quit[] = "quit\n";
    // The result is ignored: to a child already gone this write fails with EPIPE, since SIGPIPE is
    // ignored.
    [[maybe_unused]] const ssize_t written = write(FInput, quit, sizeof quit - 1);
  }
  CloseIfOpen(FInput);
  CloseIfOpen(FOutput);
  const auto deadline = std::chrono::steady_clock::now() + kQuitGrace;
  // Checks every 5 ms. waitpid returns 0 while the child still runs; past the one-second deadline
  // it is sent SIGKILL and waited for without WNOHANG.
  while (waitpid(FPid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(FPid, SIGKILL);
      waitpid(FPid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void TUciChild::Send(const std::string& command) {
  const std::string line = command + '\n';
  for (std::size_t sent = 0; sent < line.size();) {
    // write may take fewer bytes than asked, so the loop resumes at sent.
    const ssize_t written = write(FInput, line.data() + sent, line.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail("it stopped reading (" + std::string(std::strerror(errno)) + ")");
    sent += static_cast<std::size_t>(written);
  }
}

// The deadline is fixed once per call, so several partial reads share one limit. Bytes after the
// newline stay in FPending for the next call, and a trailing '\r' is dropped so CRLF lines read
// alike.
std::string TUciChild::ReadLine(int limitMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    if (const std::size_t end = FPending.find('\n'); end != std::string::npos) {
      std::string line = FPending.substr(0, end);
      FPending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    // Checked only while no whole line is buffered, so output with no line end fails past 1 MiB
    // instead of growing.
    if (FPending.size() > kLongestLine)
      Fail("it wrote a line of more than " + std::to_string(kLongestLine) + " bytes");
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd output{FOutput, POLLIN, 0};
    // A deadline already passed gives 0 without polling and fails as a timeout.
    const int ready = left.count() > 0 ? poll(&output, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) Fail("it gave no answer within " + uci::InSeconds(limitMs));
    char block[4096];
    const ssize_t got = read(FOutput, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 is end of file on the child's output and counts as its exit.
    if (got <= 0) Fail("it exited");
    FPending.append(block, static_cast<std::size_t>(got));
  }
}

void TUciChild::Fail(const std::string& reason) const {
  throw std::runtime_error("the engine " + FName + " stopped: " + reason);
}
