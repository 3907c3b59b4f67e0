// Reading an engine's UCI lines and writing its strength settings.

#include "uci/UciProtocol.h"

#include "chess/MessageText.h"
#include "uci/Words.h"

#include <algorithm>

namespace uci {

const TOption* TIdentity::Find(std::string_view name) const {
  // Linear search, so when an engine offers two names that differ only in case, the first one
  // offered wins.
  const auto found =
      std::ranges::find_if(Options, [&](const TOption& o) { return SameWithoutCase(o.Name, name); });
  return found == Options.end() ? nullptr : &*found;
}

std::optional<TEloRange> EloRangeOf(const TIdentity& identity) {
  const TOption* limit = identity.Find("UCI_LimitStrength");
  const TOption* elo = identity.Find("UCI_Elo");
  // The type names must match exactly, and Min equal to Max is accepted as a one-value range.
  if (!limit || !elo || limit->Type != "check" || elo->Type != "spin" || elo->Min > elo->Max)
    return std::nullopt;
  return TEloRange{elo->Min, elo->Max};
}

std::string NameOf(const TIdentity& identity, std::string_view fileName) {
  const std::string name = chess::Quoted(identity.Name, chess::TUnprintable::Dropped);
  // Falls back to the file name when the quoted id name comes out empty.
  return name.empty() ? chess::Quoted(fileName, chess::TUnprintable::Dropped) : name;
}

bool ReadHandshakeLine(std::string_view line, TIdentity& identity) {
  TWords words(line);
  const auto first = words.Next();
  // "uciok" counts only with nothing after it, and such a line is never read as an option.
  if (first == "uciok") return !words.Next();
  if (first == "id") {
    const auto key = words.Next();
    // The rest of the line is taken, so multi-word names are kept, and a later id line overwrites
    // an earlier one.
    if (key == "name") identity.Name = words.Rest();
    if (key == "author") identity.Author = words.Rest();
  }
  // Every line is tried, since ReadOptionLine itself turns down lines that are not "option" lines.
  if (std::optional<TOption> option = ReadOptionLine(line)) identity.Options.push_back(std::move(*option));
  return false;
}

bool IsWord(std::string_view line, std::string_view word) {
  TWords words(line);
  return words.Next() == word && !words.Next();
}

std::optional<std::string> BestMoveOf(std::string_view line) {
  TWords words(line);
  if (words.Next() != "bestmove") return std::nullopt;
  // A bare "bestmove" gives the empty text, not nullopt.
  return std::string(words.Next().value_or(std::string_view()));
}

std::vector<std::string> StrengthCommands(const TIdentity& identity, int elo) {
  const std::optional<TEloRange> range = EloRangeOf(identity);
  if (!range) return {};
  // The engine's own spelling is used because Find ignores case, and Find finds the option here
  // because EloRangeOf returned a range.
  const std::string limit = identity.Find("UCI_LimitStrength")->Name;
  if (elo == 0) return {SetOptionCommand({limit, "false"})};
  return {SetOptionCommand({limit, "true"}),
          SetOptionCommand(
              {identity.Find("UCI_Elo")->Name, std::to_string(std::clamp(elo, range->Min, range->Max))})};
}

std::string InSeconds(int ms) {
  // Rounds up, so 1500 ms gives "2 seconds", 1000 gives "1 second" and 0 gives "0 seconds".
  const int seconds = (ms + 999) / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace uci
