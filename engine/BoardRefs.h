#pragma once

#include "platform/Thread.h"

#include <atomic>
#include <cstdint>
#include <string_view>

// The board fields the engine reads in place, at the start of a cycle or a search.
struct TBoardRefs {
  const char* Board;  // 66 chars: '_' at [0], squares a8..h1 at [1..64], '\0' at [65]
  const bool& WhiteToMove;
  const std::uint8_t& CastlingAllowed;  // bits 1 white king-side, 2 white queen-side, 4 and 8 black's
  const std::uint8_t& EnPassant;        // square ordinal: 0 none, 1..64 a8..h1
  const bool& ComputerPlaysWhite;
  const bool& ComputerPlaysBlack;
  const std::atomic<int>& SearchDepth;  // written without stopping the thread
  const std::atomic<TThreadPriority>& ThinkingPriority;
};

// The same eight fields held by value, for users of the engine without a board
// component: the tool, the tests and the benchmarks.
struct TBoardFields {
  char Board[66] = "_";  // an empty board
  bool WhiteToMove = true;
  std::uint8_t CastlingAllowed = 0;
  std::uint8_t EnPassant = 0;
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  std::atomic<int> SearchDepth{1};
  std::atomic<TThreadPriority> ThinkingPriority{tpNormal};

  // Board letters from a8 onwards, a blank for an empty square; 64 of them.
  void SetPlacement(std::string_view letters) { letters.substr(0, 64).copy(Board + 1, 64); }

  TBoardRefs Refs() const {
    return {Board,       WhiteToMove,     CastlingAllowed, EnPassant, ComputerPlaysWhite, ComputerPlaysBlack,
            SearchDepth, ThinkingPriority};
  }
};
