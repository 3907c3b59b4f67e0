#pragma once

// A player of book moves: the book read from its file at the first move asked
// of it, and a weighted-random book move in a position. A file that is
// missing or refused is no book: its player has no move, and the caller
// searches.

#include "chess/Move.h"
#include "chess/OpeningBook.h"
#include "chess/Position.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace chess {

class TBookPlayer {
 public:
  TBookPlayer(std::string file, std::uint64_t seed) : FFile(std::move(file)), FRandom(seed) {}

  // Another file, read at the next move asked for.
  void SetFile(std::string file);
  const std::string& File() const { return FFile; }
  // The choices that follow are those of the seed.
  void Seed(std::uint64_t seed) { FRandom.seed(seed); }

  // One of the book's moves in position (PickBookMove); nothing when there is
  // no book or it has none there.
  std::optional<TMove> Move(const TPosition& position);

 private:
  std::string FFile;
  bool FRead = false;
  std::optional<TOpeningBook> FBook;
  std::mt19937_64 FRandom;
};

}  // namespace chess
