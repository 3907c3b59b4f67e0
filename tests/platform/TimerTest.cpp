#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace {

// Runs the event loop until the timer fires or a generous guard expires;
// true when it fired. A timer that must not fire gets a 1 ms interval and a
// 100 ms guard: if it ran at all it would fire long before the guard.
bool Fires(TTimer& timer, int guard = 10000) {
  QEventLoop loop;
  bool fired = false;
  timer.SetOnTimer([&](TObject*) {
    fired = true;
    loop.quit();
  });
  QTimer::singleShot(guard, &loop, &QEventLoop::quit);
  loop.exec();
  timer.SetOnTimer(nullptr);
  return fired;
}

TEST(TimerTest, FiresWithItsOwnerAsSender) {
  QObject owner;
  TTimer timer(&owner);
  timer.SetInterval(1);
  TObject* sender = nullptr;
  QEventLoop loop;
  timer.SetOnTimer([&](TObject* s) {
    sender = s;
    loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(sender, &owner);
}

TEST(TimerTest, EnabledByDefault) { EXPECT_TRUE(TTimer().Enabled()); }

TEST(TimerTest, RunsOnlyWhileEnabledWithAPositiveInterval) {
  TTimer timer;
  timer.SetInterval(1);
  timer.SetEnabled(false);
  EXPECT_FALSE(Fires(timer, 100));
  timer.SetEnabled(true);
  EXPECT_TRUE(Fires(timer));
  timer.SetInterval(0);
  EXPECT_FALSE(Fires(timer, 100));
  timer.SetInterval(1);
  EXPECT_TRUE(Fires(timer));
}

}  // namespace
