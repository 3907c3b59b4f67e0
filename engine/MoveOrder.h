#pragma once

#include "engine/EngineBoard.h"
#include "engine/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

// The order in which a node tries its moves: the highest score first, by
// selection rather than sorting, since after a cutoff the rest is never
// ordered. Among equal scores the earliest place in the list comes first, but
// every pick swaps the move that stood at its place down the list, so equal
// scores can change places. Node counts depend on this order exactly.

// The first place of the highest score from index on, for long ranges.
std::size_t HighestOfMany(std::span<const TMoveEntry> moves, std::size_t index);

// Brings the move to try next to moves[index]; the moves before it are tried.
// Nothing after them scores above the last of them, so a move that equals it
// is picked at once. Short ranges, the most, are scanned here.
inline void SelectNextMove(std::span<TMoveEntry> moves, std::size_t index) {
  if (index > 0 && moves[index].Score == moves[index - 1].Score) return;
  std::size_t best = index;
  if (moves.size() - index <= 8) {
    for (std::size_t i = index + 1; i < moves.size(); ++i)
      if (moves[i].Score > moves[best].Score) best = i;
  } else {
    best = HighestOfMany(moves, index);
  }
  std::swap(moves[index], moves[best]);
}

// The answers to a check, in the order in which selecting over all the moves
// of the node reaches them. Mostly that order is plain (by score, ties by
// place), and only the answers need generating: the whole list is generated
// only where a tie needs it, and selection over it only where the tie is not
// plain.
class TCheckAnswers {
 public:
  // From the ply's move list, holding every move (`wholeList`) or only the
  // answers (GenerateCheckAnswers).
  TCheckAnswers(TEngineBoard& board, Bitboard answers, bool wholeList);
  // The next answer, or false when none is left.
  bool Next(TEngineMove& move);

 private:
  struct TAnswer {
    TEngineMove Move;
    std::int32_t Score;
    std::int32_t Place;
  };
  static constexpr std::size_t MaxPlainAnswers = 32;
  bool Gather(int atMost);
  void GatherFromWholeList(int atMost);
  void UseWholeList();
  bool TakePlainly(TEngineMove& move);
  bool PlainTie(int score, int place) const;
  bool Select(TEngineMove& move);
  void StartSelecting(int atMost);

  TEngineBoard& FBoard;
  Bitboard FAnswers;
  std::span<TMoveEntry> FMoves;
  bool FWholeList;
  TAnswer FPlain[MaxPlainAnswers];  // the answers not given yet, in list order
  std::size_t FPlainCount = 0;
  int FTieChecked = INT32_MIN;  // the score whose tie is known to be plain
  bool FSelecting = false;      // selection over the whole list gives the rest
  int FSelectAtMost = 0;        // the highest score selection still gives
  std::size_t FSelected = 0;    // the moves selection has passed
};

}  // namespace engine
