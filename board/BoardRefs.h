#pragma once

#include "chess/Position.h"
#include "platform/Thread.h"

#include <atomic>

// The board fields the engine thread reads in place, at the start of a cycle or a search.
struct TBoardRefs {
  const chess::TPosition& Position;  // the game's, its side to move included
  const bool& ComputerPlaysWhite;
  const bool& ComputerPlaysBlack;
  const std::atomic<int>& SearchDepth;  // written without stopping the thread
  const std::atomic<TThreadPriority>& ThinkingPriority;
  const std::atomic<int>& MoveTimeBudget;  // ms, 0 for none; written without stopping the thread
};
