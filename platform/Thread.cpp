#include "platform/Thread.h"

#include <QSocketNotifier>

#include <algorithm>
#include <deque>
#include <utility>

#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Serves hand-off requests on the main thread. Workers queue themselves and
// write to an eventfd; the main thread's event dispatcher (any event loop,
// nested or not, and processEvents) sees the descriptor become readable and
// runs the queued calls. The data travels under our own mutexes only.
class SyncDispatcher : public QObject {
 public:
  static SyncDispatcher& Instance() {
    static SyncDispatcher* instance = new SyncDispatcher;  // lives as long as the process
    return *instance;
  }

  // The thread's pending Synchronize call, or else a queued call of its own.
  void Post(TThread* thread, std::function<void()> queued = {}) {
    {
      std::lock_guard lock(FMutex);
      FQueue.push_back({thread, std::move(queued)});
    }
    Wake();
  }

  void Forget(TThread* thread) {
    std::lock_guard lock(FMutex);
    std::erase_if(FQueue, [thread](const TRequest& request) { return request.Thread == thread; });
  }

  // Wakes the main thread's event loop so that waiters re-check their state.
  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(FEventFd, &one, sizeof one);
  }

 private:
  SyncDispatcher() : FEventFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    FNotifier = new QSocketNotifier(FEventFd, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { Serve(); });
  }

  void Serve() {
    std::uint64_t count = 0;
    [[maybe_unused]] auto read = ::read(FEventFd, &count, sizeof count);
    for (;;) {
      TRequest request;
      {
        std::lock_guard lock(FMutex);
        if (FQueue.empty()) return;
        request = std::move(FQueue.front());
        FQueue.pop_front();
      }
      if (request.Queued)
        RunQueued(*request.Thread, request.Queued);
      else
        RunCall(*request.Thread);
    }
  }

  static void RunQueued(TThread& thread, const std::function<void()>& call) {
    {
      std::lock_guard lock(thread.FMutex);
      if (thread.FTerminated) return;
    }
    call();
  }

  static void RunCall(TThread& thread) {
    const std::function<void()>* call = nullptr;
    {
      std::lock_guard lock(thread.FMutex);
      if (thread.FTerminated || thread.FCallDone) return;
      call = thread.FPendingCall;
    }
    if (call) (*call)();
    std::lock_guard lock(thread.FMutex);
    thread.FCallDone = true;
    thread.FWake.notify_all();
  }

  struct TRequest {
    TThread* Thread = nullptr;
    std::function<void()> Queued;
  };

  int FEventFd;
  QSocketNotifier* FNotifier = nullptr;
  std::mutex FMutex;
  std::deque<TRequest> FQueue;
};

TThread::TThread() = default;

TThread::~TThread() { Shutdown(); }

void TThread::Resume() {
  SyncDispatcher::Instance();  // created on the main thread, before any hand-off
  std::lock_guard lock(FMutex);
  if (FTerminated) return;
  if (!FStarted) {
    FStarted = true;
    FParkRequested = false;
    FParked = false;
    FThread = std::thread([this] { Run(); });
    return;
  }
  FParkRequested = false;
  FParked = false;  // counts as running from now, so no one mistakes it for parked
  FWake.notify_all();
}

void TThread::Suspend() {
  std::lock_guard lock(FMutex);
  FParkRequested = true;
}

bool TThread::Parked() const {
  std::lock_guard lock(FMutex);
  return FParked || FTerminated;
}

bool TThread::WaitingForHandOff() const {
  std::lock_guard lock(FMutex);
  return FPendingCall && !FCallDone && !FTerminated;
}

bool TThread::Terminated() const {
  std::lock_guard lock(FMutex);
  return FTerminated;
}

void TThread::Shutdown() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
    FWake.notify_all();
  }
  if (FStarted) SyncDispatcher::Instance().Forget(this);
  if (FThread.joinable()) FThread.join();
}

bool TThread::Synchronize(const std::function<void()>& call) {
  std::unique_lock lock(FMutex);
  if (FTerminated) return false;
  FPendingCall = &call;
  FCallDone = false;
  lock.unlock();
  SyncDispatcher::Instance().Post(this);
  lock.lock();
  FWake.wait(lock, [this] { return FCallDone || FTerminated; });
  const bool ran = FCallDone;
  FPendingCall = nullptr;
  ParkPointLocked(lock);
  return ran;
}

void TThread::Queue(std::function<void()> call) {
  if (!Terminated()) SyncDispatcher::Instance().Post(this, std::move(call));
}

void TThread::ParkPointLocked(std::unique_lock<std::mutex>& lock) {
  if (!FParkRequested || FTerminated) return;
  FParked = true;
  SyncDispatcher::Instance().Wake();
  FWake.wait(lock, [this] { return !FParkRequested || FTerminated; });
  FParked = false;
}

void TThread::Run() {
  {
    std::lock_guard lock(FMutex);
    FTid = static_cast<int>(::syscall(SYS_gettid));
  }
  ApplyPriority();
  Execute();
  std::lock_guard lock(FMutex);
  FParked = true;  // a finished thread never runs again
  SyncDispatcher::Instance().Wake();
}

void TThread::SetPriority(TThreadPriority priority) {
  {
    std::lock_guard lock(FMutex);
    FPriority = priority;
  }
  ApplyPriority();
}

// tpIdle uses the idle scheduling class; the others are nice values in order.
// Raising priority above normal needs privileges; without them the thread keeps
// the best priority it is allowed.
void TThread::ApplyPriority() {
  int tid = 0;
  TThreadPriority priority = tpNormal;
  {
    std::lock_guard lock(FMutex);
    tid = FTid;
    priority = FPriority;
  }
  if (tid == 0) return;
  static constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -20};
  sched_param param{};
  ::sched_setscheduler(tid, priority == tpIdle ? SCHED_IDLE : SCHED_OTHER, &param);
  const int wanted = kNice[priority];
  if (::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), wanted) != 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NICE, &limit);
    const int best = 20 - static_cast<int>(limit.rlim_cur);
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), std::max(wanted, best));
  }
}
