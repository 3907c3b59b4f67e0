#pragma once

#include "platform/Types.h"

#include <QTimer>

// A periodic timer. It runs while it is enabled, has a positive interval and
// a handler; every change of these starts its period afresh. A child of its
// owner, found among the owner's children by its object name.
class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(TObject* owner = nullptr);
  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent handler);
  TObject* Owner = nullptr;  // passed as Sender

 private:
  void Update();
  QTimer FTimer;
  TNotifyEvent FOnTimer;
  int FInterval = 1000;
  bool FEnabled = true;
};
