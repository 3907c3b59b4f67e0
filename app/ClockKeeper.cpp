// The game's clock in the window: following the board, counting, pausing,
// running out, warning, and the engine's budget.

#include "app/ClockKeeper.h"

#include "board/ChessBrd.h"
#include "platform/Application.h"

#include <QApplication>
#include <QWidget>

#include <chrono>

namespace {

// Every 100 ms the ticker checks again whether the clock may run and whether a side has run out.
constexpr int kTickMs = 100;
// Thresholds in falling order. A side's warning level is the number of them its time is at or
// below.
constexpr chess::TMilliseconds kWarnings[] = {30'000, 10'000};

chess::TMilliseconds SteadyNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TClockKeeper::TClockKeeper(TChessBrd& board, QObject* parent)
    : QObject(parent), FBoard(board), FNow(SteadyNow), FClock({}, true, FNow) {
  FTicker.setInterval(kTickMs);
  connect(&FTicker, &QTimer::timeout, this, [this] { Tick(); });
}

void TClockKeeper::SetSetting(const chess::TClockSetting& setting) {
  // The clock is rebuilt with the new setting, and StartOver then rebuilds it again from Setting()
  // with the warnings cleared.
  FClock = chess::TGameClock(setting, FBoard.Game().Record().FirstWhiteToMove(), FNow);
  StartOver();
}

void TClockKeeper::SetTimeSource(TNow now) {
  FNow = std::move(now);
  // Rebuilding through SetSetting makes the clock take up the new time source.
  SetSetting(Setting());
}

void TClockKeeper::StartOver() {
  // A fresh clock gives both sides their base times. The ticker runs only while there is a clock.
  FClock = chess::TGameClock(Setting(), FBoard.Game().Record().FirstWhiteToMove(), FNow);
  FWarned = {0, 0};
  if (On())
    FTicker.start();
  else
    FTicker.stop();
  Follow();
}

// Half-moves from the record's first position to the shown one, so 0 at the record's start.
int TClockKeeper::ShownPly() const {
  const chess::TGameRecord& record = FBoard.Game().Record();
  return int(chess::Ply(FBoard.CurrentMove(), FBoard.WhiteToMove()) -
             chess::Ply(record.FirstMove(), record.FirstWhiteToMove()));
}

void TClockKeeper::Moved() {
  if (!On()) return;
  // The board has already gone past the move, so its charge belongs to ply ShownPly() - 1. The
  // clock is moved there first if it stands elsewhere.
  if (FClock.Ply() != ShownPly() - 1) FClock.ShowPly(ShownPly() - 1);
  FClock.Moved();
  GiveEngineItsBudget();
  Tick();
}

void TClockKeeper::Follow() {
  if (FClock.Ply() != ShownPly()) FClock.ShowPly(ShownPly());
  GiveEngineItsBudget();
  Tick();
}

bool TClockKeeper::MayCount() const {
  // The clock stops when the game is over, while an earlier position is shown, while a box or
  // modal widget is open, and while the window is minimised on the player's turn. Minimised on the
  // computer's turn, it counts on.
  if (!On() || !FBoard.GameOverReason().empty()) return false;
  if (ShownPly() != FBoard.Game().Record().HalfMoves()) return false;
  if (Application.BoxOpen() || QApplication::activeModalWidget()) return false;
  return !(FBoard.window()->isMinimized() && !FBoard.ComputerToMove());
}

void TClockKeeper::Tick() {
  FClock.SetRunning(MayCount());
  // At the record's first position (ply 0), no side is ruled out of time.
  if (FClock.Running() && FClock.Ply() > 0 && FClock.OutOfTime()) {
    // Stopped before the board ends the game, so the times no longer change.
    FClock.SetRunning(false);
    FBoard.RunOutOfTime();
    emit RanOut();
  }
  WarnPlayer();
  emit Changed();
}

// Said once on the way down; time given back lets it be said again.
void TClockKeeper::WarnPlayer() {
  for (const bool white : {true, false}) {
    if (white ? FBoard.ComputerPlaysWhite() : FBoard.ComputerPlaysBlack()) continue;
    const chess::TMilliseconds left = FClock.Times().Of(white);
    int level = 0;
    while (level < int(std::size(kWarnings)) && left <= kWarnings[level]) ++level;
    int& warned = FWarned[white];
    // Time given back, by an increment or by going back in the game, lowers the level said, so
    // crossing a threshold again is said again.
    if (level < warned) warned = level;
    // A warning is said only while that side's clock is counting on its own move.
    if (level <= warned || !FClock.Counting() || FClock.WhiteToMove() != white) continue;
    warned = level;
    // Level 2 reads kWarnings[1] and says "10 seconds left".
    FBoard.Announce(std::to_string(kWarnings[level - 1] / 1000) + " seconds left");
  }
}

void TClockKeeper::GiveEngineItsBudget() {
  // Without a clock the engine gets a budget of 0.
  if (!On()) return FBoard.SetMoveTimeBudget(0);
  // The engine's side: White when it plays White and either White is to move or it does not play
  // Black. When it plays both sides, this is the side to move.
  const bool white = FBoard.ComputerPlaysWhite() && (FClock.WhiteToMove() || !FBoard.ComputerPlaysBlack());
  const chess::TMilliseconds left = FClock.TimesAt(FClock.Ply()).Of(white);
  FBoard.SetMoveTimeBudget(int(chess::MoveBudget(left, Setting().Of(white).Increment)));
}

std::string TClockKeeper::Said() const {
  if (!On()) return "No clock";
  const chess::TClockTimes times = Times();
  return "White " + chess::ClockText(times.White) + ", Black " + chess::ClockText(times.Black);
}

std::vector<std::string> TClockKeeper::PgnClocks() const {
  if (!On()) return {};
  const chess::TGameRecord& record = FBoard.Game().Record();
  // Index 0 stays empty, so that each index equals the ply whose clock it holds.
  std::vector<std::string> clocks(1);
  for (int ply = 1; ply <= record.HalfMoves(); ++ply) {
    // Odd plies belong to the record's first mover: in a record that starts with Black to move,
    // ply 1 is Black's.
    const bool white = ((ply - 1) % 2 == 0) == record.FirstWhiteToMove();
    clocks.push_back(chess::PgnClockText(FClock.TimesAt(ply).Of(white)));
  }
  return clocks;
}
