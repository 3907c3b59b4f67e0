#include "platform/Timer.h"

TTimer::TTimer(TObject* owner) : QObject(owner), Owner(owner) {
  QObject::connect(&FTimer, &QTimer::timeout, [this] {
    if (FOnTimer) FOnTimer(Owner);
  });
}

void TTimer::SetInterval(int milliseconds) {
  FInterval = milliseconds;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  FEnabled = enabled;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  FOnTimer = std::move(handler);
  Update();
}

void TTimer::Update() {
  FTimer.stop();
  if (FEnabled && FInterval > 0 && FOnTimer) FTimer.start(FInterval);
}
