// Reading an engine's "info" lines.

#include "uci/Info.h"

#include "uci/Words.h"

#include <charconv>

namespace uci {

namespace {

// Reads an info line word by word, keeping depth and an exact cp or mate score and stopping at
// "string", since the rest is free text. Number accepts a word only when from_chars reads all of
// it, so "35x" or a missing word gives nullopt. For example, "info depth 12 score cp 35" gives
// depth 12 and score {false, 35}.
std::optional<int> Number(std::optional<std::string_view> word) {
  if (!word) return std::nullopt;
  int value = 0;
  const char* end = word->data() + word->size();
  const auto [stop, error] = std::from_chars(word->data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool IsBound(std::optional<std::string_view> word) {
  return word && (SameWithoutCase(*word, "lowerbound") || SameWithoutCase(*word, "upperbound"));
}

}  // namespace

std::optional<TInfo> InfoOf(std::string_view line) {
  TWords words(line);
  if (words.Next() != "info") return std::nullopt;
  TInfo info;
  while (const std::optional<std::string_view> key = words.Next()) {
    if (*key == "string") break;  // the rest is free text
    if (*key == "depth") {
      info.Depth = Number(words.Next());
    } else if (*key == "score") {
      const std::optional<std::string_view> kind = words.Next();
      const std::optional<int> value = Number(words.Next());
      // A bounded score is skipped together with its bound word, leaving any earlier exact score
      // of the same line in place.
      if (IsBound(words.Peek())) {
        words.Next();
        continue;
      }
      if (kind && value && (*kind == "cp" || *kind == "mate"))
        info.Score = TInfoScore{*kind == "mate", *value};
    }
  }
  return info;
}

}  // namespace uci
