#pragma once

// The board's vocabulary: the squares, castling rights and record slots of
// the rules library, and the board's own display sides and event types.

#include "chess/Castling.h"
#include "chess/GameRecord.h"
#include "chess/Square.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>
#include <string>

// The rules library's squares, castling rights and record slots under the
// names the board publishes.
using Square = chess::Square;
using enum chess::Square;
using CanStillCastle = chess::CanStillCastle;
using enum chess::CanStillCastle;
using CastleSet = chess::CastleSet;
using chess::AllCastling;
using MoveInfo = chess::MoveInfo;

// Border sides that carry coordinate labels.
enum DisplayCoords : std::uint8_t { West = 1, North = 2, East = 4, South = 8 };
using CoordSet = std::uint8_t;

using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
using TPromotionEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TThinkEvent = std::function<void(TObject* Sender, Square& oldsq, Square& newsq)>;
// Asked before the player's move from an earlier position of the record cuts
// the laterHalfMoves after it off; true to play it.
using TPlayFromEarlierEvent = std::function<bool(TObject* Sender, int laterHalfMoves)>;
// After each completed iteration of the engine's search: the depth reached,
// the depth asked for, and the best move so far in SAN.
using TThinkingEvent =
    std::function<void(TObject* sender, int depth, int maxDepth, const std::string& bestSan)>;
