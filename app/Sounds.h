#pragma once

// The game's short sounds, played with Qt Multimedia. Where no audio device
// or sound server exists nothing is heard and nothing else happens.

#include <QObject>

#include <array>

class QSoundEffect;

enum class TSound { Move, Capture, Castle, Check, GameEnd, Illegal, LowTime };

class TSounds : public QObject {
 public:
  explicit TSounds(QObject* parent = nullptr);

  // On by default; off, Play plays nothing.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }

  // Starts the sound, cutting short an earlier play of the same one. The
  // sounds are loaded at the first play, so that a program that plays none
  // never opens the audio device.
  void Play(TSound sound);

 private:
  void Load();

  bool FEnabled = true;
  std::array<QSoundEffect*, static_cast<std::size_t>(TSound::LowTime) + 1> FEffects{};
};
