// The WAV writer: each sample rounded to 16 bits, little-endian.

#include "tools/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sounds {
namespace {

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WavBytes(const TWave& wave) {
  constexpr int kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(wave.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);                             // the format chunk's size
  PutLittleEndian(bytes, 1, 2);                              // PCM
  PutLittleEndian(bytes, 1, 2);                              // one channel
  PutLittleEndian(bytes, kSampleRate, 4);                    // samples per second
  PutLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(bytes, kBytesPerSample, 2);                // bytes per frame
  PutLittleEndian(bytes, 8 * kBytesPerSample, 2);            // bits per sample
  bytes += "data";
  PutLittleEndian(bytes, dataSize, 4);
  for (const double sample : wave) {
    const long level = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    PutLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)), 2);
  }
  return bytes;
}

}  // namespace sounds
