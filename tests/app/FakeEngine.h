#pragma once

// What the tests of UCI opponents share: the fake engine, and a look at this
// process's children to tell that each engine was reaped.

#include <QString>

#include <filesystem>
#include <fstream>
#include <set>

// The fake engine's script; its first argument chooses how it behaves.
inline const QString kFakeEngine = QStringLiteral(TAVRENCHI_SOURCE_DIR "/tests/app/fake_uci_engine.py");

// The children of this process, zombies included: a child that was not
// reaped is still listed.
inline std::set<int> ChildProcesses() {
  std::set<int> children;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream list(task.path() / "children");
    for (int pid; list >> pid;) children.insert(pid);
  }
  return children;
}
