// The game's clock: times counted, charged, given back; their texts; the
// computer's budget for a move.

#include "chess/GameClock.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace chess {

namespace {

constexpr TMilliseconds kSecond = 1000;
constexpr TMilliseconds kMinute = 60 * kSecond;
constexpr TMilliseconds kHour = 60 * kMinute;
// Kept back from the computer's remaining time for the move's way to the board.
constexpr TMilliseconds kBudgetMargin = 300;
// The smallest budget given, even when little or no time remains.
constexpr TMilliseconds kLeastBudget = 50;

std::string Printed(const char* format, auto... values) {
  char text[48];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

std::string TClockSetting::PgnTimeControl() const {
  if (!On()) return "-";
  if (White != Black) return "?";
  // Sub-second parts are dropped: 300000 ms base with 5000 ms increment gives "300+5".
  return std::to_string(White.Base / kSecond) + "+" + std::to_string(White.Increment / kSecond);
}

std::string ClockText(TMilliseconds time) {
  time = std::max<TMilliseconds>(time, 0);
  // Tenths are truncated: 9470 ms shows "0:09.4".
  if (time < 10 * kSecond)
    return Printed("0:%02lld.%lld", (long long)(time / kSecond), (long long)(time % kSecond / 100));
  // Whole seconds rounded up: the clock reads 0:10 until under ten seconds are left.
  const TMilliseconds seconds = (time + kSecond - 1) / kSecond;
  // For example, 65001 ms rounds up to 66 seconds and shows "1:06".
  if (seconds < 3600) return Printed("%lld:%02lld", (long long)(seconds / 60), (long long)(seconds % 60));
  return Printed("%lld:%02lld:%02lld", (long long)(seconds / 3600), (long long)(seconds / 60 % 60),
                 (long long)(seconds % 60));
}

std::string PgnClockText(TMilliseconds time) {
  // Rounded up as well: 298001 ms becomes 299 seconds, "0:04:59".
  const TMilliseconds seconds = (std::max<TMilliseconds>(time, 0) + kSecond - 1) / kSecond;
  return Printed("%lld:%02lld:%02lld", (long long)(seconds / 3600), (long long)(seconds / 60 % 60),
                 (long long)(seconds % 60));
}

TGameClock::TGameClock(const TClockSetting& setting, bool whiteFirst, TNow now)
    : FSetting(setting),
      FWhiteFirst(whiteFirst),
      FNow(std::move(now)),
      FTimes{{setting.White.Base, setting.Black.Base}} {}

TClockTimes TGameClock::TimesAt(int ply) const {
  // A negative ply reads entry 0; a ply past the kept entries reads the last one.
  return FTimes[std::clamp<std::size_t>(std::size_t(std::max(ply, 0)), 0, FTimes.size() - 1)];
}

// The time already folded in by Stop plus the interval still being counted, if any.
TMilliseconds TGameClock::Spent() const { return FSpent + (FCountingSince ? FNow() - *FCountingSince : 0); }

TClockTimes TGameClock::Times() const {
  TClockTimes times = TimesAt(FPly);
  TMilliseconds& mover = WhiteToMove() ? times.White : times.Black;
  // Clamped so a side that has overrun shows 0, never a negative time.
  mover = std::max<TMilliseconds>(mover - Spent(), 0);
  return times;
}

bool TGameClock::Counting() const { return FCountingSince.has_value() && !OutOfTime(); }

void TGameClock::SetRunning(bool running) {
  FRunning = running;
  // Ply 0 never starts counting, and an interval already under way is not restarted by a repeated
  // call.
  if (running && !FCountingSince && FPly > 0) FCountingSince = FNow();
  if (!running) Stop();
}

void TGameClock::Stop() {
  // The elapsed interval is folded into FSpent so that a later resume adds to it.
  FSpent = Spent();
  FCountingSince.reset();
}

void TGameClock::Moved() {
  const bool white = WhiteToMove();
  // Taken before the resize, so it includes the time charged at the shown ply.
  TClockTimes next = Times();
  (white ? next.White : next.Black) += FSetting.Of(white).Increment;
  // Drops the entries of later plies, or pads up to the shown ply with its times, so that next
  // lands at FPly + 1.
  FTimes.resize(std::size_t(FPly) + 1, TimesAt(FPly));
  FTimes.push_back(next);
  ShowPly(FPly + 1);
}

void TGameClock::ShowPly(int ply) {
  FPly = std::max(ply, 0);
  // Time spent at the old ply is discarded; SetRunning then restarts counting at the new ply if
  // the clock runs and the ply is past 0.
  FSpent = 0;
  FCountingSince.reset();
  SetRunning(FRunning);
}

TMilliseconds MoveBudget(TMilliseconds remaining, TMilliseconds increment) {
  // With 60000 ms left and a 2000 ms increment: 2000 + 1600 = 3600, under 59700, so 3600. With 200
  // ms left the cap is -100, so the floor gives 50.
  const TMilliseconds budget = remaining / 30 + increment * 4 / 5;
  return std::max(std::min(budget, remaining - kBudgetMargin), kLeastBudget);
}

}  // namespace chess
