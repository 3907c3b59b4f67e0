#include "engine/ChessThread.h"

#include <array>

using namespace engine;

namespace {

struct TSquareContent {
  int Color = Empty;
  int Piece = Empty;
};

// Board letters to colour and piece code; anything else reads as an empty square.
constexpr std::array<TSquareContent, 256> LetterContent = [] {
  std::array<TSquareContent, 256> content{};
  constexpr char letters[] = "pnbrqk";
  for (int piece = Pawn; piece <= King; ++piece) {
    content[static_cast<unsigned char>(letters[piece])] = {Black, piece};
    content[static_cast<unsigned char>(letters[piece] - 'a' + 'A')] = {White, piece};
  }
  return content;
}();

}  // namespace

// Rights and the en-passant square are taken as they come; the generator checks
// the pieces they need before it uses them.
void TChessThread::LoadPosition() {
  for (int square = 0; square < 64; ++square) {
    if (FPiece[square] != Empty) RemovePiece(square);
    const TSquareContent content = LetterContent[static_cast<unsigned char>(FRefs.Board[square + 1])];
    if (content.Piece != Empty) PutPiece(square, content.Color, content.Piece);
  }
  FSide = FRefs.WhiteToMove ? White : Black;
  FXSide = 1 - FSide;
  FCastle = FRefs.CastlingAllowed & (crWhiteKingSide | crWhiteQueenSide | crBlackKingSide | crBlackQueenSide);
  FEpSquare = FRefs.EnPassant >= 1 && FRefs.EnPassant <= 64 ? FRefs.EnPassant - 1 : NoSquare;
  FHalfMoves = 0;
  FPly = 0;
  FMoveFirst[0] = 0;
}
