#pragma once

// Waiting in a real event loop for something observable, never for a fixed time.

#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until `done` holds, checking every few milliseconds; gives
// up after `limitMs`. Returns whether it holds.
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  poll.start(5);
  if (!done()) loop.exec();
  return done();
}

// Runs the event loop for a while, so that whatever is due happens.
inline void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}
