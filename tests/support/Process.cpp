/*
 * Runs child programs over pipes with posix_spawn. StartProcess makes close-on-exec pipes, maps
 * their child ends onto the standard descriptors, and spawns argv[0] with our environment merged
 * with the caller's entries. RunProcess builds on it: it feeds input without blocking while
 * polling output and errors until all three pipes close, then reaps the child. Lines splits the
 * captured output.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <utility>

extern char** environ;

namespace {

// An entry counts as overridden when a caller's entry has the same name up to '='. PATH=/bin is
// overridden by PATH=x but not by PATHX=1, since the caller's entry must have '=' right after the
// name.
bool Overridden(const char* entry, const std::vector<std::string>& environment) {
  const char* equals = std::strchr(entry, '=');
  const std::size_t nameLength = equals ? equals - entry : std::strlen(entry);
  for (const std::string& set : environment)
    if (set.size() > nameLength && set[nameLength] == '=' &&
        set.compare(0, nameLength, entry, nameLength) == 0)
      return true;
  return false;
}

// Ours, with the entries of `environment` in place of those of the same names.
std::vector<char*> Environment(const std::vector<std::string>& environment) {
  std::vector<char*> entries;
  // The kept pointers are borrowed from environ and from the strings of `environment`, so the
  // vector is only good while both live.
  for (char** entry = environ; *entry; ++entry)
    if (!Overridden(*entry, environment)) entries.push_back(*entry);
  for (const std::string& set : environment) entries.push_back(const_cast<char*>(set.c_str()));
  entries.push_back(nullptr);
  return entries;
}

void CloseAll(std::initializer_list<int> fds) {
  for (const int fd : fds)
    if (fd >= 0) close(fd);
}

// Reads what is there into `sink`; false, with the descriptor closed, at its end.
bool Drain(int& fd, std::string& sink) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    sink.append(buffer, n);
    return true;
  }
  // EINTR means try again. Zero bytes (end of file) and other errors close the descriptor.
  if (n < 0 && errno == EINTR) return true;
  close(fd);
  fd = -1;
  return false;
}

}  // namespace

StartedProcess StartProcess(const std::vector<std::string>& argv, bool pipeErrors,
                            const std::vector<std::string>& environment) {
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (pipeErrors && pipe2(err, O_CLOEXEC) != 0)) {
    CloseAll({in[0], in[1], out[0], out[1], err[0], err[1]});
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (pipeErrors) posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  StartedProcess started;
  const int spawned =
      posix_spawn(&started.Pid, args[0], &actions, nullptr, args.data(), Environment(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copies of the child's ends are closed; otherwise the output pipes would never
  // reach end of file after the child exits.
  CloseAll({in[0], out[1], err[1]});
  if (spawned != 0) {
    CloseAll({in[1], out[0], err[0]});
    return {};
  }
  started.Input = in[1];
  started.Output = out[0];
  started.Errors = err[0];
  return started;
}

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& input,
                      const std::vector<std::string>& environment) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the tests
  StartedProcess child = StartProcess(argv, true, environment);
  ProcessRun run;
  if (child.Pid < 0) return run;
  std::size_t written = 0;
  if (input.empty()) {
    // With nothing to write, the child's input closes at once, so the child sees end of input.
    CloseAll({std::exchange(child.Input, -1)});
  } else {
    // Writes take what the pipe holds, so that the child's output is read meanwhile.
    fcntl(child.Input, F_SETFL, fcntl(child.Input, F_GETFL) | O_NONBLOCK);
  }
  while (child.Output >= 0 || child.Errors >= 0 || child.Input >= 0) {
    // poll skips entries whose descriptor is -1, so closed pipes drop out while the loop waits on
    // the rest.
    pollfd fds[3] = {{child.Output, POLLIN, 0}, {child.Errors, POLLIN, 0}, {child.Input, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) Drain(child.Output, run.Out);
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) Drain(child.Errors, run.Err);
    if (child.Input >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(child.Input, input.data() + written, input.size() - written);
      if (n > 0) written += n;
      if (n < 0 && errno != EINTR && errno != EAGAIN) written = input.size();  // the child closed its input
      if (written == input.size()) CloseAll({std::exchange(child.Input, -1)});
    }
  }
  int status = 0;
  waitpid(child.Pid, &status, 0);
  // A child ended by a signal gives -1.
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  // std::getline splits at '\n' only. "a\nb\n" and "a\nb" both give {"a", "b"}, "\n" gives one
  // empty line, and '\r' stays in the line.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
