#pragma once

#include "engine/BoardPosition.h"
#include "engine/EngineBoard.h"
#include "engine/Types.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace engine {

// The engine's search and evaluation: iterative deepening over a fail-hard
// alpha-beta search with a quiescence search below it, on an engine board of
// its own. It owns everything it needs (the board, the principal variation, the
// history counters and the pawn cache), so that searching allocates nothing.
// Driven by calls on one thread; only Cancel and ClearCancel may come from
// another thread while Think runs. Large: keep it on the heap.
class TSearcher {
 public:
  using Clock = std::chrono::steady_clock;
  // Called on the searching thread after every completed iteration of Think.
  using TIterationCallback = std::function<void(int depth, int score)>;

  TSearcher() = default;
  TSearcher(const TSearcher&) = delete;
  TSearcher& operator=(const TSearcher&) = delete;

  // Searches the position to `depth` plies (1 at least) and leaves the move in
  // BestMove(). True when the line holds a move: after a completed search the
  // move to play; after a cancelled one, the best root move of the last
  // iteration whose score is complete. False when there is no legal move, or a
  // cancelled search had scored none. A cancelled search stops within a node.
  bool Think(const TBoardPosition& position, int depth);
  TEngineMove BestMove() const { return FPV[0][0]; }
  std::span<const TEngineMove> PrincipalVariation() const { return {FPV[0], std::size_t(FPVLength[0])}; }
  std::uint64_t Nodes() const { return FNodes; }

  // The stop request. It stays until cleared: a search started while it is
  // set ends at once. Safe from any thread.
  void Cancel() { FCancel.store(true, std::memory_order_relaxed); }
  void ClearCancel() { FCancel.store(false, std::memory_order_relaxed); }
  bool Cancelled() const { return FCancel.load(std::memory_order_relaxed); }
  // The search cancels itself once it has visited this many nodes; the limit
  // holds for every later search until it is changed.
  void SetNodeLimit(std::uint64_t nodes) { FNodeLimit = nodes; }
  // Think stops once this time has passed, looked at every few thousand
  // nodes, and leaves its move as a cancelled search does; yet the search
  // is not Cancelled: its move is meant to be played. The deadline holds for
  // every later search until it is changed; none at the start.
  void SetDeadline(std::optional<Clock::time_point> deadline) { FDeadline = deadline; }
  // The last search stopped at its deadline.
  bool TimeUp() const { return FTimeUp; }
  std::uint64_t NodeLimit() const { return FNodeLimit; }
  void SetIterationCallback(TIterationCallback callback) { FOnIteration = std::move(callback); }
  // The root moves Think may play and BeginnerMove may choose, told by their
  // squares and promotion piece: every legal move while the list is empty,
  // as at the start. The list holds for every later search until it is
  // changed; entries past MaxMovesPerPosition are left out.
  void SetRootMoves(std::span<const TEngineMove> moves);
  bool IsRootMove(TEngineMove move) const;

  // The steps of Think, each usable alone: load a position, prepare the
  // evaluation for it, then search or evaluate what stands on the board.
  void LoadPosition(const TBoardPosition& position) { FEngineBoard.LoadPosition(position); }
  TEngineBoard& Board() { return FEngineBoard; }
  const TEngineBoard& Board() const { return FEngineBoard; }
  void PrepareEvaluation();
  // From the side to move's view, within MaxEvaluation.
  int Evaluate() const;
  int Search(int alpha, int beta, int depth);
  int Quiesce(int alpha, int beta);

 private:
  int QuiesceInCheck(int alpha, int beta);
  void MarkPVMove();
  void UpdatePV(TEngineMove move);
  bool Stopped() const { return FTimeUp || FCancel.load(std::memory_order_relaxed); }
  void CountNode() {
    if (++FNodes >= FNodeLimit) Cancel();
    if (FDeadline && FNodes % kNodesBetweenClockReads == 0 && Clock::now() >= *FDeadline) FTimeUp = true;
  }
  static constexpr std::uint64_t kNodesBetweenClockReads = 2048;

  // The pawn terms of the evaluation depend on the pawns alone (and on the
  // table prepared for the search), so they are kept by pawn placement.
  struct TPawnTerms {
    Bitboard Pawns[2] = {0, 0};
    std::int32_t Score = 0;          // White's pawn terms minus Black's
    std::uint8_t Files[2] = {0, 0};  // bit f: the side has a pawn on file f
  };
  static constexpr int PawnCacheSize = 4096;
  const TPawnTerms& PawnTerms() const;

  std::atomic<bool> FCancel{false};
  std::uint64_t FNodeLimit = UINT64_MAX;
  std::optional<Clock::time_point> FDeadline;
  bool FTimeUp = false;
  TIterationCallback FOnIteration;
  std::array<TEngineMove, MaxMovesPerPosition> FRootMoves = {};
  std::size_t FRootMoveCount = 0;

  // The engine board reads the two tables.
  TEngineBoard::THistoryTable FHistoryCounts = {};
  TEngineBoard::TPieceSquareTable FPieceSquare = {};
  TEngineBoard FEngineBoard{FHistoryCounts, FPieceSquare};
  TEngineMove FPV[MaxPly][MaxPly] = {};
  std::int32_t FPVLength[MaxPly] = {};
  bool FFollowPV = false;
  mutable TPawnTerms FPawnCache[PawnCacheSize];
  std::uint64_t FNodes = 0;
};

}  // namespace engine
