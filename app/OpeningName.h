#pragma once

// The opening of the game in the window, by the built-in table of named
// openings: in words for the status bar and a screen reader, and as the ECO
// and Opening tags of the game written as PGN.

#include "chess/Game.h"
#include "chess/Openings.h"
#include "chess/Pgn.h"

#include <string>

// The opening of the position the board shows: that of the last named
// position from the game's first one up to it; nullptr when none is named.
const chess::TOpening* ShownOpening(const chess::TGame& game);

// "Sicilian Defense: Modern Variations (B50)"; empty for none.
std::string OpeningText(const chess::TOpening* opening);

// Unless the tags name an opening already (ECO or Opening), they get those of
// the whole game (TOpenings::Classify), when it has one.
void AddOpeningTags(chess::TPgnTags& tags, const chess::TGame& game);
