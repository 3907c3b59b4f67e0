#pragma once

// The words of a command line: tokens between any amount of white space.

#include <optional>
#include <string_view>

namespace uci {

class TWords {
 public:
  explicit TWords(std::string_view text) : FText(text) {}

  std::optional<std::string_view> Peek() const {
    const std::size_t start = FText.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return std::nullopt;
    return FText.substr(start, FText.find_first_of(Blanks, start) - start);
  }
  std::optional<std::string_view> Next() {
    const auto word = Peek();
    FText.remove_prefix(word ? word->data() + word->size() - FText.data() : FText.size());
    return word;
  }
  // What follows the words taken so far, without its leading blanks.
  std::string_view Rest() const {
    const std::size_t start = FText.find_first_not_of(Blanks);
    return start == std::string_view::npos ? std::string_view() : FText.substr(start);
  }

 private:
  static constexpr std::string_view Blanks = " \t\r\n\v\f";
  std::string_view FText;
};

}  // namespace uci
