#pragma once

#include "engine/BoardRefs.h"
#include "engine/Types.h"
#include "platform/Thread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// The computer player: a thread that, whenever the computer has the move on its
// board, searches the position and hands the move back through the callbacks.
// It works on an engine board of its own, loaded from the board's fields at the
// start of every search; every array it needs lives inside the object, so that
// searching allocates nothing.
class TChessThread : public TThread {
 public:
  using TMoveCallback = std::function<bool(std::uint8_t from, std::uint8_t to)>;

  // Created parked; the board resumes it. The callbacks run on the main thread.
  TChessThread(const TBoardRefs& refs, TMoveCallback moveCallback, std::function<void()> idleCallback);
  ~TChessThread() override;

  std::atomic<bool> FCancel{false};    // set by the main thread; polled at every node
  std::atomic<bool> FThinking{false};  // true while a search runs
  bool FNoMove = false;                // the last search found no move to play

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

  // Engine board.
  void LoadPosition();
  int ColorAt(int square) const { return FColor[square]; }
  int PieceAt(int square) const { return FPiece[square]; }
  int Side() const { return FSide; }
  int Castle() const { return FCastle; }
  int EpSquare() const { return FEpSquare; }
  int Ply() const { return FPly; }

  // Move generation: appends the moves of the side to move at the current ply.
  void GenerateMoves();
  void GenerateCaptures();
  void AddMove(int from, int to, int flags);
  void AddPromotions(int from, int to, int flags);
  std::span<const engine::TMoveEntry> PlyMoves() const {
    return {FMoves + FMoveFirst[FPly], std::size_t(FMoveLast[FPly] - FMoveFirst[FPly])};
  }

  // A move generated for this position; false, with nothing changed, if refused.
  bool MakeMove(engine::TEngineMove move);
  void UnmakeMove();
  bool InCheck(int side) const;
  bool IsAttacked(int square, int side) const;
  engine::Bitboard Attackers(int square, int side) const;
  engine::Bitboard CheckAnswers() const;
  // False only for a move that MakeMove would refuse: neither the king's nor an
  // en-passant capture, and not reaching one of the answers to the check.
  bool CanAnswer(engine::TEngineMove move, engine::Bitboard answers) const {
    return (answers & engine::SquareBit(move.To)) || FPiece[move.From] == engine::King ||
           (move.Flags & engine::mfEnPassant);
  }

  void PrepareEvaluation();
  int Evaluate() const;

  int Search(int alpha, int beta, int depth);
  int Quiesce(int alpha, int beta);
  void MarkPVMove();
  void PickNextMove(int index);

  // Leaves below the loaded position, counted by making every generated move;
  // nullopt when the lines are too wide for the move list at that depth.
  std::optional<std::uint64_t> Perft(int depth);

 protected:
  void Execute() override;

 private:
  void ReportMove();
  void ReportIdle();

  void GeneratePawnMoves(int square, bool capturesOnly);
  void GenerateSteps(int square, engine::Bitboard targets);
  void GenerateSlides(int square);
  void GenerateSlideCaptures(int square);
  void GenerateCastling();
  void GenerateEnPassant();
  bool CastlingAllowedNow(int to) const;
  bool RoomToGenerate() const;
  void UpdatePV(engine::TEngineMove move);
  std::uint64_t CountLeaves(int depth);

  // The pawn terms of the evaluation depend on the pawns alone (and on the
  // table prepared for the search), so they are kept by pawn placement.
  struct TPawnTerms {
    engine::Bitboard Pawns[2] = {0, 0};
    std::int32_t Score = 0;          // White's pawn terms minus Black's
    std::uint8_t Files[2] = {0, 0};  // bit f: the side has a pawn on file f
  };
  static constexpr int PawnCacheSize = 4096;
  const TPawnTerms& PawnTerms() const;

  // Board changes that keep the bitboards and the piece-square sums in step.
  void PutPiece(int square, int color, int piece) {
    FColor[square] = color;
    FPiece[square] = piece;
    FPieceBits[color][piece] |= engine::SquareBit(square);
    FSideBits[color] |= engine::SquareBit(square);
    FPieceSquareSum[color] += FPieceSquare[color][piece][square];
  }
  void RemovePiece(int square) {
    const int color = FColor[square];
    const int piece = FPiece[square];
    FPieceBits[color][piece] &= ~engine::SquareBit(square);
    FSideBits[color] &= ~engine::SquareBit(square);
    FPieceSquareSum[color] -= FPieceSquare[color][piece][square];
    FColor[square] = engine::Empty;
    FPiece[square] = engine::Empty;
  }
  void MovePiece(int from, int to) {
    const int color = FColor[from];
    const int piece = FPiece[from];
    const engine::Bitboard both = engine::SquareBit(from) | engine::SquareBit(to);
    FPieceBits[color][piece] ^= both;
    FSideBits[color] ^= both;
    FPieceSquareSum[color] += FPieceSquare[color][piece][to] - FPieceSquare[color][piece][from];
    FColor[to] = color;
    FPiece[to] = piece;
    FColor[from] = engine::Empty;
    FPiece[from] = engine::Empty;
  }

  const TBoardRefs FRefs;
  const TMoveCallback FMoveCallback;
  const std::function<void()> FIdleCallback;
  const std::function<void()> FReportMove{[this] { ReportMove(); }};
  const std::function<void()> FReportIdle{[this] { ReportIdle(); }};

  // Engine board. The bitboards mirror FColor and FPiece, so that the pieces
  // can be visited in square order without scanning empty squares.
  std::int32_t FColor[64];
  std::int32_t FPiece[64];
  engine::Bitboard FPieceBits[2][6];
  engine::Bitboard FSideBits[2];
  std::int32_t FSide = engine::White;
  std::int32_t FXSide = engine::Black;
  std::int32_t FCastle = 0;
  std::int32_t FEpSquare = engine::NoSquare;
  std::int32_t FHalfMoves = 0;
  std::int32_t FPly = 0;

  engine::TMoveEntry FMoves[engine::MaxMoves];
  std::int32_t FMoveFirst[engine::MaxPly] = {};
  std::int32_t FMoveLast[engine::MaxPly] = {};
  engine::TUndoEntry FUndo[engine::MaxPly];

  // Search.
  engine::TEngineMove FPV[engine::MaxPly][engine::MaxPly] = {};
  std::int32_t FPVLength[engine::MaxPly] = {};
  bool FFollowPV = false;
  std::int32_t FHistoryCounts[64][64] = {};
  std::int32_t FPieceSquare[2][6][64] = {};
  // FPieceSquare summed over each side's pieces, kept up to date by every change
  // of the board.
  std::int32_t FPieceSquareSum[2] = {};
  mutable TPawnTerms FPawnCache[PawnCacheSize];
  std::uint64_t FNodes = 0;
  bool FPerftOverflow = false;
};
