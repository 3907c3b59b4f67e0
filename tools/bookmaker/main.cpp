// tavrenchi-bookmaker: writes a Polyglot opening book made from the built-in
// opening table, for machines without a book of their own.
//   tavrenchi-bookmaker BOOK
// Every move of a named line is a book move, weighing as many as the named
// lines that pass through it, so that the moves that start the most lines are
// played most often.

#include "chess/OpeningBook.h"
#include "chess/Openings.h"
#include "chess/PolyglotKey.h"
#include "chess/PolyglotMove.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace {

// Book entries from the lines: one per position and move, by the lines
// through it.
std::vector<chess::TBookEntry> BookEntries(const std::vector<chess::TOpeningLine>& lines) {
  std::map<std::pair<std::uint64_t, std::uint16_t>, unsigned> linesThrough;
  for (const chess::TOpeningLine& line : lines) {
    chess::TPosition position;
    for (const chess::TMove& move : line.Moves) {
      ++linesThrough[{chess::PolyglotKey(position), chess::PolyglotMoveCode(position, move)}];
      position.Play(move);
    }
  }
  std::vector<chess::TBookEntry> entries;
  for (const auto& [entry, count] : linesThrough)
    entries.push_back({entry.first, entry.second, static_cast<std::uint16_t>(std::min(count, 0xFFFFu))});
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tavrenchi-bookmaker BOOK\n", stderr);
    return 2;
  }
  const chess::TResult<std::vector<chess::TOpeningLine>> lines =
      chess::ReadOpeningLines(chess::BuiltInOpeningTable());
  if (!lines) {
    std::fprintf(stderr, "tavrenchi-bookmaker: the opening table: %s\n", lines.Error().c_str());
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  chess::WriteBook(out, BookEntries(*lines));
  out.close();
  if (!out) {
    std::fprintf(stderr, "tavrenchi-bookmaker: cannot write %s\n", argv[1]);
    return 2;
  }
  return 0;
}
