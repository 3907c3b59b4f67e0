#pragma once

// The engine's searches for the GUI, one at a time on the search job's
// thread: every completed iteration reported, then the move, held back while
// the search ponders or runs without end until the GUI says so.

#include "chess/Game.h"
#include "engine/Beginner.h"
#include "engine/SearchJob.h"
#include "tools/tavrenchi-engine/GoLimits.h"
#include "tools/tavrenchi-engine/Output.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <string>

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

  // What the answer to a go needs to know of it.
  struct TGo {
    const engine::TBeginnerRung* Beginner = nullptr;  // plays in place of the search
    TGoLimits Limits;
    std::optional<Milliseconds> Budget;
    Clock::time_point Started;
    bool InCheck = false;
    // Played when the search ends before any root move has a score; empty
    // when the position has no move.
    std::string FirstLegalMove;
    bool Refused = false;  // nothing to search, and the reason told
    bool HasMove() const { return !FirstLegalMove.empty(); }
  };
  static TGo Go(const chess::TGame& game, const TGoLimits& limits);
  void Launch(const chess::TGame& game, const TGoLimits& limits, int depth,
              const engine::TBeginnerRung* rung);
  void Begin(TGo go);
  void AnswerWithoutSearch();
  void Iteration(const engine::TSearcher& searcher, int depth, int score);
  void Finished(const engine::TSearchJob::TResult& result);
  void AnswerWhenDue();
  std::string ChosenMove();
  std::string InfoLine(const engine::TSearcher& searcher, int depth, int score) const;

  TOutput& FOut;
  TGo FGo;  // set before the job starts, read by its thread

  // Shared by the job's thread and the command thread.
  std::mutex FMutex;
  bool FAnswerDue = false;  // the go's bestmove is still to be written
  bool FStopRequested = false;
  bool FPondering = false;
  Clock::time_point FTimeStarted;                      // the start of the time limits: the go, or ponderhit
  std::optional<engine::TSearchJob::TResult> FResult;  // once the search has ended
  int FCompletedDepth = 0;
  std::string FBestMove;
  Clock::time_point FIterationStarted;
  Clock::duration FLastIteration{}, FIterationBefore{};

  // Last, so that its thread ends before the members it reports to.
  engine::TSearchJob FJob{std::random_device{}()};
};

}  // namespace uci
