#pragma once

// The game's clock in the window: it follows the board's game (each move
// charged, each position shown given its times back), counts while the game
// goes on at the record's end and nothing pauses it (a modal box or question
// open, the window minimised on the player's turn), ends the game when a side
// runs out, warns the player at 30 and 10 seconds, and gives the board's
// engine its time budget for a move. Without a clock it does nothing.

#include "chess/GameClock.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

class TChessBrd;

class TClockKeeper : public QObject {
  Q_OBJECT

 public:
  // Monotonic milliseconds: the steady clock in play, another in tests.
  using TNow = chess::TGameClock::TNow;

  TClockKeeper(TChessBrd& board, QObject* parent = nullptr);

  const chess::TClockSetting& Setting() const { return FClock.Setting(); }
  bool On() const { return Setting().On(); }
  // Starts the clock over at the shown position with both base times.
  void SetSetting(const chess::TClockSetting& setting);
  // Tests give the clock a time of their own; the clock starts over.
  void SetTimeSource(TNow now);

  // The times now, and whether the side to move's clock counts.
  chess::TClockTimes Times() const { return FClock.Times(); }
  bool Counting() const { return FClock.Counting(); }
  bool WhiteToMove() const { return FClock.WhiteToMove(); }
  // Both clocks in words: "White 4:58, Black 5:00".
  std::string Said() const;
  // The [%clk] argument after each half-move of the record (index 0 unused),
  // for its PGN; empty without a clock.
  std::vector<std::string> PgnClocks() const;

  // A new game, or another in the board's place: both sides have their base
  // times at the shown position.
  void StartOver();
  // The board made a move: its mover's clock is charged.
  void Moved();
  // The board shows another position or another game: the clock follows.
  void Follow();

 signals:
  // The times or the running side changed.
  void Changed();
  // The side to move ran out of time: the board's game is over.
  void RanOut();

 private:
  void Tick();
  // Whether the side to move's clock may count now.
  bool MayCount() const;
  void WarnPlayer();
  // The board's engine gets its share of its side's time.
  void GiveEngineItsBudget();
  int ShownPly() const;

  TChessBrd& FBoard;
  TNow FNow;
  chess::TGameClock FClock;
  QTimer FTicker;
  // Per side (0 Black, 1 White): the last warning said, 0 none, 1 at 30 s, 2 at 10 s.
  std::array<int, 2> FWarned = {0, 0};
};
