#pragma once

// Sound as samples, and the WAV file that holds it: 16-bit PCM, one channel.

#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 22050;

// Samples from -1 to 1 at kSampleRate; louder ones are clipped.
using TWave = std::vector<double>;

// The RIFF/WAVE file's bytes: a "fmt " chunk for 16-bit mono PCM at
// kSampleRate and the "data" chunk, little-endian, nothing else.
std::string WavBytes(const TWave& wave);

}  // namespace sounds
