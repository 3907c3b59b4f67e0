#pragma once

// A move as two squares and, for a promotion, the piece the pawn becomes.

#include "chess/Pieces.h"
#include "chess/Result.h"
#include "chess/Square.h"

#include <string>
#include <string_view>

namespace chess {

struct TMove {
  Square From = None;
  Square To = None;
  char Promotion = 0;  // a letter of either case; 0 gives a queen

  friend bool operator==(const TMove&, const TMove&) = default;
};

// "e2e4", "e7e8q": the squares and a lower-case promotion letter.
inline std::string LongName(const TMove& move) {
  std::string name = SquareName(move.From) + SquareName(move.To);
  if (move.Promotion) name += LowerCase(move.Promotion);
  return name;
}

// Reads "e2e4" or "e7e8q"; refused when the text is neither.
inline TResult<TMove> ReadLongName(std::string_view text) {
  const TFailure malformed{"expected e2e4, or e7e8q to promote"};
  if (text.size() != 4 && text.size() != 5) return malformed;
  const TMove read{ReadSquare(text, 0), ReadSquare(text, 2), text.size() == 5 ? text[4] : '\0'};
  if (read.From == None || read.To == None) return malformed;
  if (read.Promotion && (!IsPromotionLetter(read.Promotion) || read.Promotion != LowerCase(read.Promotion)))
    return malformed;
  return read;
}

}  // namespace chess
