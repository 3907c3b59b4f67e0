#pragma once

// The words of a UCI line, as both sides of the protocol read them: tokens
// between any amount of white space, and names that match without case.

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
  // What follows the words taken so far, without the blanks around it.
  std::string_view Rest() const {
    const std::size_t start = FText.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return {};
    return FText.substr(start, FText.find_last_not_of(Blanks) + 1 - start);
  }

 private:
  static constexpr std::string_view Blanks = " \t\r\n\v\f";
  std::string_view FText;
};

// Whether the two are the same but for the case of their ASCII letters.
bool SameWithoutCase(std::string_view a, std::string_view b);

}  // namespace uci
