#pragma once

// The text of the UCI protocol as a graphical interface speaks it: reading an
// engine's handshake and its moves, and writing its strength settings.

#include "uci/Options.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uci {

// What an engine tells about itself before "uciok".
struct TIdentity {
  std::string Name;
  std::string Author;
  std::vector<TOption> Options;

  // The option of that name, compared without case; nullptr when not offered.
  const TOption* Find(std::string_view name) const;
};

// The range of Elo an engine can be limited to, from UCI_LimitStrength and
// UCI_Elo; nullopt when it does not offer both.
struct TEloRange {
  int Min = 0;
  int Max = 0;
  friend bool operator==(const TEloRange&, const TEloRange&) = default;
};
std::optional<TEloRange> EloRangeOf(const TIdentity& identity);

// The engine's name as the player sees it: its "id name", else the file name
// of its program, each cut short with its control and bidirectional control
// characters left out (chess::Quoted).
std::string NameOf(const TIdentity& identity, std::string_view fileName);

// Takes one line of the handshake into identity: "id name", "id author" and
// "option" lines; every other line is ignored, as UCI asks. True for "uciok".
bool ReadHandshakeLine(std::string_view line, TIdentity& identity);

// Whether the line, blanks around it trimmed, is exactly word ("readyok").
bool IsWord(std::string_view line, std::string_view word);

// For a "bestmove" line, the move it names (the empty text when none is
// named); nullopt for every other line. A "ponder" part is ignored.
std::optional<std::string> BestMoveOf(std::string_view line);

// The setoption commands that make an engine play at elo, clamped to its
// range, or at full strength for elo 0. An engine without the options gets
// none and plays at full strength.
std::vector<std::string> StrengthCommands(const TIdentity& identity, int elo);

// A time limit in words for the messages about an engine: "1 second",
// "15 seconds", rounded up.
std::string InSeconds(int ms);

}  // namespace uci
