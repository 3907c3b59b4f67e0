#pragma once

// Polyglot opening books: a book read whole from a file, the book moves of a
// position with their weights, a weighted-random pick among them, and the
// writing of a book.

#include "chess/Move.h"
#include "chess/Position.h"
#include "chess/Result.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace chess {

// One entry of a book file: 16 bytes, each number highest byte first.
struct TBookEntry {
  std::uint64_t Key = 0;     // PolyglotKey of the position
  std::uint16_t Move = 0;    // PolyglotMoveCode
  std::uint16_t Weight = 0;  // relative to the position's other moves
  std::uint32_t Learn = 0;   // kept for the writer; nothing here reads it
};
inline constexpr std::size_t kBookEntryBytes = 16;

// The largest book read: many times the largest books in common use, and
// small enough to hold in memory.
inline constexpr std::size_t kBookMaxBytes = std::size_t{64} << 20;

struct TBookMove {
  TMove Move;
  unsigned Weight = 0;  // 0: listed, never picked
};

class TOpeningBook {
 public:
  // Reads a whole book. Refused, with the reason, when the stream fails or
  // holds no entry, when it ends inside an entry (its size no multiple of 16
  // bytes), passes kBookMaxBytes, or holds its entries out of key order.
  static TResult<TOpeningBook> Read(std::istream& in);
  // Reads the file at path; refused as Read refuses, or with the system's
  // reason when the file cannot be opened.
  static TResult<TOpeningBook> Open(const std::string& path);

  // The book's legal moves in position, highest weight first and in the
  // book's order among equal weights. A move the book holds twice is listed
  // once with its weights added; a code that names no legal move there
  // (ReadPolyglotMove) is skipped.
  std::vector<TBookMove> Moves(const TPosition& position) const;

  std::size_t Entries() const { return FEntries.size(); }

 private:
  explicit TOpeningBook(std::vector<TBookEntry> entries) : FEntries(std::move(entries)) {}

  std::vector<TBookEntry> FEntries;  // sorted by key
};

// One of moves, each with the chance of its weight over the sum of weights;
// nothing when no move weighs above 0. The same generator state gives the
// same move.
std::optional<TMove> PickBookMove(const std::vector<TBookMove>& moves, std::mt19937_64& random);

// Writes entries as a book file: sorted by key, and by weight from the
// highest among a key's entries. The caller checks out for failure.
void WriteBook(std::ostream& out, std::vector<TBookEntry> entries);

}  // namespace chess
