#pragma once

#include "engine/BoardPosition.h"
#include "platform/Thread.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

// The board fields the engine thread reads in place, at the start of a cycle or a search.
struct TBoardRefs {
  const char* Board;  // 66 chars: '_' at [0], squares a8..h1 at [1..64], '\0' at [65]
  const bool& WhiteToMove;
  const std::uint8_t& CastlingAllowed;  // bits 1 white king-side, 2 white queen-side, 4 and 8 black's
  const std::uint8_t& EnPassant;        // square ordinal: 0 none, 1..64 a8..h1
  const bool& ComputerPlaysWhite;
  const bool& ComputerPlaysBlack;
  const std::atomic<int>& SearchDepth;  // written without stopping the thread
  const std::atomic<TThreadPriority>& ThinkingPriority;

  // The position as it stands, for the search.
  engine::TBoardPosition Position() const {
    engine::TBoardPosition position;
    std::copy(Board, Board + sizeof position.Board, position.Board);
    position.WhiteToMove = WhiteToMove;
    position.CastlingAllowed = CastlingAllowed;
    position.EnPassant = EnPassant;
    return position;
  }
};
