#pragma once

#include "engine/BoardPosition.h"
#include "engine/EngineBoard.h"
#include "engine/Searcher.h"
#include "tests/engine/CpwPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The position the engine reads and the depth to search, set from placements
// of 64 characters, rank 8 first, '.' for empty; squares named like "e4".
struct TFieldsHarness : engine::TBoardPosition {
  TFieldsHarness() { Set(StartPlacement, true, "KQkq"); }
  TFieldsHarness(const TFieldsHarness&) = delete;
  TFieldsHarness& operator=(const TFieldsHarness&) = delete;

  static constexpr std::string_view StartPlacement = CpwPositions[0].Placement;
  std::atomic<int> SearchDepth{1};  // atomic as the board's, for the engine thread's tests

  const engine::TBoardPosition& Position() const { return *this; }

  // castling: any of "KQkq"; enPassant: a square name such as "e3", or "".
  void Set(std::string_view placement, bool whiteToMove, std::string_view castling = "",
           std::string_view enPassant = "") {
    EXPECT_EQ(placement.size(), 64u);
    std::string letters(placement);
    std::replace(letters.begin(), letters.end(), '.', ' ');
    SetPlacement(letters);
    WhiteToMove = whiteToMove;
    CastlingAllowed = 0;
    for (char right : castling) CastlingAllowed |= right == 'K' ? 1 : right == 'Q' ? 2 : right == 'k' ? 4 : 8;
    EnPassant = enPassant.empty() ? 0 : std::uint8_t(Index(enPassant) + 1);
  }

  // A sparse placement from pieces like "Ke1 Rh1 ke8": letter, then square.
  static std::string Pieces(std::string_view list) {
    std::string placement(64, '.');
    for (std::size_t i = 0; i + 3 <= list.size(); i += 4) placement[Index(list.substr(i + 1, 2))] = list[i];
    return placement;
  }

  // Engine square index of a name such as "e4".
  static int Index(std::string_view name) { return (8 - (name[1] - '0')) * 8 + (name[0] - 'a'); }
  static std::string Name(int index) { return {char('a' + index % 8), char('8' - index / 8)}; }
  static std::string Name(engine::TEngineMove move) { return Name(move.From) + Name(move.To); }
  // The move named like "e2e4", with that promotion piece and no flags.
  static engine::TEngineMove Move(std::string_view name, int promotion = 0) {
    return {std::uint8_t(Index(name.substr(0, 2))), std::uint8_t(Index(name.substr(2, 2))),
            std::uint8_t(promotion), 0};
  }
};

// The engine board as a placement string, for comparing before and after.
inline std::string PlacementOf(const engine::TEngineBoard& board) {
  static constexpr char letters[2][7] = {{'P', 'N', 'B', 'R', 'Q', 'K', '?'},
                                         {'p', 'n', 'b', 'r', 'q', 'k', '?'}};
  std::string placement;
  for (int square = 0; square < 64; ++square) {
    const int color = board.ColorAt(square);
    placement += color == engine::Empty ? '.' : letters[color][board.PieceAt(square)];
  }
  return placement;
}

// The move generated at the current ply named like "e2e4", with that promotion piece.
inline const engine::TMoveEntry* FindGenerated(const engine::TEngineBoard& board, std::string_view move,
                                               int promotion = 0) {
  for (const engine::TMoveEntry& entry : board.PlyMoves())
    if (TFieldsHarness::Name(entry.Move) == move && entry.Move.Promotion == promotion) return &entry;
  return nullptr;
}

// The fields and an engine board of its own: generation and moves, no thread.
struct TBoardHarness : TFieldsHarness {
  engine::TEngineBoard EngineBoard;

  // Sets the position and loads it into the engine board.
  engine::TEngineBoard& Load(std::string_view placement, bool whiteToMove, std::string_view castling = "",
                             std::string_view enPassant = "") {
    Set(placement, whiteToMove, castling, enPassant);
    EngineBoard.LoadPosition(Position());
    return EngineBoard;
  }

  std::string EnginePlacement() const { return PlacementOf(EngineBoard); }
  const engine::TMoveEntry* FindMove(std::string_view move, int promotion = 0) const {
    return FindGenerated(EngineBoard, move, promotion);
  }
};

// The fields and a searcher, for search and evaluation.
struct TEngineHarness : TFieldsHarness {
  std::unique_ptr<engine::TSearcher> Engine = std::make_unique<engine::TSearcher>();

  // Sets the position and loads it into the searcher's board.
  engine::TSearcher& Load(std::string_view placement, bool whiteToMove, std::string_view castling = "",
                          std::string_view enPassant = "") {
    Set(placement, whiteToMove, castling, enPassant);
    Engine->LoadPosition(Position());
    return *Engine;
  }
  // Searches the fields' position to their depth.
  bool Think() { return Engine->Think(Position(), SearchDepth); }

  std::string EnginePlacement() const { return PlacementOf(Engine->Board()); }
  const engine::TMoveEntry* FindMove(std::string_view move, int promotion = 0) const {
    return FindGenerated(Engine->Board(), move, promotion);
  }
};
