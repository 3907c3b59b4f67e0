// The opening table: read from its text, indexed by position, and asked for
// the name of a position or a game.

#include "chess/Openings.h"

#include "chess/MessageText.h"
#include "chess/PolyglotKey.h"
#include "chess/San.h"

#include <algorithm>
#include <sstream>

namespace chess {

namespace {

constexpr std::string_view kHeading = "eco\tname\tpgn";

// The pieces of text between separators.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    pieces.push_back(text.substr(at, end - at));
    if (end == text.npos) return pieces;
    at = end + 1;
  }
}

// "12.": a move number, read past.
bool IsMoveNumber(std::string_view token) {
  const std::size_t dot = token.find_first_not_of("0123456789");
  return dot > 0 && dot != token.npos && token.find_first_not_of('.', dot) == token.npos;
}

// The moves of "1. e4 c5 2. Nf3" from the start position.
TResult<std::vector<TMove>> ReadMoves(std::string_view text) {
  std::vector<TMove> moves;
  TPosition position;
  std::istringstream tokens{std::string(text)};
  for (std::string token; tokens >> token;) {
    if (IsMoveNumber(token)) continue;
    const TResult<TMove> move = ReadSan(position, token);
    if (!move) return TFailure{"\"" + Quoted(token) + "\": " + move.Error()};
    moves.push_back(*move);
    position.Play(*move);
  }
  if (moves.empty()) return TFailure{"the line has no moves"};
  return moves;
}

TResult<TOpeningLine> ReadLine(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() != 3 || std::ranges::any_of(fields, [](std::string_view field) { return field.empty(); }))
    return TFailure{"expected ECO code, name and moves, separated by tabs"};
  TResult<std::vector<TMove>> moves = ReadMoves(fields[2]);
  if (!moves) return TFailure{moves.Error()};
  return TOpeningLine{{std::string(fields[0]), std::string(fields[1])}, std::move(*moves)};
}

}  // namespace

TResult<std::vector<TOpeningLine>> ReadOpeningLines(std::string_view table) {
  std::vector<TOpeningLine> lines;
  int number = 0;
  for (const std::string_view line : Split(table, '\n')) {
    ++number;
    if (line.empty() || line == kHeading) continue;
    TResult<TOpeningLine> read = ReadLine(line);
    if (!read)
      return TFailure{"line " + std::to_string(number) + ", \"" + Quoted(line) + "\": " + read.Error()};
    lines.push_back(std::move(*read));
  }
  return lines;
}

TOpenings::TOpenings(const std::vector<TOpeningLine>& lines) {
  for (const TOpeningLine& line : lines) {
    TPosition position;
    for (const TMove& move : line.Moves) position.Play(move);
    FByKey.try_emplace(PolyglotKey(position), line.Opening);
  }
}

const TOpening* TOpenings::Find(const TPosition& position) const {
  const auto found = FByKey.find(PolyglotKey(position));
  return found == FByKey.end() ? nullptr : &found->second;
}

const TOpening* TOpenings::Classify(const TGame& game) const {
  TPosition position = game.FirstPosition();
  const TOpening* named = Find(position);
  for (const TMove& move : game.RecordedMoves()) {
    position.Play(move);
    if (const TOpening* found = Find(position)) named = found;
  }
  return named;
}

const TOpenings& BuiltInOpenings() {
  static const TOpenings openings = [] {
    const TResult<std::vector<TOpeningLine>> read = ReadOpeningLines(BuiltInOpeningTable());
    // The table is the project's own, and its tests read it whole: it never fails here.
    return TOpenings(read ? *read : std::vector<TOpeningLine>{});
  }();
  return openings;
}

}  // namespace chess
