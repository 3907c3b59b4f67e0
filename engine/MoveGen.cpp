#include "engine/EngineBoard.h"
#include "engine/Tables.h"

#include <bit>

namespace engine {

namespace {

constexpr int CaptureScore = 1000000;

}  // namespace

// Pseudo-legal moves: MakeMove refuses those that leave the own king attacked.
void TEngineBoard::GenerateMoves() { Generate<TGeneration::AllMoves>(~Bitboard{0}); }

void TEngineBoard::GenerateCaptures() { Generate<TGeneration::Captures>(~Bitboard{0}); }

void TEngineBoard::GenerateCheckAnswers(Bitboard answers) { Generate<TGeneration::CheckAnswers>(answers); }

// All generations visit the pieces in square order, so that each list is the
// whole list with moves left out. Captures leave out quiet moves, double steps
// and castling, but keep promotion pushes; answers to a check leave out the
// moves of other pieces than kings that do not reach `reach`, en passant aside.
template <TEngineBoard::TGeneration What>
void TEngineBoard::Generate(Bitboard reach) {
  constexpr bool capturesOnly = What == TGeneration::Captures;
  FMoveEnd = FMoves + FMoveFirst[FPly];
  const Bitboard targets = capturesOnly ? FSideBits[FXSide] : ~FSideBits[FSide];
  const Bitboard idlePawns = capturesOnly ? FPieceBits[FSide][Pawn] & ~PawnsWithCaptures() : 0;
  for (Bitboard own = FSideBits[FSide] & ~idlePawns; own; own &= own - 1) {
    const int square = std::countr_zero(own);
    switch (FPiece[square]) {
      case Pawn:
        GeneratePawnMoves<What>(square, reach);
        break;
      case Knight:
        GenerateSteps(square, KnightTargets[square] & targets & reach);
        break;
      case King:
        GenerateSteps(square, KingTargets[square] & targets);
        break;
      default:
        if constexpr (capturesOnly)
          GenerateSlideCaptures(square);
        else if (What == TGeneration::AllMoves || ((BishopRays[square] | RookRays[square]) & reach))
          GenerateSlides<What>(square, reach);
    }
  }
  if constexpr (!capturesOnly) GenerateCastling();
  GenerateEnPassant();
  FMoveLast[FPly] = std::int32_t(FMoveEnd - FMoves);
  FMoveFirst[FPly + 1] = FMoveLast[FPly];
}

// The pawns of the side to move with a capture or a promotion push: the others
// add nothing to the captures. En passant is left to its own generator.
Bitboard TEngineBoard::PawnsWithCaptures() const {
  constexpr Bitboard FileA = 0x0101010101010101ull;
  constexpr Bitboard FileH = FileA << 7;
  const Bitboard enemy = FSideBits[FXSide];
  const Bitboard empty = ~(FSideBits[White] | FSideBits[Black]);
  const Bitboard pawns = FPieceBits[FSide][Pawn];
  if (FSide == White)
    return pawns & (((enemy & ~FileH) << 9) | ((enemy & ~FileA) << 7) | ((empty << 8) & 0xFF00));
  return pawns & (((enemy & ~FileH) >> 7) | ((enemy & ~FileA) >> 9) | ((empty >> 8) & (0xFFull << 48)));
}

// A pawn on its last rank has nowhere to go and is left alone; one on its first
// rank steps one square at a time, as the board's rules allow.
template <TEngineBoard::TGeneration What>
void TEngineBoard::GeneratePawnMoves(int square, Bitboard reach) {
  constexpr bool capturesOnly = What == TGeneration::Captures;
  const auto add = [&](int to, int flags) { AddReaching<What>(square, to, flags, reach); };
  const int file = FileOf(square);
  if (FSide == White) {
    if (square < 8) return;
    if (file != 0 && FColor[square - 9] == Black) add(square - 9, mfPawn | mfCapture);
    if (file != 7 && FColor[square - 7] == Black) add(square - 7, mfPawn | mfCapture);
    if (FColor[square - 8] == Empty) {
      if (!capturesOnly || square < 16) add(square - 8, mfPawn);
      if (!capturesOnly && RowOf(square) == 6 && FColor[square - 16] == Empty)
        add(square - 16, mfPawn | mfDoubleStep);
    }
  } else {
    if (square >= 56) return;
    if (file != 0 && FColor[square + 7] == White) add(square + 7, mfPawn | mfCapture);
    if (file != 7 && FColor[square + 9] == White) add(square + 9, mfPawn | mfCapture);
    if (FColor[square + 8] == Empty) {
      if (!capturesOnly || square >= 48) add(square + 8, mfPawn);
      if (!capturesOnly && RowOf(square) == 1 && FColor[square + 16] == Empty)
        add(square + 16, mfPawn | mfDoubleStep);
    }
  }
}

// Knights and kings: their direction tables run in ascending square order,
// so the targets can be taken bit by bit.
void TEngineBoard::GenerateSteps(int square, Bitboard targets) {
  for (; targets; targets &= targets - 1) {
    const int target = std::countr_zero(targets);
    AddMove(square, target, FColor[target] == Empty ? 0 : mfCapture);
  }
}

template <TEngineBoard::TGeneration What>
void TEngineBoard::GenerateSlides(int square, Bitboard reach) {
  const auto add = [&](int to, int flags) { AddReaching<What>(square, to, flags, reach); };
  const int piece = FPiece[square];
  for (int d = 0; d < DirectionCount[piece]; ++d) {
    const int offset = Directions[piece][d];
    int next;
    for (int cell = FrameIndex[square] + offset; (next = BoardFrame[cell]) != NoSquare; cell += offset) {
      if (FColor[next] != Empty) {
        if (FColor[next] == FXSide) add(next, mfCapture);
        break;
      }
      add(next, 0);
    }
  }
}

// Only the first piece on each line matters.
void TEngineBoard::GenerateSlideCaptures(int square) {
  const int piece = FPiece[square];
  const Bitboard occupied = FSideBits[White] | FSideBits[Black];
  for (int d = 0; d < DirectionCount[piece]; ++d) {
    const int line = PieceLines[piece][d];
    const Bitboard blockers = LineRays[line][square] & occupied;
    if (!blockers) continue;
    const int nearest = LineRunsBack(line) ? 63 - std::countl_zero(blockers) : std::countr_zero(blockers);
    if (FColor[nearest] == FXSide) AddMove(square, nearest, mfCapture);
  }
}

// Only with the king and the rook on their squares: rights taken from the board
// as they come must not move pieces that are not there.
void TEngineBoard::GenerateCastling() {
  const auto hasPiece = [this](int square, int piece) {
    return FColor[square] == FSide && FPiece[square] == piece;
  };
  for (const TCastling& castling : Castlings) {
    if (castling.Color == FSide && (FCastle & castling.Right) && hasPiece(castling.KingFrom, King) &&
        hasPiece(castling.RookFrom, Rook))
      AddMove(castling.KingFrom, castling.KingTo, mfCastle);
  }
}

// Only onto an empty target on the right rank with the enemy pawn behind it, so
// that an en-passant square taken from the board as it comes stays harmless.
void TEngineBoard::GenerateEnPassant() {
  const int target = FEpSquare;
  if (target == NoSquare) return;
  const int file = FileOf(target);
  const auto isPawn = [this](int square, int color) {
    return FColor[square] == color && FPiece[square] == Pawn;
  };
  if (FColor[target] != Empty) return;
  if (FSide == White) {
    if (RowOf(target) != 2 || !isPawn(target + 8, Black)) return;
    if (file != 0 && isPawn(target + 7, White)) AddMove(target + 7, target, mfPawn | mfCapture | mfEnPassant);
    if (file != 7 && isPawn(target + 9, White)) AddMove(target + 9, target, mfPawn | mfCapture | mfEnPassant);
  } else {
    if (RowOf(target) != 5 || !isPawn(target - 8, White)) return;
    if (file != 0 && isPawn(target - 9, Black)) AddMove(target - 9, target, mfPawn | mfCapture | mfEnPassant);
    if (file != 7 && isPawn(target - 7, Black)) AddMove(target - 7, target, mfPawn | mfCapture | mfEnPassant);
  }
}

// Captures by the most valuable victim, then the cheapest attacker (an
// en-passant target is empty and scores 60); quiet moves by their history.
void TEngineBoard::AddMove(int from, int to, int flags) {
  if ((flags & mfPawn) && (FSide == White ? to < 8 : to >= 56)) {
    AddPromotions(from, to, flags);
    return;
  }
  TMoveEntry& entry = *FMoveEnd++;
  entry.Move = {std::uint8_t(from), std::uint8_t(to), 0, std::uint8_t(flags)};
  entry.Score =
      (flags & mfCapture) ? CaptureScore + 10 * FPiece[to] - FPiece[from] : FHistoryCounts[from][to];
}

void TEngineBoard::AddPromotions(int from, int to, int flags) {
  for (int piece = Knight; piece <= Queen; ++piece) {
    TMoveEntry& entry = *FMoveEnd++;
    entry.Move = {std::uint8_t(from), std::uint8_t(to), std::uint8_t(piece),
                  std::uint8_t(flags | mfPromotion)};
    entry.Score = CaptureScore + 10 * piece;
  }
}

}  // namespace engine
