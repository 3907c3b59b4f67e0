#pragma once

// Castling: the rights, held as bits of one byte, and the one table of the
// four castling moves that the rules, move execution, FEN and SAN read.

#include "chess/Square.h"

#include <cstdint>

namespace chess {

enum CanStillCastle : std::uint8_t {
  WhiteKingSide = 1,
  WhiteQueenSide = 2,
  BlackKingSide = 4,
  BlackQueenSide = 8,
};
// A set of CanStillCastle bits in one byte.
using CastleSet = std::uint8_t;
constexpr CastleSet AllCastling = WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide;

struct TCastling {
  CanStillCastle Right;
  char FenLetter;
  char King;
  Square KingFrom;
  Square KingTo;
  char Rook;
  Square RookFrom;  // the corner
  Square RookTo;
  Square MustBeBlank[3];  // None pads
  Square NotAttacked[3];  // the king's squares, its own first
};

// FEN order.
inline constexpr TCastling kCastlings[] = {
    {WhiteKingSide, 'K', 'K', E1, G1, 'R', H1, F1, {G1, F1, None}, {E1, F1, G1}},
    {WhiteQueenSide, 'Q', 'K', E1, C1, 'R', A1, D1, {B1, C1, D1}, {E1, D1, C1}},
    {BlackKingSide, 'k', 'k', E8, G8, 'r', H8, F8, {G8, F8, None}, {E8, F8, G8}},
    {BlackQueenSide, 'q', 'k', E8, C8, 'r', A8, D8, {B8, C8, D8}, {E8, D8, C8}},
};

// The castling that king makes by stepping from -> to, or nullptr.
constexpr const TCastling* CastlingFor(char king, Square from, Square to) {
  for (const TCastling& castling : kCastlings)
    if (castling.King == king && castling.KingFrom == from && castling.KingTo == to) return &castling;
  return nullptr;
}

// The rights that can still be used on board: each with its king and rook on
// their start squares. board is indexed by Square.
constexpr CastleSet UsableRights(const char* board, CastleSet rights) {
  CastleSet usable = 0;
  for (const TCastling& castling : kCastlings)
    if ((rights & castling.Right) && board[castling.KingFrom] == castling.King &&
        board[castling.RookFrom] == castling.Rook)
      usable |= castling.Right;
  return usable;
}

// The rights a move from -> to takes away: leaving the king's or a rook's
// start square, or landing on a rook's corner, where the rook is then taken or
// another piece stands.
constexpr CastleSet RightsLostBy(Square from, Square to) {
  CastleSet lost = 0;
  for (const TCastling& castling : kCastlings)
    if (from == castling.KingFrom || from == castling.RookFrom || to == castling.RookFrom)
      lost |= castling.Right;
  return lost;
}

}  // namespace chess
