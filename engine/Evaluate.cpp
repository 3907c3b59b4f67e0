#include "engine/EvalTables.h"
#include "engine/Searcher.h"
#include "engine/Tables.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Above this much material of the opponent (pawns and king left out) a king
// stays in shelter; at or below it, it walks to the centre.
constexpr int EndgameMaterial = 1400;

}  // namespace

// Folds material, placement and king shelter into one table per side, piece and
// square. The choices made here hold for the whole search.
void TSearcher::PrepareEvaluation() {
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
      const int piece = FEngineBoard.PieceAt(square);
      if (FEngineBoard.ColorAt(square) == 1 - color && piece != Pawn && piece != King)
        material += PieceValue[piece];
    }
    const Bitboard kings = FEngineBoard.Pieces(color, King);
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

  std::fill(std::begin(FPawnCache), std::end(FPawnCache), TPawnTerms{});
  FEngineBoard.RecountPieceSquareSums();
}

// Material and placement from the prepared table, then doubled, isolated and
// passed pawns and rooks on open files. Positive favours the side to move;
// a gap beyond MaxEvaluation counts as MaxEvaluation.
int TSearcher::Evaluate() const {
  const TPawnTerms& pawns = PawnTerms();
  int score = FEngineBoard.PieceSquareSum(White) - FEngineBoard.PieceSquareSum(Black) + pawns.Score;
  for (int color : {White, Black}) {
    const int sign = color == White ? 1 : -1;
    for (Bitboard rooks = FEngineBoard.Pieces(color, Rook); rooks; rooks &= rooks - 1) {
      const unsigned file = 1u << FileOf(std::countr_zero(rooks));
      if (!(pawns.Files[color] & file)) {
        score += sign * 10;
        if (!(pawns.Files[1 - color] & file)) score += sign * 5;
      }
    }
  }
  score = std::clamp(score, -MaxEvaluation, MaxEvaluation);
  return FEngineBoard.Side() == White ? score : -score;
}

const TSearcher::TPawnTerms& TSearcher::PawnTerms() const {
  const Bitboard white = FEngineBoard.Pieces(White, Pawn);
  const Bitboard black = FEngineBoard.Pieces(Black, Pawn);
  TPawnTerms& terms = FPawnCache[((white * 0x9E3779B97F4A7C15ull) ^ (black * 0xD6E8FEB86659FD93ull)) >> 52];
  if (terms.Pawns[White] == white && terms.Pawns[Black] == black) return terms;

  terms = TPawnTerms{{white, black}, 0, {0, 0}};
  unsigned doubled[2] = {0, 0};  // bit f: two or more pawns on file f
  for (int color : {White, Black}) {
    for (Bitboard pawns = terms.Pawns[color]; pawns; pawns &= pawns - 1) {
      const unsigned file = 1u << FileOf(std::countr_zero(pawns));
      doubled[color] |= terms.Files[color] & file;
      terms.Files[color] |= file;
    }
  }
  for (int color : {White, Black}) {
    const unsigned own = terms.Files[color];
    const unsigned enemy = terms.Files[1 - color];
    int score = 0;
    for (Bitboard pawns = terms.Pawns[color]; pawns; pawns &= pawns - 1) {
      const int square = std::countr_zero(pawns);
      const unsigned file = 1u << FileOf(square);
      const unsigned neighbours = (file << 1) | (file >> 1);
      if (doubled[color] & file) score -= 5;
      if (!(own & neighbours)) {
        score -= 20;
        if (!(enemy & file)) score -= 10;
      }
      // Enemy pawns behind it count as much as those ahead.
      if (!(enemy & (neighbours | file))) score += 2 * FPieceSquare[color][Pawn][square];
    }
    terms.Score += color == White ? score : -score;
  }
  return terms;
}

}  // namespace engine
