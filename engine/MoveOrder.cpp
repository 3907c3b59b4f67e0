#include "engine/MoveOrder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {

// Four independent running maxima first, then the first place of the highest.
std::size_t HighestOfMany(std::span<const TMoveEntry> moves, std::size_t index) {
  const std::size_t last = moves.size();
  int top[4] = {moves[index].Score, moves[index].Score, moves[index].Score, moves[index].Score};
  std::size_t i = index + 1;
  for (; i + 4 <= last; i += 4)
    for (int lane = 0; lane < 4; ++lane) top[lane] = std::max(top[lane], moves[i + lane].Score);
  for (; i < last; ++i) top[0] = std::max(top[0], moves[i].Score);
  const int highest = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
  std::size_t best = index;
  while (moves[best].Score != highest) ++best;
  return best;
}

TCheckAnswers::TCheckAnswers(TEngineBoard& board, Bitboard answers, bool wholeList)
    : FBoard(board), FAnswers(answers), FMoves(board.PlyMoves()), FWholeList(wholeList) {
  if (!Gather(INT32_MAX)) StartSelecting(INT32_MAX);
}

bool TCheckAnswers::Next(TEngineMove& move) { return FSelecting ? Select(move) : TakePlainly(move); }

// The answers scoring at most atMost, in list order; false when there are
// more than MaxPlainAnswers.
bool TCheckAnswers::Gather(int atMost) {
  std::size_t count = 0;  // a local, not reloaded after every store
  for (std::size_t place = 0; place < FMoves.size(); ++place) {
    const TMoveEntry entry = FMoves[place];
    if (entry.Score > atMost || !FBoard.CanAnswer(entry.Move, FAnswers)) continue;
    if (count == MaxPlainAnswers) return false;
    FPlain[count++] = {entry.Move, entry.Score, std::int32_t(place)};
  }
  FPlainCount = count;
  return true;
}

// The answers not given yet, with their places in the whole list. Nothing has
// changed the scores since the answers were generated: the history counters
// change in Search alone.
void TCheckAnswers::GatherFromWholeList(int atMost) {
  UseWholeList();
  if (!Gather(atMost)) StartSelecting(atMost);
}

// Generates the whole list into the ply's list, once.
void TCheckAnswers::UseWholeList() {
  if (FWholeList) return;
  FBoard.GenerateMoves();
  FMoves = FBoard.PlyMoves();
  FWholeList = true;
}

// The highest score first, the earliest of ties, as long as the tie is plain.
bool TCheckAnswers::TakePlainly(TEngineMove& move) {
  if (FPlainCount == 0) return false;
  std::size_t best = 0;
  bool tie = false;
  for (std::size_t i = 1; i < FPlainCount; ++i) {
    if (FPlain[i].Score > FPlain[best].Score) {
      best = i;
      tie = false;
    } else if (FPlain[i].Score == FPlain[best].Score) {
      tie = true;
    }
  }
  const TAnswer answer = FPlain[best];
  if (tie && answer.Score != FTieChecked) {
    if (!FWholeList) {
      GatherFromWholeList(answer.Score);
      return Next(move);
    }
    if (!PlainTie(answer.Score, answer.Place)) {
      StartSelecting(answer.Score);
      return Select(move);
    }
    FTieChecked = answer.Score;
  }
  std::copy(FPlain + best + 1, FPlain + FPlainCount, FPlain + best);
  --FPlainCount;
  move = answer.Move;
  return true;
}

// Selection picks every score in turn, higher first. Before a score's turn,
// the first K picks are the K moves that outscore it, and a pick only moves
// the move standing at the pick's own place (below K). So moves of that score
// standing at K or beyond keep their places until their turn, and are then
// picked by place. True when the tie of answers at this score, the first of
// them at this place, is of such moves.
bool TCheckAnswers::PlainTie(int score, int place) const {
  const auto outscoring = std::count_if(FMoves.begin(), FMoves.end(),
                                        [score](const TMoveEntry& entry) { return entry.Score > score; });
  return place >= outscoring;
}

// Selection over the whole list from its start; the answers above atMost
// were given already.
void TCheckAnswers::StartSelecting(int atMost) {
  UseWholeList();
  FSelecting = true;
  FSelectAtMost = atMost;
}

bool TCheckAnswers::Select(TEngineMove& move) {
  while (FSelected < FMoves.size()) {
    SelectNextMove(FMoves, FSelected);
    const TMoveEntry& entry = FMoves[FSelected++];
    if (entry.Score <= FSelectAtMost && FBoard.CanAnswer(entry.Move, FAnswers)) {
      move = entry.Move;
      return true;
    }
  }
  return false;
}

}  // namespace engine
