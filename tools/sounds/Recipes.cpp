// The sounds: a wooden knock for moves, two for a capture and castling, a
// chime for check, a rising chord for the game's end, a low buzz for an
// illegal move and two short beeps for low time.

#include "tools/sounds/Recipes.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

TWave Silence(double seconds) { return TWave(static_cast<std::size_t>(seconds * kSampleRate), 0.0); }

// A sine of frequency hz from time at on, rising over 2 ms and dying away
// with time constant decay; added onto wave.
void AddTone(TWave& wave, double at, double hz, double loudness, double decay) {
  const auto first = static_cast<std::size_t>(at * kSampleRate);
  for (std::size_t i = first; i < wave.size(); ++i) {
    const double t = double(i - first) / kSampleRate;
    const double envelope = std::min(1.0, t / 0.002) * std::exp(-t / decay);
    wave[i] += loudness * envelope * std::sin(kTwoPi * hz * t);
  }
}

// A knock on wood: a short low tone and a burst of softened noise.
void AddKnock(TWave& wave, double at, double hz, double loudness) {
  AddTone(wave, at, hz, loudness * 0.7, 0.018);
  AddTone(wave, at, hz * 2.7, loudness * 0.2, 0.008);
  std::uint32_t state = 0x2545F491u;  // xorshift32: the same noise on every run
  double smoothed = 0;
  const auto first = static_cast<std::size_t>(at * kSampleRate);
  for (std::size_t i = first; i < wave.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = double(state) / 4294967295.0 * 2 - 1;
    smoothed += 0.35 * (white - smoothed);
    const double t = double(i - first) / kSampleRate;
    wave[i] += loudness * 0.6 * smoothed * std::exp(-t / 0.004);
  }
}

TWave Move() {
  TWave wave = Silence(0.09);
  AddKnock(wave, 0, 220, 0.55);
  return wave;
}

TWave Capture() {
  TWave wave = Silence(0.14);
  AddKnock(wave, 0, 170, 0.7);
  AddKnock(wave, 0.05, 260, 0.5);
  return wave;
}

TWave Castle() {
  TWave wave = Silence(0.2);
  AddKnock(wave, 0, 240, 0.5);
  AddKnock(wave, 0.11, 200, 0.5);
  return wave;
}

TWave Check() {
  TWave wave = Silence(0.35);
  AddTone(wave, 0, 988, 0.3, 0.08);
  AddTone(wave, 0.05, 1319, 0.3, 0.09);
  return wave;
}

TWave GameEnd() {
  TWave wave = Silence(1.0);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) AddTone(wave, 0.12 * i, notes[i], 0.18, 0.25);
  return wave;
}

// A square-like wave from its first odd harmonics.
TWave Illegal() {
  TWave wave = Silence(0.18);
  for (int harmonic = 1; harmonic <= 7; harmonic += 2)
    AddTone(wave, 0, 110.0 * harmonic, 0.35 / harmonic, 0.06);
  return wave;
}

TWave LowTime() {
  TWave wave = Silence(0.22);
  AddTone(wave, 0, 1760, 0.3, 0.02);
  AddTone(wave, 0.14, 1760, 0.3, 0.02);
  return wave;
}

}  // namespace

const std::vector<TRecipe>& Recipes() {
  static const std::vector<TRecipe> recipes = {
      {"move.wav", Move},        {"capture.wav", Capture}, {"castle.wav", Castle},    {"check.wav", Check},
      {"game-end.wav", GameEnd}, {"illegal.wav", Illegal}, {"low-time.wav", LowTime},
  };
  return recipes;
}

}  // namespace sounds
