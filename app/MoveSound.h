#pragma once

// Which sound a move makes, judged from the game after it.

#include "app/Sounds.h"
#include "chess/Game.h"

#include <optional>

// The sound of the half-move that led to the game's shown position: the
// game's end, else check, castling, a capture (en passant too) or a plain
// move, the first that holds. None at the record's first position.
std::optional<TSound> SoundOfLastMove(const chess::TGame& game);
