// Texts in messages.

#include "chess/MessageText.h"

#include <cstdio>

namespace chess {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  const std::size_t length = byte < 0x80                    ? 1
                             : byte >= 0xC2 && byte <= 0xDF ? 2
                             : byte >= 0xE0 && byte <= 0xEF ? 3
                             : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || at + length > text.size()) return 0;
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

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length > 0 && byte >= 0x20 && byte != 0x7F) {
      shown.append(text, i, length);
      i += length;
      continue;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02X", byte);
    shown += code;
    ++i;
  }
  return shown;
}

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedLength) return Printable(text);
  std::size_t cut = 0;
  for (std::size_t length; cut < kQuotedLength; cut += length) {
    length = Utf8SequenceLength(text, cut);
    if (length == 0) length = 1;
    if (cut + length > kQuotedLength) break;
  }
  return Printable(text.substr(0, cut)) + "…";
}

std::string ByteSize(std::size_t bytes) {
  constexpr std::size_t kKB = 1024;
  if (bytes > 0 && bytes % (kKB * kKB) == 0) return std::to_string(bytes / (kKB * kKB)) + " MB";
  if (bytes > 0 && bytes % kKB == 0) return std::to_string(bytes / kKB) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace chess
