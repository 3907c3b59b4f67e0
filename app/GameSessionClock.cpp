// The session's clock: it follows every change of the game, a side out of
// time stops the opponent, another UCI engine is told the clock, and the
// PGN carries the time control and the times.

#include "app/GameSession.h"
#include "app/UciOpponent.h"
#include "board/ChessBrd.h"

void TGameSession::SetUpClock() {
  connect(this, &TGameSession::GameChanged, FClock, &TClockKeeper::Follow);
  connect(FClock, &TClockKeeper::RanOut, this, [this] {
    CancelOpponent();
    ShowGameState();
  });
}

void TGameSession::TellOpponentTheClock() {
  auto* engine = qobject_cast<TUciOpponent*>(FOpponent);
  if (!engine) return;
  if (!FClock->On()) return engine->SetClock(std::nullopt);
  const chess::TClockSetting& setting = FClock->Setting();
  engine->SetClock(TUciClock{FClock->Times(), setting.White.Increment, setting.Black.Increment});
}

std::vector<std::string> TGameSession::AddClockToPgn(chess::TPgnTags& tags) const {
  if (!FClock->On()) return {};
  tags.Others.emplace_back("TimeControl", FClock->Setting().PgnTimeControl());
  return FClock->PgnClocks();
}
