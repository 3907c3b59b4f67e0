#include "engine/ChessThread.h"
#include "engine/EvalTables.h"
#include "engine/Tables.h"

#include <bit>

using namespace engine;

namespace {

// Above this much material of the opponent (pawns and king left out) a king
// stays in shelter; at or below it, it walks to the centre.
constexpr int EndgameMaterial = 1400;

}  // namespace

// Folds material, placement and king shelter into one table per side, piece and
// square. The choices made here hold for the whole search.
void TChessThread::PrepareEvaluation() {
  for (int color : {White, Black}) {
    for (int square = 0; square < 64; ++square) {
      const int own = color == White ? square : Mirror[square];
      FPieceSquare[color][Pawn][square] = PawnTable[own] + PieceValue[Pawn];
      FPieceSquare[color][Knight][square] = MinorTable[own] + PieceValue[Knight];
      FPieceSquare[color][Bishop][square] = MinorTable[own] + PieceValue[Bishop];
      FPieceSquare[color][Rook][square] = PieceValue[Rook];
      FPieceSquare[color][Queen][square] = PieceValue[Queen];
      FPieceSquare[color][King][square] = 0;
    }

    int material = 0;
    for (int square = 0; square < 64; ++square) {
      const int piece = FPiece[square];
      if (FColor[square] == 1 - color && piece != Pawn && piece != King) material += PieceValue[piece];
    }
    const Bitboard kings = FPieceBits[color][King];
    const int kingFile = kings ? FileOf(std::countr_zero(kings)) : -1;

    for (int square = 0; square < 64; ++square) {
      const int own = color == White ? square : Mirror[square];
      if (material > EndgameMaterial) {
        FPieceSquare[color][King][square] = KingMiddleTable[own];
        if (kingFile >= 5)
          FPieceSquare[color][Pawn][square] += KingSideShelter[own];
        else if (kingFile >= 0 && kingFile <= 2)
          FPieceSquare[color][Pawn][square] += QueenSideShelter[own];
      } else {
        FPieceSquare[color][King][square] = KingEndTable[own];
      }
    }
  }
}

// Material and placement from the prepared table, then doubled, isolated and
// passed pawns and rooks on open files. Positive favours the side to move.
int TChessThread::Evaluate() const {
  int score[2] = {0, 0};
  // Slot f + 1 counts the pawns on file f; slots 0 and 9 are the missing
  // neighbours of the a- and h-file.
  int pawnFiles[2][10] = {};

  for (int color : {White, Black}) {
    for (int piece = Pawn; piece <= King; ++piece)
      for (Bitboard bits = FPieceBits[color][piece]; bits; bits &= bits - 1)
        score[color] += FPieceSquare[color][piece][std::countr_zero(bits)];
    for (Bitboard bits = FPieceBits[color][Pawn]; bits; bits &= bits - 1)
      ++pawnFiles[color][FileOf(std::countr_zero(bits)) + 1];
  }

  for (int color : {White, Black}) {
    const int* own = pawnFiles[color];
    const int* enemy = pawnFiles[1 - color];
    for (Bitboard bits = FPieceBits[color][Pawn]; bits; bits &= bits - 1) {
      const int square = std::countr_zero(bits);
      const int slot = FileOf(square) + 1;
      if (own[slot] > 1) score[color] -= 5;
      if (!own[slot - 1] && !own[slot + 1]) {
        score[color] -= 20;
        if (!enemy[slot]) score[color] -= 10;
      }
      if (!enemy[slot - 1] && !enemy[slot] && !enemy[slot + 1])
        score[color] += 2 * FPieceSquare[color][Pawn][square];
    }
    for (Bitboard bits = FPieceBits[color][Rook]; bits; bits &= bits - 1) {
      const int slot = FileOf(std::countr_zero(bits)) + 1;
      if (!own[slot]) {
        score[color] += 10;
        if (!enemy[slot]) score[color] += 5;
      }
    }
  }
  return score[FSide] - score[FXSide];
}
