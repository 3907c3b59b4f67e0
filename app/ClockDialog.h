#pragma once

// The custom clock: base time and increment for each side apart.

#include "chess/GameClock.h"

#include <optional>

class QWidget;

// Asks for a clock, starting from current; none when cancelled. Each field
// is named for screen readers ("White's minutes", ...).
std::optional<chess::TClockSetting> AskCustomClock(QWidget* parent, const chess::TClockSetting& current);
