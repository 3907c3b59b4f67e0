// Move execution on the game side: the rules library judges and makes the
// move and tells each step; the view is told the squares as they change and
// the move to glide, and the board's events fire in the rules' order.

#include "board/BoardGame.h"

#include "board/GameEndText.h"
#include "platform/GraphicControl.h"

class TBoardGame::TMoveReport final : public chess::TMoveListener {
 public:
  TMoveReport(TBoardGame& game, Square from, Square to)
      : FDisplay(game.FDisplay),
        FEvents(game.FEvents),
        FSender(&game.FOwner),
        FGame(game.FGame),
        FBefore(game.Position()),
        FFrom(from),
        FTo(to) {}

  void MoveStarting(Square from, Square to) override { FDisplay.ShowMoveStarting(from, to); }
  void SquareChanged(Square s) override { FDisplay.ShowSquare(s); }

  void LegalMove(Square from, Square to) override { Fire(FEvents.OnLegalMove, FSender, from, to); }
  void Capture(Square from, Square to, char piece) override {
    Fire(FEvents.OnCapture, FSender, from, to, piece);
  }
  void Promotion(Square from, Square to, char& piece) override {
    Fire(FEvents.OnPromotion, FSender, from, to, piece);
  }
  void Castle(Square from, Square to) override { Fire(FEvents.OnCastle, FSender, from, to); }
  void Check(Square from, Square to) override {
    Announce(true, FGame.HasLegalMove());
    Fire(FEvents.OnCheck, FSender, from, to);
  }
  void Mate(Square from, Square to) override { Fire(FEvents.OnMate, FSender, from, to); }
  void StaleMate(Square from, Square to) override {
    Announce(false, false);
    Fire(FEvents.OnStaleMate, FSender, from, to);
  }
  // Past Check and StaleMate, the move neither checks nor stalemates.
  void NoMatingMaterial() override {
    Announce(false, true);
    Fire(FEvents.OnNoMatingMaterial, FSender);
  }
  void ThreefoldPosition() override {
    Announce(false, true);
    Fire(FEvents.OnThreefoldPosition, FSender);
  }
  void Draw() override {
    Announce(false, true);
    Fire(FEvents.OnDraw, FSender);
  }
  void MoveDone() override {
    Announce(false, true);
    Fire(FEvents.OnPaint, FSender);
  }

 private:
  // The move in words, once, before the first event whose message box would
  // otherwise speak first.
  void Announce(bool check, bool canMove) {
    if (FAnnounced) return;
    FAnnounced = true;
    FDisplay.AnnounceMove(FBefore, FFrom, FTo, check, canMove);
  }

  TGameDisplay& FDisplay;
  const TBoardEvents& FEvents;
  TObject* const FSender;
  const chess::TGame& FGame;
  const std::string FBefore;
  const Square FFrom;
  const Square FTo;
  bool FAnnounced = false;
};

std::string TBoardGame::GameOverReason() const { return GameEndText(FGame.Outcome()); }

bool TBoardGame::ExecuteMove(Square from, Square to, char promotion) {
  if (!IsLegalMove(from, to)) return false;  // the game's rules and the board's repetition block
  const bool wasOver = GameOver();
  const char promotionPiece = FGame.PromotionPiece();
  if (promotion != 0) FGame.SetPromotionPiece(promotion);
  TMoveReport report(*this, from, to);
  const bool made = FGame.ExecuteMove(from, to, report);
  if (promotion != 0) FGame.SetPromotionPiece(promotionPiece);
  if (!made) return false;
  FDisplay.ShowMoveMade();
  if (!wasOver && GameOver()) {
    FDisplay.Announce(GameOverReason());
    Fire(FEvents.OnGameOver, &FOwner);
  }
  return true;
}

void TBoardGame::RunOutOfTime() {
  if (GameOver()) return;
  StopThinking();
  FGame.RunOutOfTime();
  if (!GameOver()) return;
  FDisplay.Announce(GameOverReason());
  Fire(FEvents.OnGameOver, &FOwner);
}

int TBoardGame::LaterHalfMoves() const {
  const chess::TGameRecord& record = FGame.Record();
  return int(chess::Ply(record.LastMove(), record.LastWhiteToMove()) -
             chess::Ply(FGame.CurrentMove(), FGame.WhiteToMove()));
}

bool TBoardGame::MayPlayFromHere(Square from, Square to) {
  const int later = LaterHalfMoves();
  if (later <= 0 || !FEvents.OnPlayFromEarlierPosition || !IsLegalMove(from, to)) return true;
  if (FEvents.OnPlayFromEarlierPosition(&FOwner, later)) return true;
  const chess::TGameRecord& record = FGame.Record();
  GotoMove(record.LastMove(), record.LastWhiteToMove());
  return false;
}

bool TBoardGame::UserMove(Square from, Square to, char promotion) {
  StopThinking();
  if (!MayPlayFromHere(from, to)) return false;
  const bool made = ExecuteMove(from, to, promotion);
  FHalted = false;
  StartThinking();
  return made;
}

void TBoardGame::PromotePawn(Square s) {
  TMoveReport report(*this, s, s);  // shows the square; PromotePawn tells no event
  FGame.PromotePawn(s, report);
}
