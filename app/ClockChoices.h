#pragma once

// The clocks the Game menu offers, and the one chosen, remembered between runs.

#include "chess/GameClock.h"

#include <span>

struct TClockChoice {
  const char* Name;  // the menu item's text
  const char* Key;   // its object name
  int Minutes;
  int IncrementSeconds;

  chess::TClockSetting Setting() const;
};

// "No clock" first, then "1 min" to "30 min".
std::span<const TClockChoice> ClockChoices();

// The clock chosen last; none at the first run.
chess::TClockSetting StoredClockSetting();
void StoreClockSetting(const chess::TClockSetting& setting);
