#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

enum TThreadPriority : std::uint8_t {
  tpIdle,
  tpLowest,
  tpLower,
  tpNormal,
  tpHigher,
  tpHighest,
  tpTimeCritical
};

// A worker thread that is created parked. Its body, Execute, runs once the
// thread is first resumed. Parking takes effect at the thread's next park point:
// the return of a Synchronize call (or the start). Synchronize runs a call on the
// main thread while the worker waits, Queue without waiting; every event loop of
// the main thread serves them, nested ones included, and so does
// Application.ProcessMessages.
class TThread {
 public:
  TThread();
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Main thread: wake a parked thread, or cancel a park request not yet taken.
  // No effect on a thread that is neither parked nor asked to park.
  void Resume();
  // Ask the thread to park at its next park point.
  void Suspend();
  // True while the thread waits in a park (a thread never run counts as parked).
  bool Parked() const;
  // True while the thread waits in Synchronize for its call to be served.
  bool WaitingForHandOff() const;

  TThreadPriority Priority() const { return FPriority; }
  // Either thread: applies the scheduling priority to the running thread.
  void SetPriority(TThreadPriority priority);

  // Worker thread: runs call on the main thread later, in order with the
  // thread's other hand-offs, without waiting for it. Calls not yet run when
  // the thread is terminated are dropped.
  void Queue(std::function<void()> call);

  // Ends the thread for good: sets Terminated, wakes it from a park, cancels a
  // hand-off it waits for (the call is not run), and joins it. Derived classes
  // call it in their destructor, before their own members go away, after making
  // Execute return soon (for example by setting a cancel flag). Safe to repeat.
  void Shutdown();

 protected:
  virtual void Execute() = 0;
  bool Terminated() const;
  // Worker thread: runs call on the main thread and waits for it to finish.
  // Returns false, without running it, once the thread is terminated. Parks
  // afterwards if a park was requested meanwhile.
  bool Synchronize(const std::function<void()>& call);

 private:
  friend class SyncDispatcher;
  void Run();
  void ParkPointLocked(std::unique_lock<std::mutex>& lock);
  void ApplyPriority();

  mutable std::mutex FMutex;
  std::condition_variable FWake;
  std::thread FThread;
  bool FStarted = false;
  bool FParkRequested = true;
  bool FParked = true;
  bool FTerminated = false;
  const std::function<void()>* FPendingCall = nullptr;
  bool FCallDone = false;
  int FTid = 0;
  TThreadPriority FPriority = tpNormal;
};
