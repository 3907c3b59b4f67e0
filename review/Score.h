#pragma once

// Evaluations: a position's score from White's view, as centipawns or a
// forced mate; lichess's winning-chance curve over it; and its text forms, as
// the review's lines show it ("+0.35", "#-2") and as a PGN [%eval] command
// holds it ("0.35", "#-2").

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace review {

// A position's evaluation from White's view, whichever side is to move.
struct TScore {
  enum class TKind : std::uint8_t { Centipawns, WhiteMates, BlackMates };
  TKind Kind = TKind::Centipawns;
  // Centipawns, positive when White stands better; for a mate, the winner's
  // moves until it falls, 0 when the side to move is mated on the board.
  // Within the bounds below, as Centipawns and MateIn hold it.
  int Value = 0;

  bool IsMate() const { return Kind != TKind::Centipawns; }
  friend bool operator==(const TScore&, const TScore&) = default;
};

// No engine gives scores beyond these.
inline constexpr int kMaxCentipawns = 100000;
inline constexpr int kMaxMateMoves = 1000;

constexpr TScore Centipawns(int centipawns) {
  return {TScore::TKind::Centipawns, std::clamp(centipawns, -kMaxCentipawns, kMaxCentipawns)};
}
// A forced mate in moves by White (whiteMates) or by Black.
constexpr TScore MateIn(int moves, bool whiteMates) {
  return {whiteMates ? TScore::TKind::WhiteMates : TScore::TKind::BlackMates,
          std::clamp(moves, 0, kMaxMateMoves)};
}

// The same evaluation from Black's view, or Black's seen from White's: the
// side each number favours swaps.
TScore Flipped(TScore score);

// An engine's score as UCI reports it, from the side to move's view
// (centipawns, or moves until mate, negative when the side to move is mated),
// as White's view.
TScore FromSideToMove(bool mate, int value, bool whiteToMove);

// lichess's winning chances for a centipawn score, 2 / (1 + exp(-0.00368208 *
// centipawns)) - 1: from -1 (lost) through 0 (even) to +1 (won), for the side
// whose view the centipawns take.
double WinningChances(int centipawns);

// White's Win% as accuracy reads a score, 50 + 50 * WinningChances: centipawns
// held within +-kWinPercentCeiling, and a mate counted as that ceiling for its
// winner.
inline constexpr int kWinPercentCeiling = 1000;
double WinPercent(TScore score);

// "+0.35", "-2.10", "0.00"; "#3" when White mates in 3, "#-2" when Black mates
// in 2, "#0" and "#-0" for a mate on the board.
std::string ScoreText(TScore score);
// The argument of a PGN [%eval] command, as lichess writes it: ScoreText
// without a plus sign ("0.35", "-2.10", "#3", "#-2").
std::string EvalArgument(TScore score);

// Reads either form: pawns with an optional sign and decimals, rounded to the
// centipawn, or "#" and a signed count of moves; an engine's depth after a
// comma ("0.35,20") is passed over. None for any other text and for scores
// beyond the bounds.
std::optional<TScore> ReadScore(std::string_view text);

}  // namespace review
