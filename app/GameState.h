#pragma once

// The game's state in words, as the status bar shows it and screen readers
// hear it.

#include <string>

class TChessBrd;

// How the game ended, or whose move it is and whether that king is in check:
// "White to move", "Black to move, in check", "Checkmate: White wins".
std::string GameStateText(const TChessBrd& board);

// The engine's progress after a completed iteration: "Thinking: depth 5 of 8,
// best so far Nf3".
std::string ThinkingText(int depth, int maxDepth, const std::string& bestSan);
