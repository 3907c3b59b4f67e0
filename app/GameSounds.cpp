/*
 * Wires the session's sounds to the board: each half-move's sound once MoveMade fires, and the
 * illegal sound when the board refuses one.
 */
#include "app/GameSounds.h"

#include "app/GameSession.h"
#include "app/MoveSound.h"
#include "board/ChessBrd.h"

void SoundTheGame(TGameSession& session) {
  TChessBrd& board = session.Board();
  TSounds& sounds = session.Sounds();
  QObject::connect(&session, &TGameSession::MoveMade, &sounds, [&board, &sounds] {
    // A move with no sound of its own plays nothing.
    if (const std::optional<TSound> sound = SoundOfLastMove(board.Game())) sounds.Play(*sound);
  });
  board.OnMoveRefused = [&sounds](TObject*) { sounds.Play(TSound::Illegal); };
}
