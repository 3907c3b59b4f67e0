#pragma once

// Texts in messages: input quoted in a reason, kept short, and any message
// made printable on one line.

#include <cstddef>
#include <string>
#include <string_view>

namespace chess {

// The length of the well-formed UTF-8 sequence that starts text[at], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
bool IsUtf8(std::string_view text);

// The text with control bytes and bytes outside well-formed UTF-8 written as
// \xNN, so that it shows as one line of valid UTF-8; all else as it is.
std::string Printable(std::string_view text);

// Input as a reason quotes it: at most kQuotedLength bytes, cut between UTF-8
// sequences and ended with "…" when longer, then Printable.
inline constexpr std::size_t kQuotedLength = 64;
std::string Quoted(std::string_view text);

// A size as a message shows it: "8 MB" or "64 KB" when a whole number of
// them (units of 1024), else "100 bytes".
std::string ByteSize(std::size_t bytes);

}  // namespace chess
