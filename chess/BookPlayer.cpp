/*
 * Reads the book lazily: SetFile clears the book and the read flag, and the next Move opens the
 * file once before picking weighted-random moves.
 */
#include "chess/BookPlayer.h"

namespace chess {

void TBookPlayer::SetFile(std::string file) {
  FFile = std::move(file);
  FRead = false;
  FBook.reset();
}

std::optional<TMove> TBookPlayer::Move(const TPosition& position) {
  if (!FRead) {
    // The flag is set before opening, so a missing or refused file is not tried again until
    // SetFile.
    FRead = true;
    if (TResult<TOpeningBook> read = TOpeningBook::Open(FFile)) FBook = std::move(*read);
  }
  if (!FBook) return std::nullopt;
  return PickBookMove(FBook->Moves(position), FRandom);
}

}  // namespace chess
