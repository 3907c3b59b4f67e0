// The review kept in PGN: written as lichess writes one, read back to the same
// marks and evaluations, and read by Debian's pgn-extract, whose own output
// reads back the same again.

#include "review/ReviewFixture.h"
#include "review/ReviewPgn.h"
#include "support/PgnExtract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using review::TClass;

chess::TPgnGame Read(const std::string& text) {
  std::istringstream in(text);
  chess::TResult<chess::TPgnGame> game = chess::ReadPgn(in);
  EXPECT_EQ(game.Error(), "") << text;
  return game ? std::move(*game) : chess::TPgnGame();
}

std::string ScholarsMatePgn() {
  const chess::TGame game = Played(kStart, kScholarsMate);
  return review::WriteReviewedPgn(game, {}, Reviewed(game, kScholarsMateAnalysis));
}

// What a read game holds of the review of kScholarsMate.
void ExpectScholarsMateReview(const chess::TPgnGame& read) {
  const review::TReadReview review = review::ReadReview(read);
  std::vector<std::optional<review::TScore>> scores;
  for (const review::TPositionAnalysis& analysis : kScholarsMateAnalysis) scores.push_back(analysis.Score);
  EXPECT_EQ(review.Scores, scores);
  EXPECT_EQ(review.Marks,
            (std::vector<std::optional<TClass>>{std::nullopt, std::nullopt, TClass::Inaccuracy, std::nullopt,
                                                TClass::Mistake, TClass::Blunder, std::nullopt}));
  EXPECT_FALSE(read.OtherCommentsDropped);
}

TEST(ReviewPgn, MarksAsNagsAndEvaluationsAsComments) {
  const std::string pgn = ScholarsMatePgn();
  EXPECT_EQ(pgn.substr(pgn.find("\n\n") + 2),
            "{[%eval 0.20]} 1. e4 {[%eval 0.30]} 1... e5 {[%eval 0.25]} 2. Qh5 $6\n"
            "{[%eval -0.45]} 2... Nc6 {[%eval -0.30]} 3. Bc4 $2 {[%eval -1.60]} 3... Nf6 $4\n"
            "{[%eval #1]} 4. Qxf7# {[%eval #0]} 1-0\n");
  const chess::TPgnGame read = Read(pgn);
  EXPECT_EQ(read.Game.RecordedMoves(), Played(kStart, kScholarsMate).RecordedMoves());
  ExpectScholarsMateReview(read);
}

// lichess's own form: no evaluation of the start, spaces inside the braces,
// a clock beside the evaluation, the marks as suffixes and the advice in
// words, which is read past.
TEST(ReviewPgn, ReadsLichessExports) {
  const review::TReadReview review = review::ReadReview(
      Read("1. e4 { [%eval 0.3] [%clk 0:03:00] } 1... e5 { [%eval 0.25] } 2. Qh5?! { [%eval -0.45] } { "
           "Inaccuracy. Nf3 was best. } (2. Nf3 Nc6) 2... Nc6 { [%eval #-2] } *"));
  EXPECT_EQ(review.Scores, (std::vector<std::optional<review::TScore>>{
                               std::nullopt, review::Centipawns(30), review::Centipawns(25),
                               review::Centipawns(-45), review::MateIn(2, false)}));
  EXPECT_EQ(review.Marks, (std::vector<std::optional<TClass>>{std::nullopt, std::nullopt, TClass::Inaccuracy,
                                                              std::nullopt}));
}

class ReviewPgnAgainstPgnExtract : public testing::Test {
 protected:
  void SetUp() override {
    if (!FindPgnExtract())
      GTEST_SKIP() << "pgn-extract is not installed (test.sh installs it); no oracle to ask";
  }
};

// It finds our moves, keeps every NAG and comment (breaking lines inside
// comments), and what it writes of them reads back to the same review.
TEST_F(ReviewPgnAgainstPgnExtract, KeepsTheMarksAndEvaluations) {
  const std::string pgn = ScholarsMatePgn();
  const std::string moves = PgnExtract(pgn, {"--notags", "--nomovenumbers", "--noresults", "-C", "-N", "-V"});
  EXPECT_EQ(moves.substr(0, moves.find('\n')), "e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7#");

  const std::string rewritten = PgnExtract(pgn, {});
  std::string oneLine = rewritten;
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  for (const char* kept : {"Qh5 $6", "Bc4 $2", "Nf6 $4", "[%eval -1.60]", "[%eval #1]", "[%eval 0.20]"})
    EXPECT_NE(oneLine.find(kept), std::string::npos) << kept << " in\n" << rewritten;
  ExpectScholarsMateReview(Read(rewritten));
}

}  // namespace
