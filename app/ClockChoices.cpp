// The menu's clocks and the stored choice.

#include "app/ClockChoices.h"

#include <QSettings>

namespace {

constexpr chess::TMilliseconds kSecond = 1000;

// Table order is menu order. Setting gives both sides the same control: "3 min + 2 s" becomes
// 180000 ms base and 2000 ms increment.
const TClockChoice kChoices[] = {
    {"No clock", "clockNone", 0, 0},
    {"1 min", "clock1", 1, 0},
    {"3 min + 2 s", "clock3plus2", 3, 2},
    {"5 min", "clock5", 5, 0},
    {"10 min + 5 s", "clock10plus5", 10, 5},
    {"15 min + 10 s", "clock15plus10", 15, 10},
    {"30 min", "clock30", 30, 0},
};

// Stored in this order by both functions below: White's base, White's increment, Black's base,
// Black's increment, all in milliseconds.
const char* const kKeys[] = {"clock/whiteBase", "clock/whiteIncrement", "clock/blackBase",
                             "clock/blackIncrement"};

}  // namespace

chess::TClockSetting TClockChoice::Setting() const {
  const chess::TTimeControl control{Minutes * 60 * kSecond, IncrementSeconds * kSecond};
  return {control, control};
}

std::span<const TClockChoice> ClockChoices() { return kChoices; }

chess::TClockSetting StoredClockSetting() {
  const QSettings settings;
  chess::TMilliseconds values[4];
  // A missing key reads as 0, and a negative stored value is raised to 0.
  for (int i = 0; i < 4; ++i) values[i] = std::max<qlonglong>(settings.value(kKeys[i], 0).toLongLong(), 0);
  return {{values[0], values[1]}, {values[2], values[3]}};
}

void StoreClockSetting(const chess::TClockSetting& setting) {
  QSettings settings;
  const chess::TMilliseconds values[] = {setting.White.Base, setting.White.Increment, setting.Black.Base,
                                         setting.Black.Increment};
  // Stored as qlonglong, the type read back above.
  for (int i = 0; i < 4; ++i) settings.setValue(kKeys[i], qlonglong(values[i]));
}
