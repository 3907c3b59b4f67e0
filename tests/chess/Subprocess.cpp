#include "chess/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>

extern char** environ;

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the tests
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  for (const int fd : {in[0], out[1], err[1]}) close(fd);

  ProcessRun run;
  std::size_t written = 0;
  int toChild = in[1];
  if (spawned != 0 || input.empty()) {
    close(toChild);
    toChild = -1;
  }
  std::string* sinks[] = {&run.Out, &run.Err};
  int open[] = {out[0], err[0]};
  while (open[0] >= 0 || open[1] >= 0 || toChild >= 0) {
    pollfd fds[3] = {{open[0], POLLIN, 0}, {open[1], POLLIN, 0}, {toChild, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (open[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t n = read(open[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, n);
      } else if (n == 0 || errno != EINTR) {
        close(open[i]);
        open[i] = -1;
      }
    }
    if (toChild >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(toChild, input.data() + written, input.size() - written);
      if (n > 0) written += n;
      if (n < 0 && errno != EINTR && errno != EAGAIN) written = input.size();  // the child closed its input
      if (written == input.size()) {
        close(toChild);
        toChild = -1;
      }
    }
  }
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TempFile::TempFile(const std::string& content) {
  std::string pattern = testing::TempDir() + "tavrenchi-XXXXXX";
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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
