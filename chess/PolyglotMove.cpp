// Polyglot move codes, read and written against the position they are
// played in.

#include "chess/PolyglotMove.h"

#include "chess/Castling.h"
#include "chess/Rules.h"
#include "chess/SpecialMoves.h"

#include <string_view>

namespace chess {

namespace {

// Promotion pieces by their code less one.
constexpr std::string_view kPromotions = "nbrq";

int SquareCode(Square s) { return 8 * (RankOf(s) - 1) + (FileOf(s) - 1); }
Square SquareOfCode(int code) { return SquareAt(code % 8 + 1, code / 8 + 1); }

// The castling of the king on from taking its own rook on to, or nullptr.
const TCastling* CastlingByRook(const TPosition& position, Square from, Square to) {
  for (const TCastling& castling : kCastlings)
    if (castling.KingFrom == from && castling.RookFrom == to && position.Board[from] == castling.King &&
        position.Board[to] == castling.Rook)
      return &castling;
  return nullptr;
}

}  // namespace

std::uint16_t PolyglotMoveCode(const TPosition& position, const TMove& move) {
  const char piece = position.Board[move.From];
  Square to = move.To;
  if (const TCastling* castling = CastlingFor(piece, move.From, move.To)) to = castling->RookFrom;
  int promotion = 0;
  if (IsPromotion(piece, move.To))
    promotion = static_cast<int>(kPromotions.find(LowerCase(PromotedLetter(move.Promotion, move.To)))) + 1;
  return static_cast<std::uint16_t>(promotion << 12 | SquareCode(move.From) << 6 | SquareCode(to));
}

std::optional<TMove> ReadPolyglotMove(const TPosition& position, std::uint16_t code) {
  const int promotion = code >> 12;
  if (promotion > static_cast<int>(kPromotions.size())) return std::nullopt;
  const Square from = SquareOfCode(code >> 6 & 63);
  Square to = SquareOfCode(code & 63);
  if (const TCastling* castling = CastlingByRook(position, from, to)) to = castling->KingTo;
  if (!IsLegal(position, from, to)) return std::nullopt;
  if (IsPromotion(position.Board[from], to) != (promotion != 0)) return std::nullopt;
  return TMove{from, to, promotion ? kPromotions[promotion - 1] : '\0'};
}

}  // namespace chess
