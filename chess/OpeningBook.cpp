// Polyglot book files: reading, looking a position up, picking a move, and
// writing.

#include "chess/OpeningBook.h"

#include "chess/MessageText.h"
#include "chess/PolyglotKey.h"
#include "chess/PolyglotMove.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>

namespace chess {

namespace {

using TEntryBytes = unsigned char[kBookEntryBytes];
// Entries read at a time.
constexpr std::size_t kChunkEntries = 4096;

std::uint64_t ReadNumber(const unsigned char* bytes, int count) {
  std::uint64_t number = 0;
  for (int i = 0; i < count; ++i) number = number << 8 | bytes[i];
  return number;
}

void WriteNumber(unsigned char* bytes, int count, std::uint64_t number) {
  for (int i = count - 1; i >= 0; --i, number >>= 8) bytes[i] = static_cast<unsigned char>(number & 0xFF);
}

TBookEntry ReadEntry(const unsigned char* bytes) {
  return {ReadNumber(bytes, 8), static_cast<std::uint16_t>(ReadNumber(bytes + 8, 2)),
          static_cast<std::uint16_t>(ReadNumber(bytes + 10, 2)),
          static_cast<std::uint32_t>(ReadNumber(bytes + 12, 4))};
}

void WriteEntry(TEntryBytes bytes, const TBookEntry& entry) {
  WriteNumber(bytes, 8, entry.Key);
  WriteNumber(bytes + 8, 2, entry.Move);
  WriteNumber(bytes + 10, 2, entry.Weight);
  WriteNumber(bytes + 12, 4, entry.Learn);
}

bool KeyBefore(const TBookEntry& a, const TBookEntry& b) { return a.Key < b.Key; }

}  // namespace

TResult<TOpeningBook> TOpeningBook::Read(std::istream& in) {
  std::vector<TBookEntry> entries;
  std::vector<unsigned char> chunk(kChunkEntries * kBookEntryBytes);
  std::size_t size = 0;
  for (std::size_t got = chunk.size(); got == chunk.size();) {
    in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    got = static_cast<std::size_t>(in.gcount());
    size += got;
    if (size > kBookMaxBytes)
      return TFailure{"the book is larger than the " + ByteSize(kBookMaxBytes) + " a book may take"};
    if (got % kBookEntryBytes != 0)
      return TFailure{"the book ends inside an entry: its " + ByteSize(size) + " are no whole number of " +
                      std::to_string(kBookEntryBytes) + "-byte entries"};
    for (std::size_t at = 0; at < got; at += kBookEntryBytes) entries.push_back(ReadEntry(&chunk[at]));
  }
  if (in.bad()) return TFailure{"the book could not be read"};
  if (entries.empty()) return TFailure{"the book holds no entries"};
  const auto unsorted = std::is_sorted_until(entries.begin(), entries.end(), KeyBefore);
  if (unsorted != entries.end())
    return TFailure{"the book's entries are out of key order at entry " +
                    std::to_string(unsorted - entries.begin() + 1)};
  return TOpeningBook(std::move(entries));
}

TResult<TOpeningBook> TOpeningBook::Open(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return TFailure{"cannot open " + Printable(path) + ": " + std::strerror(errno)};
  TResult<TOpeningBook> book = Read(in);
  if (!book) return TFailure{Printable(path) + ": " + book.Error()};
  return book;
}

std::vector<TBookMove> TOpeningBook::Moves(const TPosition& position) const {
  const auto [first, last] =
      std::equal_range(FEntries.begin(), FEntries.end(), TBookEntry{.Key = PolyglotKey(position)}, KeyBefore);
  std::vector<TBookMove> moves;
  for (auto entry = first; entry != last; ++entry) {
    const std::optional<TMove> move = ReadPolyglotMove(position, entry->Move);
    if (!move) continue;
    const auto listed =
        std::find_if(moves.begin(), moves.end(), [&](const TBookMove& m) { return m.Move == *move; });
    if (listed != moves.end())
      listed->Weight += entry->Weight;
    else
      moves.push_back({*move, entry->Weight});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const TBookMove& a, const TBookMove& b) { return a.Weight > b.Weight; });
  return moves;
}

std::optional<TMove> PickBookMove(const std::vector<TBookMove>& moves, std::mt19937_64& random) {
  std::uint64_t total = 0;
  for (const TBookMove& move : moves) total += move.Weight;
  if (total == 0) return std::nullopt;
  std::uint64_t draw = std::uniform_int_distribution<std::uint64_t>(0, total - 1)(random);
  // The draw lies below the total: some move takes it.
  auto move = moves.begin();
  for (; draw >= move->Weight; ++move) draw -= move->Weight;
  return move->Move;
}

void WriteBook(std::ostream& out, std::vector<TBookEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const TBookEntry& a, const TBookEntry& b) {
    return a.Key != b.Key ? a.Key < b.Key : a.Weight > b.Weight;
  });
  TEntryBytes bytes;
  for (const TBookEntry& entry : entries) {
    WriteEntry(bytes, entry);
    out.write(reinterpret_cast<const char*>(bytes), kBookEntryBytes);
  }
}

}  // namespace chess
