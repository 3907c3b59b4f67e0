#pragma once

#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <functional>

// A square as an ordinal: rank 8 first, files A to H within a rank.
// clang-format off
enum Square : std::uint8_t {
  None = 0,
  A8 = 1, B8, C8, D8, E8, F8, G8, H8,
  A7 = 9, B7, C7, D7, E7, F7, G7, H7,
  A6 = 17, B6, C6, D6, E6, F6, G6, H6,
  A5 = 25, B5, C5, D5, E5, F5, G5, H5,
  A4 = 33, B4, C4, D4, E4, F4, G4, H4,
  A3 = 41, B3, C3, D3, E3, F3, G3, H3,
  A2 = 49, B2, C2, D2, E2, F2, G2, H2,
  A1 = 57, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

enum CanStillCastle : std::uint8_t {
  WhiteKingSide = 1,
  WhiteQueenSide = 2,
  BlackKingSide = 4,
  BlackQueenSide = 8,
};
// A set of CanStillCastle bits in one byte.
using CastleSet = std::uint8_t;
constexpr CastleSet AllCastling = WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide;

// Border sides that carry coordinate labels.
enum DisplayCoords : std::uint8_t { West = 1, North = 2, East = 4, South = 8 };
using CoordSet = std::uint8_t;

// One slot of the game record: a position and the half-move played from it.
struct MoveInfo {
  std::array<char, 64> Position{};  // all zero until first written: the empty text
  CastleSet Castling = 0;
  Square FromSquare = None;
  Square ToSquare = None;
  Square EnPassant = None;
  bool Written() const { return Position[0] != 0; }
};

using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
using TPromotionEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TThinkEvent = std::function<void(TObject* Sender, Square& oldsq, Square& newsq)>;
