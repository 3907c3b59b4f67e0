#pragma once

#include "engine/BoardRefs.h"
#include "engine/EngineBoard.h"
#include "engine/Types.h"
#include "platform/Thread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

// The computer player: a thread that, whenever the computer has the move on its
// board, searches the position and hands the move back through the callbacks.
// It searches on an engine board of its own, loaded from the board's fields at
// the start of every search; every array it needs lives inside the object, so
// that searching allocates nothing.
class TChessThread : public TThread {
 public:
  using TMoveCallback = std::function<bool(std::uint8_t from, std::uint8_t to)>;

  // Created parked; the board resumes it. The callbacks run on the main thread.
  TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback, std::function<void()> idleCallback);
  ~TChessThread() override;

  std::atomic<bool> FCancel{false};    // set by the main thread; polled at every node
  std::atomic<bool> FThinking{false};  // true while a search runs
  bool FNoMove = false;                // the last search found no move to play
  // Searching thread: the search cancels itself once it has visited this many nodes.
  std::uint64_t FNodeLimit = UINT64_MAX;

  // Called on the searching thread after every completed iteration of Think.
  std::function<void(int depth, int score)> OnIteration;

  // Searches the board's position to its SearchDepth and leaves the move in
  // BestMove(). False when there is no move to play.
  bool Think();
  engine::TEngineMove BestMove() const { return FPV[0][0]; }
  std::span<const engine::TEngineMove> PrincipalVariation() const {
    return {FPV[0], std::size_t(FPVLength[0])};
  }
  std::uint64_t Nodes() const { return FNodes; }

  // The engine board, loaded from the board's fields.
  void LoadPosition() { FEngineBoard.LoadPosition(FRefs); }
  TEngineBoard& Board() { return FEngineBoard; }
  const TEngineBoard& Board() const { return FEngineBoard; }

  void PrepareEvaluation();
  int Evaluate() const;

  int Search(int alpha, int beta, int depth);
  int Quiesce(int alpha, int beta);
  void MarkPVMove();
  void PickNextMove(std::span<engine::TMoveEntry> moves, std::size_t index);

 protected:
  void Execute() override;

 private:
  void ReportMove();
  void ReportIdle();
  void UpdatePV(engine::TEngineMove move);
  void CountNode() {
    if (++FNodes >= FNodeLimit) FCancel.store(true, std::memory_order_relaxed);
  }

  // The pawn terms of the evaluation depend on the pawns alone (and on the
  // table prepared for the search), so they are kept by pawn placement.
  struct TPawnTerms {
    engine::Bitboard Pawns[2] = {0, 0};
    std::int32_t Score = 0;          // White's pawn terms minus Black's
    std::uint8_t Files[2] = {0, 0};  // bit f: the side has a pawn on file f
  };
  static constexpr int PawnCacheSize = 4096;
  const TPawnTerms& PawnTerms() const;

  const TBoardRefs FRefs;
  const TMoveCallback FMoveCallback;
  const std::function<void()> FIdleCallback;
  const std::function<void()> FReportMove{[this] { ReportMove(); }};
  const std::function<void()> FReportIdle{[this] { ReportIdle(); }};

  // Search and evaluation; the engine board reads the two tables.
  TEngineBoard::THistoryTable FHistoryCounts = {};
  TEngineBoard::TPieceSquareTable FPieceSquare = {};
  TEngineBoard FEngineBoard{FHistoryCounts, FPieceSquare};
  engine::TEngineMove FPV[engine::MaxPly][engine::MaxPly] = {};
  std::int32_t FPVLength[engine::MaxPly] = {};
  bool FFollowPV = false;
  mutable TPawnTerms FPawnCache[PawnCacheSize];
  std::uint64_t FNodes = 0;
};
