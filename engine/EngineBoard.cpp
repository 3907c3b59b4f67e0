#include "engine/EngineBoard.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

namespace {

const TEngineBoard::THistoryTable NoHistory = {};
const TEngineBoard::TPieceSquareTable NoPieceSquare = {};

struct TSquareContent {
  int Color = Empty;
  int Piece = Empty;
};

// Board letters to colour and piece code; anything else reads as an empty square.
constexpr std::array<TSquareContent, 256> LetterContent = [] {
  std::array<TSquareContent, 256> content{};
  for (int piece = Pawn; piece <= King; ++piece) {
    content[static_cast<unsigned char>(PieceLetters[piece])] = {Black, piece};
    content[static_cast<unsigned char>(PieceLetters[piece] - 'a' + 'A')] = {White, piece};
  }
  return content;
}();

}  // namespace

TEngineBoard::TEngineBoard() : TEngineBoard(NoHistory, NoPieceSquare) {}

TEngineBoard::TEngineBoard(const THistoryTable& history, const TPieceSquareTable& pieceSquare)
    : FHistoryCounts(history), FPieceSquare(pieceSquare) {
  std::fill(std::begin(FColor), std::end(FColor), Empty);
  std::fill(std::begin(FPiece), std::end(FPiece), Empty);
}

// Rights and the en-passant square are taken as they come; the generator checks
// the pieces they need before it uses them.
void TEngineBoard::LoadPosition(const TBoardPosition& position) {
  for (int square = 0; square < 64; ++square) {
    if (FPiece[square] != Empty) RemovePiece(square);
    const TSquareContent content = LetterContent[static_cast<unsigned char>(position.Board[square + 1])];
    if (content.Piece != Empty) PutPiece(square, content.Color, content.Piece);
  }
  FSide = position.WhiteToMove ? White : Black;
  FXSide = 1 - FSide;
  FCastle = position.CastlingAllowed & crAll;
  FEpSquare = position.EnPassant >= 1 && position.EnPassant <= 64 ? position.EnPassant - 1 : NoSquare;
  FHalfMoves = 0;
  FPly = 0;
  FMoveFirst[0] = 0;
}

void TEngineBoard::RecountPieceSquareSums() {
  for (int color : {White, Black}) {
    FPieceSquareSum[color] = 0;
    for (int piece = Pawn; piece <= King; ++piece)
      for (Bitboard bits = FPieceBits[color][piece]; bits; bits &= bits - 1)
        FPieceSquareSum[color] += FPieceSquare[color][piece][std::countr_zero(bits)];
  }
}

std::optional<std::uint64_t> TEngineBoard::Perft(int depth) {
  FPerftOverflow = false;
  const std::uint64_t leaves = CountLeaves(depth);
  if (FPerftOverflow) return std::nullopt;
  return leaves;
}

// Every leaf is reached by making the move, as the search does.
std::uint64_t TEngineBoard::CountLeaves(int depth) {
  if (depth == 0) return 1;
  if (!RoomToGenerate()) {
    FPerftOverflow = true;
    return 0;
  }
  GenerateMoves();
  std::uint64_t leaves = 0;
  for (const TMoveEntry& entry : PlyMoves()) {
    if (!MakeMove(entry.Move)) continue;
    leaves += CountLeaves(depth - 1);
    UnmakeMove();
  }
  return leaves;
}

}  // namespace engine
