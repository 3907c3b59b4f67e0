#pragma once

// What one executed move does, step by step, for whoever shows or announces
// it. Each hook runs at its step, with the game in the state of that step,
// and may call back into the game; the hooks here do nothing.

#include "chess/Square.h"

namespace chess {

class TMoveListener {
 public:
  virtual ~TMoveListener() = default;

  // The move has been judged legal and recorded; nothing has changed yet.
  virtual void MoveStarting(Square, Square) {}
  // A square has taken its new content.
  virtual void SquareChanged(Square) {}

  // The events, in the order in which they can fire.
  virtual void LegalMove(Square, Square) {}
  virtual void Capture(Square, Square, char) {}
  // piece: the letter in force, kept for this and every later promotion.
  virtual void Promotion(Square, Square, char&) {}
  virtual void Castle(Square, Square) {}
  virtual void Check(Square, Square) {}
  virtual void Mate(Square, Square) {}
  virtual void StaleMate(Square, Square) {}
  virtual void NoMatingMaterial() {}
  virtual void ThreefoldPosition() {}
  // Once, after a stalemate, lack of mating material or a repetition.
  virtual void Draw() {}
  virtual void MoveDone() {}

  // A listener that hears nothing.
  static TMoveListener& Silent();
};

}  // namespace chess
