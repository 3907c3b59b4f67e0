// Options offered and set.

#include "uci/Options.h"

#include "uci/Words.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace uci {

namespace {

// The words of an option line that begin its parts.
constexpr std::string_view kOptionKeys[] = {"name", "type", "default", "min", "max", "var"};

// Writes and reads UCI option lines and setoption commands. ReadOptionLine finds each part by
// scanning for its key and taking the words up to the next key, so the parts may come in any
// order. ReadValue then checks a user's text against an option read this way.
bool IsOptionKey(std::string_view word) {
  return std::ranges::find(kOptionKeys, word) != std::end(kOptionKeys);
}

// The words after the first key up to the next key, joined by single blanks.
std::string ValueAfter(std::string_view line, std::string_view key) {
  TWords words(line);
  while (const auto word = words.Next())
    if (*word == key) break;
  std::string value;
  // A key that never appears scans to the end and yields the empty text. For example, "option name
  // Hash type spin default 16 min 1 max 64" gives "16" for default.
  for (auto word = words.Next(); word && !IsOptionKey(*word); word = words.Next()) {
    if (!value.empty()) value += ' ';
    value += *word;
  }
  return value;
}

// The whole text as an integer.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text is refused; from_chars takes no leading plus sign or blank, so "+5" and " 5" fail
  // too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string OptionLine(const TOption& option) {
  std::string line = "option name " + option.Name + " type " + option.Type + " default " + option.Default;
  if (option.Type == "spin")
    line += " min " + std::to_string(option.Min) + " max " + std::to_string(option.Max);
  return line;
}

std::optional<TOption> ReadOptionLine(std::string_view line) {
  if (TWords(line).Next() != "option") return std::nullopt;
  TOption option{ValueAfter(line, "name"), ValueAfter(line, "type"), ValueAfter(line, "default")};
  if (option.Name.empty()) return std::nullopt;
  if (option.Type == "spin") {
    // A missing or unreadable min or max becomes 0; when both do, ReadValue then accepts only 0.
    option.Min = Integer(ValueAfter(line, "min")).value_or(0);
    option.Max = Integer(ValueAfter(line, "max")).value_or(0);
  }
  return option;
}

// A check option takes true or false in any case, as 1 or 0. A spin option takes an integer from
// Min to Max inclusive. Any other type gives nullopt.
std::optional<int> ReadValue(const TOption& option, std::string_view text) {
  if (option.Type == "check") {
    if (SameWithoutCase(text, "true")) return 1;
    if (SameWithoutCase(text, "false")) return 0;
    return std::nullopt;
  }
  const std::optional<int> number = option.Type == "spin" ? Integer(text) : std::nullopt;
  if (!number || *number < option.Min || *number > option.Max) return std::nullopt;
  return number;
}

std::string SetOptionCommand(const TSetOption& setting) {
  return "setoption name " + setting.Name + " value " + setting.Value;
}

std::optional<TSetOption> ReadSetOption(std::string_view words) {
  TWords reader(words);
  if (reader.Next() != "name") return std::nullopt;
  TSetOption setting;
  // Words before the first "value" form the name and the rest the value, each joined by single
  // blanks; a later "value" belongs to the value. For example, "name Skill Level value 5" gives
  // "Skill Level" and "5".
  for (std::string* part = &setting.Name; const auto word = reader.Next();) {
    if (part == &setting.Name && word == "value") {
      part = &setting.Value;
      continue;
    }
    if (!part->empty()) *part += ' ';
    *part += *word;
  }
  return setting;
}

}  // namespace uci
