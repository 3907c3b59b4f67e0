// The review in PGN: to notes and back.

#include "review/ReviewPgn.h"

namespace review {

std::string WriteReviewedPgn(const chess::TGame& game, const chess::TPgnTags& tags, const TReview& review) {
  std::vector<chess::TPgnNote> notes;
  for (const TMoveVerdict& verdict : review.Moves) {
    // The first verdict also adds a note with NAG 0 that holds its Before score. The notes
    // therefore run one ahead of the moves: note 0 is the starting position and note k is the
    // position after move k.
    if (notes.empty()) notes.push_back({0, EvalArgument(verdict.Before)});
    notes.push_back({ClassNag(verdict.Class), EvalArgument(verdict.After)});
  }
  return chess::WritePgn(game, tags, notes);
}

TReadReview ReadReview(const chess::TPgnGame& game) {
  TReadReview read;
  for (const chess::TPgnNote& note : game.Notes) {
    read.Scores.push_back(ReadScore(note.Eval));
    // Note 0 holds only the first position's score, so marks start at the second note: n notes
    // give n scores and n-1 marks.
    if (read.Scores.size() > 1) read.Marks.push_back(ClassOfNag(note.Nag));
  }
  return read;
}

}  // namespace review
