#include "engine/EngineBoard.h"
#include "engine/Tables.h"

#include <bit>
#include <utility>

namespace engine {

// The king may not castle out of, through or into check; the squares between
// king and rook must be empty, b1 and b8 among them, but may be attacked.
bool TEngineBoard::CastlingAllowedNow(int to) const {
  const TCastling* castling = CastlingTo(to);
  if (!castling || ((FSideBits[White] | FSideBits[Black]) & castling->MustBeEmpty()) || InCheck(FSide))
    return false;
  for (Bitboard passed = castling->MustBeSafe(); passed; passed &= passed - 1)
    if (IsAttacked(std::countr_zero(passed), FXSide)) return false;
  return true;
}

// The generator puts every piece the move needs where it belongs: the mover,
// the rook of a castling, the pawn taken en passant.
bool TEngineBoard::MakeMove(TEngineMove move) {
  const int from = move.From;
  const int to = move.To;
  if ((move.Flags & mfCastle) && !CastlingAllowedNow(to)) return false;

  const int captured = FPiece[to];
  FUndo[FPly] = {move, captured, FCastle, FEpSquare, FHalfMoves};
  ++FPly;
  FCastle &= CastleMask[from] & CastleMask[to];
  FEpSquare = (move.Flags & mfDoubleStep) ? (FSide == White ? to + 8 : to - 8) : NoSquare;
  FHalfMoves = (move.Flags & (mfCapture | mfPawn)) ? 0 : FHalfMoves + 1;

  if (captured != Empty) RemovePiece(to);
  if (move.Flags & mfPromotion) {
    RemovePiece(from);
    PutPiece(to, FSide, move.Promotion);
  } else {
    MovePiece(from, to);
  }
  if (move.Flags & mfEnPassant) RemovePiece(FSide == White ? to + 8 : to - 8);
  if (move.Flags & mfCastle) {
    const TCastling& castling = *CastlingTo(to);
    MovePiece(castling.RookFrom, castling.RookTo);
  }
  std::swap(FSide, FXSide);

  if (InCheck(FXSide)) {
    UnmakeMove();
    return false;
  }
  return true;
}

void TEngineBoard::UnmakeMove() {
  std::swap(FSide, FXSide);
  --FPly;
  const TUndoEntry& undo = FUndo[FPly];
  FCastle = undo.Castle;
  FEpSquare = undo.EpSquare;
  FHalfMoves = undo.HalfMoves;

  const TEngineMove move = undo.Move;
  if (move.Flags & mfPromotion) {
    RemovePiece(move.To);
    PutPiece(move.From, FSide, Pawn);
  } else {
    MovePiece(move.To, move.From);
  }
  if (undo.Captured != Empty) PutPiece(move.To, FXSide, undo.Captured);
  if (move.Flags & mfCastle) {
    const TCastling& castling = *CastlingTo(move.To);
    MovePiece(castling.RookTo, castling.RookFrom);
  }
  if (move.Flags & mfEnPassant) PutPiece(FSide == White ? move.To + 8 : move.To - 8, FXSide, Pawn);
}

// The first king of the side, in square order, as with several kings on the board.
bool TEngineBoard::InCheck(int side) const {
  const Bitboard kings = FPieceBits[side][King];
  return kings && IsAttacked(std::countr_zero(kings), 1 - side);
}

// The squares a move other than the king's must reach to answer the check on
// the side to move: the checker and the squares between it and the king; none
// against a double check.
Bitboard TEngineBoard::CheckAnswers() const {
  const int king = std::countr_zero(FPieceBits[FSide][King]);
  const Bitboard checkers = Attackers(king, FXSide);
  if (checkers & (checkers - 1)) return 0;
  return checkers | Between[king][std::countr_zero(checkers)];
}

// Looks outward from the square for each kind of attacker; the answer is the
// same as stepping every piece of the side along its directions.
bool TEngineBoard::IsAttacked(int square, int side) const {
  const Bitboard* pieces = FPieceBits[side];
  if ((PawnAttackers[side][square] & pieces[Pawn]) || (KnightTargets[square] & pieces[Knight]) ||
      (KingTargets[square] & pieces[King]))
    return true;
  const Bitboard occupied = FSideBits[White] | FSideBits[Black];
  for (Bitboard sliders = BishopRays[square] & (pieces[Bishop] | pieces[Queen]); sliders;
       sliders &= sliders - 1)
    if (!(Between[square][std::countr_zero(sliders)] & occupied)) return true;
  for (Bitboard sliders = RookRays[square] & (pieces[Rook] | pieces[Queen]); sliders; sliders &= sliders - 1)
    if (!(Between[square][std::countr_zero(sliders)] & occupied)) return true;
  return false;
}

Bitboard TEngineBoard::Attackers(int square, int side) const {
  const Bitboard* pieces = FPieceBits[side];
  Bitboard attackers = (PawnAttackers[side][square] & pieces[Pawn]) |
                       (KnightTargets[square] & pieces[Knight]) | (KingTargets[square] & pieces[King]);
  const Bitboard occupied = FSideBits[White] | FSideBits[Black];
  const Bitboard sliders = (BishopRays[square] & (pieces[Bishop] | pieces[Queen])) |
                           (RookRays[square] & (pieces[Rook] | pieces[Queen]));
  for (Bitboard candidates = sliders; candidates; candidates &= candidates - 1)
    if (!(Between[square][std::countr_zero(candidates)] & occupied)) attackers |= candidates & -candidates;
  return attackers;
}

}  // namespace engine
