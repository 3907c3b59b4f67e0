/*
 * Turns the board's state into the status bar's words: the end reason, else the side to move and
 * check, and the engine's search progress.
 */
#include "app/GameState.h"

#include "board/ChessBrd.h"
#include "chess/Rules.h"

std::string GameStateText(const TChessBrd& board) {
  if (std::string reason = board.GameOverReason(); !reason.empty()) return reason;
  const chess::TPosition& position = board.Game().Position();
  const bool white = position.WhiteToMove;
  std::string text = white ? "White to move" : "Black to move";
  // The king tested belongs to the side to move: 'K' for White, 'k' for Black.
  if (chess::KingAttacked(position.Board, white ? 'K' : 'k')) text += ", in check";
  return text;
}

std::string ThinkingText(int depth, int maxDepth, const std::string& bestSan) {
  std::string text = "Thinking: depth " + std::to_string(depth) + " of " + std::to_string(maxDepth);
  if (!bestSan.empty()) text += ", best so far " + bestSan;
  return text;
}
