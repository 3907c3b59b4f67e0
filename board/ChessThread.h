#pragma once

#include "board/BoardRefs.h"
#include "board/BoardTypes.h"
#include "engine/Searcher.h"
#include "platform/Thread.h"

#include <atomic>
#include <cstdint>
#include <functional>

// The computer player: a thread that, whenever the computer has the move on its
// board, searches the position with a searcher of its own and hands the move
// back through the callbacks. It reads the board's fields at the start of every
// cycle and search; searching allocates nothing.
class TChessThread : public TThread {
 public:
  using TMoveCallback = std::function<bool(Square from, Square to)>;
  // On this thread after each completed iteration of a search: the cycle's
  // serial (Cycle() at the search's start), the depth reached, the depth
  // asked for, and the best move's squares so far. It must not wait; the
  // call it returns, if any, is queued to run on the main thread.
  using TIterationCallback =
      std::function<std::function<void()>(unsigned serial, int depth, int maxDepth, Square from, Square to)>;

  // Created parked; the board resumes it. The move and idle callbacks run on
  // the main thread.
  TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback, std::function<void()> idleCallback,
               TIterationCallback iterationCallback = {});
  ~TChessThread() override;

  // Main thread: the stop request, polled by the search at every node. A
  // cancelled search reports no move.
  void Cancel() { FSearcher.Cancel(); }
  void ClearCancel() { FSearcher.ClearCancel(); }
  bool Cancelled() const { return FSearcher.Cancelled(); }
  // True from the start of a search until just before its move report; after a
  // cancelled search until the board clears it in the idle report.
  bool Thinking() const { return FThinking; }
  void ClearThinking() { FThinking = false; }
  // Read in the idle report: the cycle's search found no move to play.
  bool NoMove() const { return FNoMove; }
  // Main thread: the search under way, if any, is void from here; its
  // iterations carry a serial other than Cycle().
  void EndCycle() { ++FCycle; }
  unsigned Cycle() const { return FCycle; }

 protected:
  void Execute() override;

 private:
  void ReportMove();
  void ReportIdle();

  const TBoardRefs FRefs;
  const TMoveCallback FMoveCallback;
  const std::function<void()> FIdleCallback;
  const std::function<void()> FReportMove{[this] { ReportMove(); }};
  const std::function<void()> FReportIdle{[this] { ReportIdle(); }};
  const TIterationCallback FIterationCallback;
  std::atomic<bool> FThinking{false};
  bool FNoMove = false;
  // Counts the cycles begun and ended.
  std::atomic<unsigned> FCycle{0};
  // Of the running search, for its iterations.
  unsigned FSerial = 0;
  int FMaxDepth = 0;
  engine::TSearcher FSearcher;
};
