#pragma once

// Opening names: the ECO code and name of a position from a table of named
// lines, matched by position so that transpositions are named, and the
// opening of a game: that of the last named position it reached.

#include "chess/Game.h"
#include "chess/Move.h"
#include "chess/Position.h"
#include "chess/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chess {

struct TOpening {
  std::string Eco;   // "B50"
  std::string Name;  // "Sicilian Defense: Modern Variations"
  friend bool operator==(const TOpening&, const TOpening&) = default;
};

// A line of the table: the moves from the start position and the opening
// that the position they reach bears.
struct TOpeningLine {
  TOpening Opening;
  std::vector<TMove> Moves;
};

// Reads a table: one line each of ECO code, name and moves from the start in
// SAN with their numbers ("1. e4 c5 2. Nf3 d6"), separated by tabs. The
// heading "eco\tname\tpgn" and blank lines are skipped. Refused with the
// line's number and what is wrong with it.
TResult<std::vector<TOpeningLine>> ReadOpeningLines(std::string_view table);

class TOpenings {
 public:
  // Where lines reach the same position, the first names it.
  explicit TOpenings(const std::vector<TOpeningLine>& lines);

  // The opening the position bears, or nullptr.
  const TOpening* Find(const TPosition& position) const;
  // The opening of the game: that of the last position of its record that
  // bears one, from its last position back to its first; nullptr when none
  // does.
  const TOpening* Classify(const TGame& game) const;

  std::size_t Positions() const { return FByKey.size(); }

 private:
  std::unordered_map<std::uint64_t, TOpening> FByKey;  // by PolyglotKey
};

// The table the project ships (resources/openings), built into the library.
std::string_view BuiltInOpeningTable();
// The openings of that table, made once on first use.
const TOpenings& BuiltInOpenings();

}  // namespace chess
