#pragma once

// The class of one half-move, judged as lichess judges it: by the mover's loss
// of winning chances between the evaluations before and after it, and by the
// forced mates it lets in or lets slip; and the names and PGN marks of the
// classes.

#include "review/Score.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace review {

enum class TClass : std::uint8_t { Best, Good, Inaccuracy, Mistake, Blunder };

// The class of a half-move from the evaluations of the positions before and
// after it (White's view, as TScore holds them), everything judged from the
// mover's view:
// - the engine's own choice is Best: by its own account no move was better,
//   and a loss the evaluations show is their disagreement, not the mover's;
// - with both evaluations in centipawns, the loss of WinningChances: at least
//   0.3 a Blunder, at least 0.2 a Mistake, at least 0.1 an Inaccuracy;
// - where a mate stands in either, two turns count. A mate against the mover
//   appears: an Inaccuracy when the evaluation before was below -9.99, a
//   Mistake below -7.00, else a Blunder. The mover's own mate slips away: an
//   Inaccuracy when the evaluation after is above +9.99, a Mistake above
//   +7.00, else (a mate against the mover included) a Blunder. A slower mate,
//   or a mate against the mover that stays or goes, is no fault;
// - any other move is Good.
TClass Classify(TScore before, TScore after, bool whiteMoved, bool engineChoice);

// The tool's words: "best", "good", "inaccuracy", "mistake", "blunder".
std::string_view ClassName(TClass moveClass);

// The NAG that marks a weak move in PGN: 6 ("?!") an Inaccuracy, 2 ("?") a
// Mistake, 4 ("??") a Blunder; 0 for Best and Good, which carry none.
int ClassNag(TClass moveClass);
// The class those three NAGs mark; none for any other number.
std::optional<TClass> ClassOfNag(int nag);

}  // namespace review
