/*
 * Runs a nested Qt event loop either until a condition holds or for a fixed time. The condition is
 * polled every 5 ms and checked once more on exit.
 */
#include "support/EventLoop.h"

#include <QEventLoop>
#include <QTimer>

bool RunUntil(const std::function<bool()>& done, int limitMs) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  poll.start(5);
  // A condition that already holds returns without running the loop.
  if (!done()) loop.exec();
  return done();
}

void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}
