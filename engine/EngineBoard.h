#pragma once

#include "engine/BoardPosition.h"
#include "engine/Types.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The engine's own board: the position as integer arrays and bitboards, the
// move list shared by all plies, the undo stack, pseudo-legal move generation,
// making and taking back moves, and the attack tests. Loaded from a position in
// the board component's terms; nothing is ever written back. Every array lives inside
// the object, so that generating and making moves allocates nothing.
//
// Two tables belong to its owner and are only read here: the history counters
// that score quiet moves, and the piece-square table whose sum over each
// side's pieces the board keeps up to date for the evaluation.
class TEngineBoard {
 public:
  using THistoryTable = std::int32_t[64][64];
  using TPieceSquareTable = std::int32_t[2][6][64];

  // A board of its own: quiet moves score 0 and the piece-square sums stay 0.
  TEngineBoard();
  TEngineBoard(const THistoryTable& history, const TPieceSquareTable& pieceSquare);
  TEngineBoard(const TEngineBoard&) = delete;
  TEngineBoard& operator=(const TEngineBoard&) = delete;

  // Placement, side to move, castling rights and en-passant square, taken as they come.
  void LoadPosition(const TBoardPosition& position);

  int ColorAt(int square) const { return FColor[square]; }
  int PieceAt(int square) const { return FPiece[square]; }
  Bitboard Pieces(int color, int piece) const { return FPieceBits[color][piece]; }
  int Side() const { return FSide; }
  int Castle() const { return FCastle; }
  int HalfMoves() const { return FHalfMoves; }
  int Ply() const { return FPly; }

  // FPieceSquare summed over the side's pieces; RecountPieceSquareSums after the
  // owner has changed the table.
  int PieceSquareSum(int color) const { return FPieceSquareSum[color]; }
  void RecountPieceSquareSums();

  // Move generation: appends the moves of the side to move at the current ply.
  void GenerateMoves();
  void GenerateCaptures();  // captures, en-passant captures and promotion pushes
  // The moves that CanAnswer lets through, in the order of GenerateMoves.
  void GenerateCheckAnswers(Bitboard answers);
  std::span<TMoveEntry> PlyMoves() {
    return {FMoves + FMoveFirst[FPly], std::size_t(FMoveLast[FPly] - FMoveFirst[FPly])};
  }
  std::span<const TMoveEntry> PlyMoves() const {
    return {FMoves + FMoveFirst[FPly], std::size_t(FMoveLast[FPly] - FMoveFirst[FPly])};
  }
  // False where the move list or the stacks end: such a node cannot generate.
  bool RoomToGenerate() const {
    return FPly < MaxPly - 1 && FMoveFirst[FPly] + MaxMovesPerPosition <= MaxMoves;
  }

  // A move generated for this position; false, with nothing changed, if refused.
  bool MakeMove(TEngineMove move);
  void UnmakeMove();
  bool InCheck(int side) const;
  bool IsAttacked(int square, int side) const;
  Bitboard CheckAnswers() const;
  // False only for a move that MakeMove would refuse: neither the king's nor an
  // en-passant capture, and not reaching one of the answers to the check.
  bool CanAnswer(TEngineMove move, Bitboard answers) const {
    return (answers & SquareBit(move.To)) || FPiece[move.From] == King || (move.Flags & mfEnPassant);
  }

  // Leaves below the loaded position, counted by making every generated move;
  // nullopt when the lines are too wide for the move list at that depth.
  std::optional<std::uint64_t> Perft(int depth);

 private:
  enum class TGeneration { AllMoves, Captures, CheckAnswers };
  template <TGeneration What>
  void Generate(Bitboard reach);
  template <TGeneration What>
  void GeneratePawnMoves(int square, Bitboard reach);
  Bitboard PawnsWithCaptures() const;
  void GenerateSteps(int square, Bitboard targets);
  template <TGeneration What>
  void GenerateSlides(int square, Bitboard reach);
  void GenerateSlideCaptures(int square);
  void GenerateCastling();
  void GenerateEnPassant();
  void AddMove(int from, int to, int flags);
  // AddMove, but for answers to a check only onto the squares `reach` holds.
  template <TGeneration What>
  void AddReaching(int from, int to, int flags, Bitboard reach) {
    if (What != TGeneration::CheckAnswers || (reach & SquareBit(to))) AddMove(from, to, flags);
  }
  void AddPromotions(int from, int to, int flags);
  bool CastlingAllowedNow(int to) const;
  Bitboard Attackers(int square, int side) const;
  std::uint64_t CountLeaves(int depth);

  // Board changes that keep the bitboards and the piece-square sums in step.
  void PutPiece(int square, int color, int piece) {
    FColor[square] = color;
    FPiece[square] = piece;
    FPieceBits[color][piece] |= SquareBit(square);
    FSideBits[color] |= SquareBit(square);
    FPieceSquareSum[color] += FPieceSquare[color][piece][square];
  }
  void RemovePiece(int square) {
    const int color = FColor[square];
    const int piece = FPiece[square];
    FPieceBits[color][piece] &= ~SquareBit(square);
    FSideBits[color] &= ~SquareBit(square);
    FPieceSquareSum[color] -= FPieceSquare[color][piece][square];
    FColor[square] = Empty;
    FPiece[square] = Empty;
  }
  void MovePiece(int from, int to) {
    const int color = FColor[from];
    const int piece = FPiece[from];
    const Bitboard both = SquareBit(from) | SquareBit(to);
    FPieceBits[color][piece] ^= both;
    FSideBits[color] ^= both;
    FPieceSquareSum[color] += FPieceSquare[color][piece][to] - FPieceSquare[color][piece][from];
    FColor[to] = color;
    FPiece[to] = piece;
    FColor[from] = Empty;
    FPiece[from] = Empty;
  }

  const THistoryTable& FHistoryCounts;
  const TPieceSquareTable& FPieceSquare;

  // The bitboards mirror FColor and FPiece, so that the pieces can be visited
  // in square order without scanning empty squares.
  std::int32_t FColor[64];
  std::int32_t FPiece[64];
  Bitboard FPieceBits[2][6] = {};
  Bitboard FSideBits[2] = {};
  std::int32_t FPieceSquareSum[2] = {};
  std::int32_t FSide = White;
  std::int32_t FXSide = Black;
  std::int32_t FCastle = 0;
  std::int32_t FEpSquare = NoSquare;
  std::int32_t FHalfMoves = 0;
  std::int32_t FPly = 0;

  TMoveEntry FMoves[MaxMoves];
  std::int32_t FMoveFirst[MaxPly] = {};
  std::int32_t FMoveLast[MaxPly] = {};
  TMoveEntry* FMoveEnd = FMoves;  // where generation adds the next move
  TUndoEntry FUndo[MaxPly];
  bool FPerftOverflow = false;
};

}  // namespace engine
