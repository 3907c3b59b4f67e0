#pragma once

#include "platform/Types.h"

#include <QTimer>

class TTimer {
public:
  TTimer();
  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  TNotifyEvent OnTimer;
  TObject* Owner = nullptr;  // passed as Sender

private:
  void Update();
  QTimer FTimer;
  int FInterval = 1000;
  bool FEnabled = true;
};
