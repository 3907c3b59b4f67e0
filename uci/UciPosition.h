#pragma once

// The position an engine is asked to move in, as UCI names it, and the rules
// that judge the engine's answer there.

#include "chess/Game.h"
#include "chess/Move.h"
#include "chess/Position.h"

#include <string>

namespace uci {

struct TQuestion {
  std::string Command;        // "position startpos moves e2e4 ..." or "position fen ... moves ..."
  chess::TPosition Position;  // where the engine is to move
};

// The shown position of game as its record's first position and the
// half-moves played from there, so that the engine sees repetitions; the
// shown position alone when the record does not lead to it.
TQuestion QuestionOf(const chess::TGame& game);

// A legal move of the side to move, whose promotion letter is given exactly
// when a pawn reaches the last rank.
bool IsLegalAnswer(const chess::TPosition& position, const chess::TMove& move);

}  // namespace uci
