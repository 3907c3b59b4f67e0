#pragma once

// What the tests of UCI opponents share: the fake engine, a check of an
// engine waited for, and a look at this process's children to tell that each
// engine was reaped.

#include "app/EngineDiscovery.h"
#include "support/EventLoop.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

// The fake engine's script; its first argument chooses how it behaves.
inline const QString kFakeEngine = QStringLiteral(TAVRENCHI_SOURCE_DIR "/tests/app/fake_uci_engine.py");

// The check of program, once the event loop has brought it.
inline TEngineCheck CheckedEngine(const QString& program, const QStringList& arguments = {},
                                  int limitMs = kEngineCheckLimitMs) {
  QObject owner;
  std::optional<TEngineCheck> checked;
  CheckEngine(program, arguments, limitMs, &owner, [&](const TEngineCheck& check) { checked = check; });
  RunUntil([&] { return checked.has_value(); });
  return checked.value_or(TEngineCheck{"no check came", {}});
}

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
