#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines of 8-bit text, kept byte for byte, with the plain-text file format:
// every line followed by CR LF when written; a line may end at CR LF, a lone
// CR or a lone LF when read, the last one needs no end, and a NUL byte ends
// the text. File errors come back as a message naming the file and the
// system's reason.
class TStringList {
 public:
  std::vector<std::string> Strings;

  std::string Text() const;
  void SetText(std::string_view text);

  // Far above the longest game's list; a larger file is no step list.
  static constexpr std::size_t MaxFileSize = 1 << 20;

  // Reads only a regular file of at most MaxFileSize bytes; anything else is
  // refused as a missing file is. On failure the list is unchanged.
  bool LoadFromFile(const std::string& path, std::string* error = nullptr);
  // Writes a temporary file beside the target and renames it over the target,
  // so that a failed save leaves the old file as it was.
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
};
