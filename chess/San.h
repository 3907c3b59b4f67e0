#pragma once

// SAN, standard algebraic notation: written as the standard has it, read as
// real files write it.

#include "chess/Move.h"
#include "chess/Position.h"
#include "chess/Result.h"

#include <string>
#include <string_view>

namespace chess {

// The SAN of a legal move of the side to move: piece letter, the least
// disambiguation (file, else rank, else both), "x" for a capture, "=Q" for a
// promotion, "O-O" and "O-O-O", then "+" for check or "#" for mate. A
// promotion without a piece gives a queen.
std::string WriteSan(const TPosition& position, const TMove& move);

// Reads a move of the side to move, with or without "+", "#", "!", "?" and
// the "=" of a promotion; "0-0" for "O-O"; long forms such as "Ng1f3",
// "e2e4", "e2-e4" or "e7e8q". Refused, with the reason, when the text is
// unreadable, illegal or ambiguous.
TResult<TMove> ReadSan(const TPosition& position, std::string_view text);

}  // namespace chess
