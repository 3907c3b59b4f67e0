#pragma once

// A chess clock for a game: a base time and an increment for each side, the
// clock of the side to move counting down from an injected monotonic time
// source, and the times each position of the game was reached with, so that
// going back to a position gives back its times.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chess {

using TMilliseconds = std::int64_t;

struct TTimeControl {
  TMilliseconds Base = 0;
  TMilliseconds Increment = 0;
  friend bool operator==(const TTimeControl&, const TTimeControl&) = default;
};

// Each side's time control; both zero for a game without a clock.
struct TClockSetting {
  TTimeControl White;
  TTimeControl Black;

  bool On() const { return White.Base > 0 && Black.Base > 0; }
  const TTimeControl& Of(bool white) const { return white ? White : Black; }
  // PGN's TimeControl tag: "300+5" in seconds, "-" without a clock, "?" when
  // the sides' controls differ.
  std::string PgnTimeControl() const;
  friend bool operator==(const TClockSetting&, const TClockSetting&) = default;
};

// Both sides' remaining times.
struct TClockTimes {
  TMilliseconds White = 0;
  TMilliseconds Black = 0;

  TMilliseconds Of(bool white) const { return white ? White : Black; }
  friend bool operator==(const TClockTimes&, const TClockTimes&) = default;
};

// "4:58" as clocks show it, "0:09.4" with tenths under ten seconds; hours
// before the minutes from an hour on ("1:00:00"). A negative time shows as 0.
std::string ClockText(TMilliseconds time);
// PGN's [%clk] argument: "0:04:58", whole seconds rounded up, as a clock
// shows the time still left.
std::string PgnClockText(TMilliseconds time);

// Positions are counted in half-moves from the game's first position (ply 0).
// The clocks start with the first move: nothing runs at ply 0. From then on
// the side to move's clock runs while the clock is running (SetRunning), and
// each move adds the mover's increment. A side whose time is spent has run
// out (OutOfTime); its clock stays at zero.
class TGameClock {
 public:
  using TNow = std::function<TMilliseconds()>;

  // Ply 0 with white to move and both base times, stopped. now: a monotonic
  // time in milliseconds.
  TGameClock(const TClockSetting& setting, bool whiteFirst, TNow now);

  const TClockSetting& Setting() const { return FSetting; }
  // The shown position.
  int Ply() const { return FPly; }
  bool WhiteToMove() const { return (FPly % 2 == 0) == FWhiteFirst; }

  // Each side's time now, the running one counted to this moment.
  TClockTimes Times() const;
  // The times the position at ply was reached with; the last ones known
  // for a ply beyond them.
  TClockTimes TimesAt(int ply) const;
  // The side to move's clock counts: the clock runs, the first move has been
  // made and no side has run out.
  bool Counting() const;
  // The side to move has spent its time at the shown position.
  bool OutOfTime() const { return Times().Of(WhiteToMove()) <= 0; }

  // Whether the side to move's clock may count: false while the game is
  // paused, over or looked at in the past. The time counted so far is kept.
  void SetRunning(bool running);
  bool Running() const { return FRunning; }

  // The side to move at the shown ply moved: its time is charged, its
  // increment added, and the times kept for the position after the move,
  // where the clock now stands; times kept for later positions are dropped.
  void Moved();
  // Shows the position at ply as it was reached, its times given back; the
  // times of later positions stay until a move replaces them.
  void ShowPly(int ply);

 private:
  // The time the side to move has spent at the shown position.
  TMilliseconds Spent() const;
  void Stop();

  TClockSetting FSetting;
  bool FWhiteFirst;
  TNow FNow;
  // FTimes[p]: the times the position at ply p was reached with.
  std::vector<TClockTimes> FTimes;
  int FPly = 0;
  bool FRunning = false;
  // Counted at the shown ply before the last stop, and since when it counts.
  TMilliseconds FSpent = 0;
  std::optional<TMilliseconds> FCountingSince;
};

// The computer's time for one move with remaining time left and increment
// added after it: a thirtieth of the remaining time and most of the
// increment, never more than the remaining time less a safety margin.
TMilliseconds MoveBudget(TMilliseconds remaining, TMilliseconds increment);

}  // namespace chess
