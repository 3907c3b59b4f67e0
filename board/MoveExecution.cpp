// Move execution on the board: the game makes the move and tells each step;
// the board draws the squares as they change, glides the piece, and fires
// its events.

#include "board/ChessBrd.h"

#include <utility>

namespace {

// Fires an assigned event. The handler runs from a copy, so that one which
// reassigns its own event does not destroy itself while it runs.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
  if (!event) return;
  const Event handler = event;
  handler(std::forward<Args>(args)...);
}

}  // namespace

class TChessBrd::TMoveView final : public chess::TMoveListener {
 public:
  explicit TMoveView(TChessBrd& board) : FChessBrd(board) {}

  // The piece leaves its square; a move the user has just dropped is not
  // glided, any other is while AnimateMoves holds.
  void MoveStarting(Square from, Square to) override {
    FChessBrd.DrawSquare(from);
    if (FChessBrd.FAnimateMoves && (from != FChessBrd.FDragFrom || to != FChessBrd.FDragTo)) {
      FChessBrd.DrawBoardLines();
      FChessBrd.AnimateMove(from, to, FChessBrd.FAnimationDelay);
    }
  }
  void SquareChanged(Square s) override {
    FChessBrd.RedrawSquare(s);
    FChessBrd.DrawBoardLines();
  }

  void LegalMove(Square from, Square to) override { Fire(FChessBrd.OnLegalMove, &FChessBrd, from, to); }
  void Capture(Square from, Square to, char piece) override {
    Fire(FChessBrd.OnCapture, &FChessBrd, from, to, piece);
  }
  void Promotion(Square from, Square to, char& piece) override {
    Fire(FChessBrd.OnPromotion, &FChessBrd, from, to, piece);
  }
  void Castle(Square from, Square to) override { Fire(FChessBrd.OnCastle, &FChessBrd, from, to); }
  void Check(Square from, Square to) override { Fire(FChessBrd.OnCheck, &FChessBrd, from, to); }
  // The game is over only for a board that announces it.
  void Mate(Square from, Square to) override {
    if (!FChessBrd.OnMate) return;
    FChessBrd.FGameOver = true;
    Fire(FChessBrd.OnMate, &FChessBrd, from, to);
  }
  void StaleMate(Square from, Square to) override { Fire(FChessBrd.OnStaleMate, &FChessBrd, from, to); }
  void NoMatingMaterial() override { Fire(FChessBrd.OnNoMatingMaterial, &FChessBrd); }
  void ThreefoldPosition() override { Fire(FChessBrd.OnThreefoldPosition, &FChessBrd); }
  void Draw() override {
    if (!FChessBrd.OnDraw) return;
    FChessBrd.FGameOver = true;
    Fire(FChessBrd.OnDraw, &FChessBrd);
  }
  void MoveDone() override { Fire(FChessBrd.OnPaint, &FChessBrd); }

 private:
  TChessBrd& FChessBrd;
};

bool TChessBrd::ExecuteMove(Square from, Square to) {
  FGameOver = false;
  TMoveView view(*this);
  return FGame.ExecuteMove(from, to, view);
}

bool TChessBrd::UserMove(Square from, Square to) {
  StopThinking();
  const bool made = ExecuteMove(from, to);
  FHalted = false;
  StartThinking();
  return made;
}

void TChessBrd::PromotePawn(Square s) {
  TMoveView view(*this);
  FGame.PromotePawn(s, view);
}
