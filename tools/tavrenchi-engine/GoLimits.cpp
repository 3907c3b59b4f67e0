/*
 * Parses the words of a UCI go command into limits, then turns them into a time budget and a test
 * of whether another iteration fits. ReadGoLimits walks the words with a TWords reader, peeking at
 * the word after each keyword and consuming it only when used.
 */
#include "tools/tavrenchi-engine/GoLimits.h"

#include "uci/Words.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace uci {

namespace {

// Moves to go assumed when the clock holds the rest of the game.
constexpr int DefaultMovesToGo = 30;

// A number beyond the type's range reads as its nearest end.
std::optional<std::int64_t> ReadNumber(std::string_view word) {
  std::int64_t value = 0;
  // A word counts only if from_chars takes all of it, so "12ms" and "+5" fail; an overflowing
  // number still reaches the word's end, and its sign picks the bound.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (end != word.data() + word.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return word.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

TGoLimits ReadGoLimits(std::string_view words) {
  TGoLimits limits;
  TWords reader(words);
  while (const auto word = reader.Next()) {
    if (*word == "infinite" || *word == "ponder") {
      (*word == "infinite" ? limits.Infinite : limits.Ponder) = true;
      continue;
    }
    if (*word == "searchmoves") {
      while (reader.Peek()) {
        const chess::TResult<chess::TMove> move = chess::ReadLongName(*reader.Peek());
        // The first word that is not a move ends the list and is left to be read as the next
        // keyword.
        if (!move) break;
        limits.SearchMoves.push_back(*move);
        reader.Next();
      }
      continue;
    }
    // The value is only peeked: when it is not a number the keyword is dropped and that word is
    // read as a keyword in turn.
    const auto value = reader.Peek() ? ReadNumber(*reader.Peek()) : std::nullopt;
    if (!value) continue;
    const Milliseconds time{std::clamp<std::int64_t>(*value, -LongestTime.count(), LongestTime.count())};
    if (*word == "depth") {
      limits.Depth = static_cast<int>(std::clamp<std::int64_t>(*value, 1, 1000));
    } else if (*word == "nodes") {
      limits.Nodes = static_cast<std::uint64_t>(std::max<std::int64_t>(*value, 1));
    } else if (*word == "movetime") {
      limits.MoveTime = time;
    } else if (*word == "wtime" || *word == "btime") {
      limits.Time[*word == "btime"] = time;
    } else if (*word == "winc" || *word == "binc") {
      limits.Increment[*word == "binc"] = std::max(time, Milliseconds{0});
    } else if (*word == "movestogo") {
      limits.MovesToGo = static_cast<int>(std::clamp<std::int64_t>(*value, 0, 1000));
    } else {
      continue;
    }
    reader.Next();
  }
  return limits;
}

std::optional<Milliseconds> TimeBudget(const TGoLimits& limits, bool whiteToMove) {
  const int side = whiteToMove ? 0 : 1;
  if (limits.MoveTime) return std::max(*limits.MoveTime, Milliseconds{1});
  if (!limits.Time[side]) return std::nullopt;
  const Milliseconds left = *limits.Time[side];
  // The reserve is the smaller of ClockReserve and half the clock: 60000 ms leaves 59950 usable,
  // 80 ms leaves 40.
  const Milliseconds usable = std::max(left - std::min(ClockReserve, left / 2), Milliseconds{1});
  const int moves = limits.MovesToGo > 0 ? limits.MovesToGo : DefaultMovesToGo;
  // With 60000 ms left, no movestogo and a 2000 ms increment: 60000/30 + 1500 = 3500 ms, within
  // the usable range.
  const Milliseconds share = left / moves + limits.Increment[side] * 3 / 4;
  return std::clamp(share, Milliseconds{1}, usable);
}

bool NextIterationFits(Microseconds elapsed, Microseconds last, Microseconds previous, Milliseconds target) {
  // Without a table of searched positions an iteration costs a few times the
  // one before; the growth of the last two, within sane bounds, is the guess.
  const double growth =
      previous.count() > 0 ? std::clamp(double(last.count()) / double(previous.count()), 2.0, 8.0) : 8.0;
  // Elapsed 300 ms, last 200, previous 50: growth 4, so 300 + 800 = 1100 ms, which misses a 1000
  // ms target. With previous zero, growth 8 is assumed.
  return elapsed.count() + growth * double(last.count()) <= double(Microseconds(target).count());
}

}  // namespace uci
