#pragma once

#include "engine/ChessThread.h"
#include "engine/CpwPositions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The eight board fields the engine reads, held by the test, plus an engine
// built on them. Placements are 64 characters, rank 8 first, '.' for empty.
struct TEngineHarness {
  char Board[66] = {};
  bool WhiteToMove = true;
  std::uint8_t CastlingAllowed = 0;
  std::uint8_t EnPassant = 0;
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  std::atomic<int> SearchDepth{1};
  std::atomic<TThreadPriority> ThinkingPriority{tpNormal};
  std::unique_ptr<TChessThread> Engine;

  TEngineHarness(TChessThread::TMoveCallback moveCallback = {}, std::function<void()> idleCallback = {}) {
    Board[0] = '_';
    Set(StartPlacement, true, "KQkq");
    Engine = std::make_unique<TChessThread>(
        TBoardRefs{Board, WhiteToMove, CastlingAllowed, EnPassant, ComputerPlaysWhite, ComputerPlaysBlack,
                   SearchDepth, ThinkingPriority},
        std::move(moveCallback), std::move(idleCallback));
  }

  TEngineHarness(const TEngineHarness&) = delete;
  TEngineHarness& operator=(const TEngineHarness&) = delete;

  static constexpr std::string_view StartPlacement = CpwPositions[0].Placement;

  // castling: any of "KQkq"; enPassant: a square name such as "e3", or "".
  void Set(std::string_view placement, bool whiteToMove, std::string_view castling = "",
           std::string_view enPassant = "") {
    EXPECT_EQ(placement.size(), 64u);
    for (std::size_t i = 0; i < 64 && i < placement.size(); ++i)
      Board[i + 1] = placement[i] == '.' ? ' ' : placement[i];
    Board[65] = '\0';
    WhiteToMove = whiteToMove;
    CastlingAllowed = 0;
    for (char right : castling) CastlingAllowed |= right == 'K' ? 1 : right == 'Q' ? 2 : right == 'k' ? 4 : 8;
    EnPassant = enPassant.empty() ? 0 : std::uint8_t(Index(enPassant) + 1);
  }

  // Sets the position and loads it into the engine board.
  TChessThread& Load(std::string_view placement, bool whiteToMove, std::string_view castling = "",
                     std::string_view enPassant = "") {
    Set(placement, whiteToMove, castling, enPassant);
    Engine->LoadPosition();
    return *Engine;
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

  // The engine board as a placement string, for comparing before and after.
  std::string EnginePlacement() const {
    static constexpr char letters[2][7] = {{'P', 'N', 'B', 'R', 'Q', 'K', '?'},
                                           {'p', 'n', 'b', 'r', 'q', 'k', '?'}};
    std::string placement;
    for (int square = 0; square < 64; ++square) {
      const int color = Engine->ColorAt(square);
      placement += color == engine::Empty ? '.' : letters[color][Engine->PieceAt(square)];
    }
    return placement;
  }

  // The generated move at the current ply named like "e2e4", with that promotion piece.
  const engine::TMoveEntry* FindMove(std::string_view move, int promotion = 0) const {
    for (const engine::TMoveEntry& entry : Engine->PlyMoves())
      if (Name(entry.Move) == move && entry.Move.Promotion == promotion) return &entry;
    return nullptr;
  }
};
