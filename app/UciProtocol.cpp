// Reading an engine's UCI lines and writing its strength settings.

#include "app/UciProtocol.h"

#include "chess/MessageText.h"
#include "chess/Pieces.h"

#include <algorithm>
#include <charconv>

namespace uci {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = line.find_first_not_of(kBlanks, at)) {
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, chess::LowerCase, chess::LowerCase);
}

// The words of an option line that begin its parts.
constexpr std::string_view kOptionKeys[] = {"name", "type", "default", "min", "max", "var"};

// The words after key up to the next key, joined by single blanks.
std::string ValueAfter(const std::vector<std::string_view>& words, std::string_view key) {
  auto at = std::ranges::find(words, key);
  if (at == words.end()) return {};
  std::string value;
  for (++at; at != words.end() && std::ranges::find(kOptionKeys, *at) == std::end(kOptionKeys); ++at) {
    if (!value.empty()) value += ' ';
    value += *at;
  }
  return value;
}

int NumberOr(std::string_view text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

TOption ReadOption(const std::vector<std::string_view>& words) {
  TOption option{ValueAfter(words, "name"), ValueAfter(words, "type"), ValueAfter(words, "default")};
  if (option.Type == "spin") {
    option.Min = NumberOr(ValueAfter(words, "min"), 0);
    option.Max = NumberOr(ValueAfter(words, "max"), 0);
  }
  return option;
}

std::string SetOption(std::string_view name, std::string_view value) {
  return "setoption name " + std::string(name) + " value " + std::string(value);
}

}  // namespace

const TOption* TIdentity::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(Options, [&](const TOption& o) { return SameWithoutCase(o.Name, name); });
  return found == Options.end() ? nullptr : &*found;
}

std::optional<TEloRange> EloRangeOf(const TIdentity& identity) {
  const TOption* limit = identity.Find("UCI_LimitStrength");
  const TOption* elo = identity.Find("UCI_Elo");
  if (!limit || !elo || limit->Type != "check" || elo->Type != "spin" || elo->Min > elo->Max)
    return std::nullopt;
  return TEloRange{elo->Min, elo->Max};
}

std::string NameOf(const TIdentity& identity, std::string_view fileName) {
  const std::string name = chess::Quoted(identity.Name, chess::TUnprintable::Dropped);
  return name.empty() ? chess::Quoted(fileName, chess::TUnprintable::Dropped) : name;
}

bool ReadHandshakeLine(std::string_view line, TIdentity& identity) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return false;
  if (words[0] == "uciok") return words.size() == 1;
  if (words[0] == "id" && words.size() >= 2) {
    const std::size_t valueAt = words[1].data() + words[1].size() - line.data();
    std::string value(line.substr(valueAt));
    value.erase(0, value.find_first_not_of(kBlanks));
    value.erase(value.find_last_not_of(kBlanks) + 1);
    if (words[1] == "name") identity.Name = value;
    if (words[1] == "author") identity.Author = value;
  }
  if (words[0] == "option") {
    TOption option = ReadOption(words);
    if (!option.Name.empty()) identity.Options.push_back(std::move(option));
  }
  return false;
}

bool IsWord(std::string_view line, std::string_view word) {
  const std::vector<std::string_view> words = Words(line);
  return words.size() == 1 && words[0] == word;
}

std::optional<std::string> BestMoveOf(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty() || words[0] != "bestmove") return std::nullopt;
  return words.size() >= 2 ? std::string(words[1]) : std::string();
}

std::vector<std::string> StrengthCommands(const TIdentity& identity, int elo) {
  const std::optional<TEloRange> range = EloRangeOf(identity);
  if (!range) return {};
  const std::string limit = identity.Find("UCI_LimitStrength")->Name;
  if (elo == 0) return {SetOption(limit, "false")};
  return {SetOption(limit, "true"),
          SetOption(identity.Find("UCI_Elo")->Name, std::to_string(std::clamp(elo, range->Min, range->Max)))};
}

std::string InSeconds(int ms) {
  const int seconds = (ms + 999) / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace uci
