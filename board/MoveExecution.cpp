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
  TMoveView(TChessBrd& board, Square from, Square to)
      : FChessBrd(board), FBefore(board.Position()), FFrom(from), FTo(to) {}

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
  void Check(Square from, Square to) override {
    Announce(true, FChessBrd.FGame.HasLegalMove());
    Fire(FChessBrd.OnCheck, &FChessBrd, from, to);
  }
  // The game is over only for a board that announces it.
  void Mate(Square from, Square to) override {
    if (!FChessBrd.OnMate) return;
    FChessBrd.FGameOver = true;
    Fire(FChessBrd.OnMate, &FChessBrd, from, to);
  }
  void StaleMate(Square from, Square to) override {
    Announce(false, false);
    Fire(FChessBrd.OnStaleMate, &FChessBrd, from, to);
  }
  // Past Check and StaleMate, the move neither checks nor stalemates.
  void NoMatingMaterial() override {
    Announce(false, true);
    Fire(FChessBrd.OnNoMatingMaterial, &FChessBrd);
  }
  void ThreefoldPosition() override {
    Announce(false, true);
    Fire(FChessBrd.OnThreefoldPosition, &FChessBrd);
  }
  void Draw() override {
    Announce(false, true);
    if (!FChessBrd.OnDraw) return;
    FChessBrd.FGameOver = true;
    Fire(FChessBrd.OnDraw, &FChessBrd);
  }
  void MoveDone() override {
    Announce(false, true);
    Fire(FChessBrd.OnPaint, &FChessBrd);
  }

 private:
  // The move in words, once, before the first event whose message box would
  // otherwise speak first.
  void Announce(bool check, bool canMove) {
    if (FAnnounced) return;
    FAnnounced = true;
    FChessBrd.AnnounceMove(FBefore, FFrom, FTo, check, canMove);
  }

  TChessBrd& FChessBrd;
  const std::string FBefore;
  const Square FFrom;
  const Square FTo;
  bool FAnnounced = false;
};

bool TChessBrd::ExecuteMove(Square from, Square to) {
  FGameOver = false;
  if (!IsLegalMove(from, to)) return false;  // the game's rules and the board's repetition block
  TMoveView view(*this, from, to);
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
  TMoveView view(*this, s, s);  // draws the square; PromotePawn tells no event
  FGame.PromotePawn(s, view);
}
