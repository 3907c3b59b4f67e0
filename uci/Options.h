#pragma once

// An engine's options as UCI words them: the "option" line an engine offers
// one with, the "setoption" command a GUI sets one with, and the values a
// check or spin option takes.

#include <optional>
#include <string>
#include <string_view>

namespace uci {

// One "option name N type T default D min A max B" line; Min and Max belong
// to spin options only.
struct TOption {
  std::string Name;
  std::string Type;
  std::string Default;
  int Min = 0;
  int Max = 0;
  friend bool operator==(const TOption&, const TOption&) = default;
};

// The line that offers the option.
std::string OptionLine(const TOption& option);
// The option an "option" line offers; nullopt for any other line and for one
// without a name. Each part is the words up to the next part's key, joined
// by single blanks; a spin's bounds that are no numbers read as 0.
std::optional<TOption> ReadOptionLine(std::string_view line);

// The value a check option ("true" or "false", without case, as 1 or 0) or a
// spin option (an integer within its bounds) takes from the text; nullopt
// when it takes none.
std::optional<int> ReadValue(const TOption& option, std::string_view text);

// "setoption name NAME value VALUE": the name may hold blanks, and the value
// is all that follows the first "value".
struct TSetOption {
  std::string Name;
  std::string Value;
  friend bool operator==(const TSetOption&, const TSetOption&) = default;
};
std::string SetOptionCommand(const TSetOption& setting);
// From the words after "setoption"; nullopt when they do not begin with "name".
std::optional<TSetOption> ReadSetOption(std::string_view words);

}  // namespace uci
