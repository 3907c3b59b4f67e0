/*
 * Chooses the sound for the game's last half-move by comparing the current position with the one
 * the record holds from before that move. The first match wins, in this order: no sound before the
 * record's first half-move, then game end, check, castling, capture and plain move.
 */
#include "app/MoveSound.h"

#include "chess/Rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// The count drops only when a piece leaves the board, so a capture shows even when made en
// passant.
long PieceCount(const chess::TPosition& position) {
  const std::string placement = position.Placement();
  return std::count_if(placement.begin(), placement.end(), [](char c) { return c != chess::kBlank; });
}

}  // namespace

std::optional<TSound> SoundOfLastMove(const chess::TGame& game) {
  const chess::TGameRecord& record = game.Record();
  const bool whiteMoved = !game.WhiteToMove();
  // After Black's reply the move number has already advanced: after 1. e4 e5 it is 2, so the move
  // played was 1.
  const int move = whiteMoved ? game.CurrentMove() : game.CurrentMove() - 1;
  // There is no sound when no half-move was played after the record's starting position.
  if (chess::Ply(move, whiteMoved) < chess::Ply(record.FirstMove(), record.FirstWhiteToMove())) return {};
  if (game.Outcome().Over()) return TSound::GameEnd;
  const chess::TPosition& after = game.Position();
  if (chess::KingAttacked(after.Board, whiteMoved ? 'k' : 'K')) return TSound::Check;
  const chess::MoveInfo& played = record.Slot(move, whiteMoved);
  const chess::TPosition before = record.PositionAt(move, whiteMoved);
  const bool kingMoved = std::toupper(static_cast<unsigned char>(before.Board[played.FromSquare])) == 'K';
  // A king that moves two files is castling.
  if (kingMoved && std::abs(chess::FileOf(played.FromSquare) - chess::FileOf(played.ToSquare)) == 2)
    return TSound::Castle;
  if (PieceCount(after) < PieceCount(before)) return TSound::Capture;
  return TSound::Move;
}
