#pragma once

// Texts in messages: input quoted in a reason, or a name another program
// gives itself, kept short, and any message made printable on one line.

#include <cstddef>
#include <string>
#include <string_view>

namespace chess {

// The length of the well-formed UTF-8 sequence that starts text[at], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
bool IsUtf8(std::string_view text);

// What cannot be shown as it is: control characters (C0, DEL and C1), the
// bidirectional controls, the line and paragraph separators, and bytes outside
// well-formed UTF-8. Printable writes each byte of them as \xNN (Escaped), as a
// reason quoting input does, or leaves them out (Dropped), as a name does.
enum class TUnprintable { Escaped, Dropped };

// The text as one line of valid UTF-8, its unprintable characters escaped or
// dropped; all else as it is.
std::string Printable(std::string_view text, TUnprintable unprintable = TUnprintable::Escaped);

// Input as a reason quotes it, or a name as a label shows it: Printable, cut
// after kQuotedLength characters (a byte outside UTF-8 counts as one, a
// dropped character as none) and then ended with "…".
inline constexpr std::size_t kQuotedLength = 64;
std::string Quoted(std::string_view text, TUnprintable unprintable = TUnprintable::Escaped);

// A size as a message shows it: "8 MB" or "64 KB" when a whole number of
// them (units of 1024), else "100 bytes".
std::string ByteSize(std::size_t bytes);

}  // namespace chess
