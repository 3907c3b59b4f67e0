/*
 * Keeps one QSoundEffect for each TSound, loaded from qrc:/sounds/<name>.wav at the first Play;
 * while disabled, Play does nothing.
 */
#include "app/Sounds.h"

#include <QSoundEffect>
#include <QUrl>

#include <iterator>

namespace {

// In TSound's order; the files the sound generator writes (tools/sounds).
const char* const kSoundFiles[] = {"move", "capture", "castle", "check", "game-end", "illegal", "low-time"};
// The file table and the enum must be the same length, so indexing by a TSound stays in range.
static_assert(std::size(kSoundFiles) == static_cast<std::size_t>(TSound::LowTime) + 1);

}  // namespace

TSounds::TSounds(QObject* parent) : QObject(parent) {}

void TSounds::Load() {
  for (std::size_t i = 0; i < FEffects.size(); ++i) {
    FEffects[i] = new QSoundEffect(this);
    FEffects[i]->setSource(QUrl(QString("qrc:/sounds/%1.wav").arg(kSoundFiles[i])));
  }
}

void TSounds::Play(TSound sound) {
  if (!FEnabled) return;
  if (!FEffects[0]) Load();
  FEffects[static_cast<std::size_t>(sound)]->play();
}
