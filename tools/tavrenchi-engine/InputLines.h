#pragma once

// The GUI's commands, one a line, read with a bound on a line's length, so
// that endless or binary input costs bounded memory.

#include <cstddef>
#include <istream>
#include <string>

namespace uci {

// Longer than any command a GUI sends: a game of 1000 moves takes 5 KB.
inline constexpr std::size_t kMaxLineLength = 1 << 20;

enum class TLineRead { Line, TooLong, End };

// Reads the next line into `line`. A line longer than kMaxLineLength is
// skipped whole: the result is then TooLong and `line` is empty.
inline TLineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  bool tooLong = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (c == '\n') return tooLong ? TLineRead::TooLong : TLineRead::Line;
    if (tooLong) continue;
    if (line.size() == kMaxLineLength) {
      tooLong = true;
      line.clear();
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
  if (tooLong) return TLineRead::TooLong;
  return line.empty() ? TLineRead::End : TLineRead::Line;
}

}  // namespace uci
