#pragma once

// PGN: a game in the form other chess programs read and write.

#include "chess/Game.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chess {

// The seven tag roster and any further tags.
struct TPgnTags {
  std::string Event = "?";
  std::string Site = "?";
  std::string Date = "????.??.??";
  std::string Round = "?";
  std::string White = "?";
  std::string Black = "?";
  // Empty for the game's own result (GameResult).
  std::string Result;
  // Tags beyond the roster, written in this order after it and after the
  // game's own SetUp and FEN; any given SetUp or FEN is left out.
  std::vector<std::pair<std::string, std::string>> Others;
};

// "YYYY.MM.DD".
std::string PgnDate(int year, int month, int day);
// Today's local date as PgnDate writes it.
std::string PgnDateToday();
// The name of the computer's side playing at a search level.
std::string ComputerPlayerName(int level);

// The result of the record's last position (TGame::FinalOutcome): "1-0" or
// "0-1" after mate, "1/2-1/2" after stalemate, a threefold repetition, a dead
// position or the fifty-move rule, "*" while the game goes on or the record
// ends it undecided.
std::string GameResult(const TGame& game);

// What the main line says of a position beside its moves: the mark of the
// half-move that led to it and an evaluation.
struct TPgnNote {
  // A NAG, written as "$2" after the move. Reading keeps only the marks of a
  // weak move, 2 ("?"), 4 ("??") and 6 ("?!"), from a NAG or from the move's
  // suffix; 0 for none.
  int Nag = 0;
  // The argument of a [%eval] command, such as "0.35" or "#-3", written as
  // the comment {[%eval 0.35]}; empty for none.
  std::string Eval;

  friend bool operator==(const TPgnNote&, const TPgnNote&) = default;
};

// The whole record as one game, as the move list shows it whatever position
// is shown: the seven tag roster, SetUp and FEN when the game started
// elsewhere than at the standard start, the moves in SAN with their numbers,
// lines of at most kPgnLineLength characters, and the result. notes[0], when
// given, stands before the first move and notes[i] after half-move i; Black's
// move after a note carries its number again ("12..."). clocks[i], when
// given and not empty, is the argument of a [%clk] command after half-move i,
// such as "0:04:58" (PgnClockText), written in one comment with the note's
// evaluation; reading keeps none.
std::string WritePgn(const TGame& game, const TPgnTags& tags, const std::vector<TPgnNote>& notes = {},
                     const std::vector<std::string>& clocks = {});
inline constexpr std::size_t kPgnLineLength = 80;

struct TPgnGame {
  std::vector<std::pair<std::string, std::string>> Tags;  // in file order, values in UTF-8
  TGame Game;
  std::string Result = "*";  // the game's result token
  // One for each position of the main line: Notes[0] for what stands before
  // the first move, Notes[i] for what follows half-move i.
  std::vector<TPgnNote> Notes = std::vector<TPgnNote>(1);
  // Comments, variations or annotations were read past: the game keeps none.
  bool CommentsDropped = false;
  // Of those, some that the Notes do not hold either: anything beside a
  // comment's [%eval] command, another NAG, a variation.
  bool OtherCommentsDropped = false;

  // The value of a tag, empty when the game has none.
  std::string Tag(std::string_view name) const;
  // The game's tags to write it again: the roster, its result, the others.
  TPgnTags WritableTags() const;
};

// Reads the first game of in, with any tags, comments, variations and
// annotations, replays each move through the rules, and stops after it: the
// rest of the stream is never read. A repetition, the fifty-move rule or a
// dead position ends no game here: in a real game a player claims them, or
// play goes on. Of the main line's annotations, the Notes keep a comment's
// [%eval] command and a weak move's mark; anything else a comment holds, any
// other NAG or suffix, and every variation, is read past. Refused
// with one line that says why: naming the move number and text of a bad move,
// the limit a game passes, or the reason the stream failed to read.
TResult<TPgnGame> ReadPgn(std::istream& in);

// What one game may hold, so that any stream is read or refused in a fraction
// of a second and at most a few tens of MB, whatever it holds; each limit is
// far beyond real games (a game holds at most TGameRecord::kMoves moves).
// The bytes read for one game, with anything before it, comments and
// variations included: past them, reading stops.
inline constexpr std::size_t kPgnMaxGameBytes = std::size_t{8} << 20;
// Tags of one game: real games have a few dozen at most.
inline constexpr std::size_t kPgnMaxTags = 256;
// One tag from its '[' on, name and value: a FEN or a long title fits well.
inline constexpr std::size_t kPgnMaxTagBytes = std::size_t{4} << 10;
// One comment from its '{' or ';' on: room for pages of notes or analysis.
inline constexpr std::size_t kPgnMaxCommentBytes = std::size_t{64} << 10;

}  // namespace chess
