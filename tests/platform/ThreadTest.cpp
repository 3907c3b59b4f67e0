#include "platform/Application.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs a fixed number of cycles, each handing one call to the main thread;
// parks after every cycle when asked to.
class CountingThread : public TThread {
 public:
  ~CountingThread() override {
    FStop = true;
    Shutdown();
  }

  std::atomic<int> Cycles{0};
  std::atomic<int> MainThreadCalls{0};
  // Outlives the thread, so a call run after its death would still be seen.
  std::shared_ptr<std::atomic<int>> CallsRun = std::make_shared<std::atomic<int>>(0);
  std::atomic<bool> FStop{false};
  std::atomic<bool> Busy{false};  // spin inside a cycle until cleared
  bool ParkEachCycle = false;
  std::thread::id MainId = std::this_thread::get_id();
  std::atomic<int> Niceness{0};
  std::atomic<int> Policy{-1};

 protected:
  void Execute() override {
    Niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    Policy = sched_getscheduler(0);
    while (!Terminated() && !FStop) {
      while (Busy && !FStop) std::this_thread::yield();
      ++Cycles;
      const bool ran = Synchronize([this, calls = CallsRun] {
        ++*calls;
        if (std::this_thread::get_id() == MainId) ++MainThreadCalls;
        if (ParkEachCycle) Suspend();
      });
      if (!ran) return;
    }
  }
};

// Serves the main thread's messages until done() holds.
template <class Done>
void ServeUntil(Done done) {
  while (!done()) Application.HandleMessage();
}

TEST(Thread, StartsParkedAndRunsOnlyWhenResumed) {
  CountingThread thread;
  thread.ParkEachCycle = true;
  EXPECT_TRUE(thread.Parked());
  Application.ProcessMessages();
  EXPECT_EQ(thread.Cycles, 0);

  thread.Resume();
  ServeUntil([&] { return thread.Parked(); });
  EXPECT_EQ(thread.Cycles, 1);
  EXPECT_EQ(thread.MainThreadCalls, 1);

  thread.Resume();
  ServeUntil([&] { return thread.Parked(); });
  EXPECT_EQ(thread.Cycles, 2);
}

TEST(Thread, ResumeOfARunningThreadHasNoEffect) {
  CountingThread thread;
  thread.ParkEachCycle = true;
  thread.Resume();
  thread.Resume();
  ServeUntil([&] { return thread.Parked(); });
  EXPECT_EQ(thread.Cycles, 1);
}

TEST(Thread, HandOffIsServedByProcessMessagesAndByNestedLoops) {
  CountingThread thread;
  thread.Resume();
  // Plain processing of pending messages.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (thread.MainThreadCalls < 3 && std::chrono::steady_clock::now() < deadline)
    Application.ProcessMessages();
  EXPECT_GE(thread.MainThreadCalls, 3);

  // A modal message box runs its own loop; hand-offs go on meanwhile.
  const int before = thread.MainThreadCalls;
  QMessageBox box(QMessageBox::Information, "t", "nested");
  QTimer::singleShot(0, &box, [&] {
    QTimer* poll = new QTimer(&box);
    QObject::connect(poll, &QTimer::timeout, &box, [&] {
      if (thread.MainThreadCalls > before + 3) box.accept();
    });
    poll->start(1);
  });
  box.exec();
  EXPECT_GT(thread.MainThreadCalls, before + 3);
}

TEST(Thread, ShutdownEndsParkedRunningAndWaitingThreads) {
  {  // never started
    CountingThread thread;
  }
  {  // parked after a cycle
    CountingThread thread;
    thread.ParkEachCycle = true;
    thread.Resume();
    ServeUntil([&] { return thread.Parked(); });
  }
  {  // busy inside its cycle
    CountingThread thread;
    thread.Busy = true;
    thread.Resume();
    std::this_thread::sleep_for(2ms);
    EXPECT_FALSE(thread.Parked());
  }
  for (int i = 0; i < 50; ++i) {  // waiting in a hand-off nobody serves
    CountingThread thread;
    thread.Resume();
    while (thread.Cycles == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(i * 20));
    EXPECT_FALSE(thread.Parked());
  }
  // A hang in any destructor above fails the test by its time-out.
}

TEST(Thread, HandOffCancelledByShutdownIsNotRun) {
  for (int i = 0; i < 20; ++i) {
    auto thread = std::make_unique<CountingThread>();
    auto calls = thread->CallsRun;
    thread->Resume();
    while (!thread->WaitingForHandOff()) std::this_thread::yield();  // its first call queued, unserved
    thread.reset();
    Application.ProcessMessages();
    EXPECT_EQ(*calls, 0);
  }
}

// Queues calls without waiting, then waits for its one hand-off.
class QueueingThread : public TThread {
 public:
  ~QueueingThread() override { Shutdown(); }

  std::vector<int> Order;  // main thread only
  std::atomic<bool> Queued{false};

 protected:
  void Execute() override {
    for (int call = 1; call <= 3; ++call) Queue([this, call] { Order.push_back(call); });
    Queued = true;
    Synchronize([this] { Order.push_back(0); });
  }
};

// Queued calls run on the main thread in order with the thread's hand-off,
// the thread going on meanwhile; those left when it ends are dropped.
TEST(Thread, QueuedCallsRunInOrderOrAreDroppedWithTheThread) {
  QueueingThread served;
  served.Resume();
  ServeUntil([&] { return served.Order.size() == 4; });
  EXPECT_EQ(served.Order, (std::vector<int>{1, 2, 3, 0}));

  for (int i = 0; i < 20; ++i) {
    auto thread = std::make_unique<QueueingThread>();
    thread->Resume();
    while (!thread->Queued) std::this_thread::yield();
    EXPECT_TRUE(thread->Order.empty()) << "run only when the main thread serves them";
    thread.reset();
    Application.ProcessMessages();  // nothing left to touch the dead thread
  }
}

TEST(Thread, IdlePriorityUsesIdleScheduling) {
  CountingThread thread;
  thread.ParkEachCycle = true;
  thread.SetPriority(tpIdle);
  thread.Resume();
  ServeUntil([&] { return thread.Parked(); });
  EXPECT_EQ(thread.Priority(), tpIdle);
  EXPECT_EQ(thread.Policy, SCHED_IDLE);
}

}  // namespace
