/*
 * Finds the opening of the position the board shows by walking the record ply by ply up to it and
 * keeping the last position the built-in table knows. It formats an opening as "Name (ECO)". For
 * PGN it adds the whole game's ECO and Opening tags unless either tag is there already.
 */
#include "app/OpeningName.h"

#include <algorithm>

namespace {

bool IsOpeningTag(const std::pair<std::string, std::string>& tag) {
  return tag.first == "ECO" || tag.first == "Opening";
}

}  // namespace

const chess::TOpening* ShownOpening(const chess::TGame& game) {
  const chess::TGameRecord& record = game.Record();
  const std::int64_t shown = chess::Ply(game.CurrentMove(), game.WhiteToMove());
  const chess::TOpening* named = nullptr;
  for (std::int64_t ply = chess::Ply(record.FirstMove(), record.FirstWhiteToMove()); ply <= shown; ++ply) {
    // The ply splits back into a move and a side: ply 7 gives move 3 with black to move, and ply 8
    // gives move 4 with white to move.
    const int move = int(ply / 2);
    const bool white = ply % 2 == 0;
    const chess::TPosition position = ply == shown ? game.Position() : record.PositionAt(move, white);
    if (const chess::TOpening* found = chess::BuiltInOpenings().Find(position)) named = found;
  }
  return named;
}

std::string OpeningText(const chess::TOpening* opening) {
  return opening ? opening->Name + " (" + opening->Eco + ")" : std::string();
}

void AddOpeningTags(chess::TPgnTags& tags, const chess::TGame& game) {
  if (std::ranges::any_of(tags.Others, IsOpeningTag)) return;
  if (const chess::TOpening* opening = chess::BuiltInOpenings().Classify(game)) {
    tags.Others.emplace_back("ECO", opening->Eco);
    tags.Others.emplace_back("Opening", opening->Name);
  }
}
