#pragma once

// Taking back the player's last move: the game is cut before it.

class TChessBrd;

// Cuts the record's end off the board's game: the player's last move and the
// computer's reply to it, or the player's move alone while the reply has not
// come. Returns the half-moves taken back, 0 when the player has none.
int TakeBackPlayersMove(TChessBrd& board);
