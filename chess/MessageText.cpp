// Texts in messages.

#include "chess/MessageText.h"

#include <algorithm>
#include <cstdio>

namespace chess {

namespace {

// The bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069) and the line and paragraph separators (U+2028, U+2029).
constexpr std::string_view kUnprintableSequences[] = {"\u061C", "\u200E", "\u200F", "\u2028", "\u2029",
                                                      "\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                                      "\u2066", "\u2067", "\u2068", "\u2069"};

// The character at text[at]: a well-formed UTF-8 sequence, or the one byte
// outside one.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
  // A byte that starts no well-formed sequence is taken alone, so a scan always advances by at
  // least one byte.
  return text.substr(at, std::max<std::size_t>(Utf8SequenceLength(text, at), 1));
}

bool IsUnprintable(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  // A single byte of 0x80 or more can only be one that CharacterAt took alone, outside any
  // well-formed sequence.
  if (character.size() == 1) return first < 0x20 || first >= 0x7F;            // C0, DEL, a byte outside UTF-8
  // The two-byte sequences C2 80 to C2 9F encode U+0080 to U+009F, the C1 controls.
  if (first == 0xC2) return static_cast<unsigned char>(character[1]) < 0xA0;  // C1
  return std::ranges::find(kUnprintableSequences, character) != std::end(kUnprintableSequences);
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  // C0 and C1 are refused as lead bytes, and so is anything above F4.
  const std::size_t length = byte < 0x80                    ? 1
                             : byte >= 0xC2 && byte <= 0xDF ? 2
                             : byte >= 0xE0 && byte <= 0xEF ? 3
                             : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                            : 0;
  // Returns 0 for a sequence cut short by the end of the text, or for a byte that leads no
  // sequence.
  if (length == 0 || at + length > text.size()) return 0;
  // Every byte after the lead must be a continuation byte of the form 10xxxxxx.
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Printable(std::string_view text, TUnprintable unprintable) {
  std::string shown;
  // Reserves the unescaped size; each escaped byte grows to four characters.
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view character = CharacterAt(text, i);
    i += character.size();
    if (!IsUnprintable(character)) {
      shown += character;
      continue;
    }
    if (unprintable == TUnprintable::Dropped) continue;
    for (const char byte : character) {
      char code[5];
      // Five bytes hold the backslash, the x, two hex digits and the terminator. U+200E, bytes E2
      // 80 8E, becomes \xE2\x80\x8E.
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(byte));
      shown += code;
    }
  }
  return shown;
}

std::string Quoted(std::string_view text, TUnprintable unprintable) {
  std::size_t kept = 0;
  std::size_t cut = 0;
  for (; cut < text.size(); cut += CharacterAt(text, cut).size()) {
    // In Dropped mode, unprintable characters are skipped before the limit test. So any that
    // follow the 64th kept character still fall inside the cut, and add no "…" if nothing else
    // follows.
    if (unprintable == TUnprintable::Dropped && IsUnprintable(CharacterAt(text, cut))) continue;
    if (kept == kQuotedLength) break;
    ++kept;
  }
  // Escaping happens after cutting, so the longer escapes do not count toward the limit.
  const std::string shown = Printable(text.substr(0, cut), unprintable);
  return cut < text.size() ? shown + "…" : shown;
}

std::string ByteSize(std::size_t bytes) {
  constexpr std::size_t kKB = 1024;
  // Megabytes are tried first, so 1048576 gives "1 MB" rather than "1024 KB"; zero fails both
  // tests and gives "0 bytes".
  if (bytes > 0 && bytes % (kKB * kKB) == 0) return std::to_string(bytes / (kKB * kKB)) + " MB";
  // 2048 gives "2 KB", but 1536 is no whole number of kilobytes and gives "1536 bytes".
  if (bytes > 0 && bytes % kKB == 0) return std::to_string(bytes / kKB) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace chess
