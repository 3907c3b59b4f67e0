#pragma once

// The engine's searches for the GUI: one at a time, each on a thread of its
// own, reporting every completed iteration and then the move.

#include "chess/Game.h"
#include "engine/Beginner.h"
#include "engine/Searcher.h"
#include "tools/tavrenchi-engine/GoLimits.h"
#include "tools/tavrenchi-engine/Output.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace uci {

class TUciSearch {
 public:
  explicit TUciSearch(TOutput& out) : FOut(out) {}
  ~TUciSearch() { Stop(); }
  TUciSearch(const TUciSearch&) = delete;
  TUciSearch& operator=(const TUciSearch&) = delete;

  // Searches the game's position to `depth` plies at most, within the limits,
  // among limits.SearchMoves when there are any (each of them legal, a
  // promotion naming its piece); a search still running is stopped first.
  void Start(const chess::TGame& game, const TGoLimits& limits, int depth);
  // The beginner rung's move, within the limits; each game's choices differ.
  void Start(const chess::TGame& game, const TGoLimits& limits, const engine::TBeginnerRung& rung);
  // A go with nothing to search: the reason as an error line at once, then
  // "bestmove 0000" when a search under these limits would give its move.
  void Refuse(const TGoLimits& limits, const std::string& reason);
  // The GUI played the move the search ponders on: it goes on as an ordinary
  // search, its time counted from now. Nothing happens when none ponders.
  void PonderHit();
  // Ends the search (an infinite or pondering one too); its bestmove is
  // written when this returns. Nothing happens when no search runs.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;

  // What the search thread needs to know of its search.
  struct TJob {
    engine::TBoardPosition Position;
    int Depth = 1;
    const engine::TBeginnerRung* Beginner = nullptr;  // plays in place of the search
    TGoLimits Limits;
    std::optional<Milliseconds> Budget;
    Clock::time_point Started;
    bool InCheck = false;
    std::vector<engine::TEngineMove> RootMoves;  // those of searchmoves; all when empty
    // Played when the search ends before any root move has a score; empty
    // when the position has no move.
    std::string FirstLegalMove;
    bool Refused = false;  // nothing to search, and the reason told
    bool HasMove() const { return !FirstLegalMove.empty(); }
  };
  static TJob Job(const chess::TGame& game, const TGoLimits& limits);
  void Launch(TJob job);
  void Run(const TJob& job);
  bool PlayBeginner(const TJob& job);
  void Iteration(const TJob& job, int depth, int score);
  void WaitForSearch(const TJob& job, std::unique_lock<std::mutex>& lock);
  std::string ChosenMove(const TJob& job, bool lineFound);
  std::string InfoLine(const TJob& job, int depth, int score) const;

  TOutput& FOut;
  const std::unique_ptr<engine::TSearcher> FSearcher = std::make_unique<engine::TSearcher>();
  std::thread FThread;
  engine::TBeginnerRandom FRandom{std::random_device{}()};

  // Shared by the search thread, its worker and the command thread.
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FStopRequested = false;
  bool FPondering = false;
  Clock::time_point FTimeStarted;  // the start of the time limits: the go, or ponderhit
  bool FSearchDone = false;
  int FCompletedDepth = 0;
  std::string FBestMove;
  Clock::time_point FIterationStarted;
  Clock::duration FLastIteration{}, FIterationBefore{};
};

}  // namespace uci
