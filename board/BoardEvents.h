#pragma once

// The board component's events. Each fires on the main thread with the board
// as Sender, and only when assigned.

#include "board/BoardTypes.h"

#include <utility>

struct TBoardEvents {
  TCaptureEvent OnCapture;
  TMoveEvent OnCastle;
  TMoveEvent OnCheck;
  TNotifyEvent OnDraw;
  TOneSquareEvent OnIllegalMove;
  TMoveEvent OnLegalMove;
  TMoveEvent OnMate;
  TNotifyEvent OnNoMatingMaterial;
  TNotifyEvent OnPaint;
  TPromotionEvent OnPromotion;
  TMoveEvent OnStaleMate;
  TThinkEvent OnCalculateMove;
  TMoveEvent OnCalculationFailed;
  TNotifyEvent OnThreefoldPosition;
  TPlayFromEarlierEvent OnPlayFromEarlierPosition;
  // A move ended the game, after the move's other events (GameOverReason).
  TNotifyEvent OnGameOver;
  TThinkingEvent OnThinking;
  // The player's try at a move was refused: a piece dragged and let go where
  // it is not accepted (a click is no try), a typed move that cannot be
  // played, or any move once the game is over.
  TNotifyEvent OnMoveRefused;
};

// Fires an assigned event. The handler runs from a copy, so that one which
// reassigns its own event does not destroy itself while it runs.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
  if (!event) return;
  const Event handler = event;
  handler(std::forward<Args>(args)...);
}
