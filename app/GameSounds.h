#pragma once

// The game heard: each half-move's sound, the player's and the computer's,
// and the illegal move's when the board refuses the player's try.

class TGameSession;

void SoundTheGame(TGameSession& session);
