// The analysis engine in its child process through a real event loop:
// stockfish's and the game's own engine's scores in White's view, positions
// the rules answer alone, and an answer dropped once the game changed.

#include "FakeEngine.h"
#include "GameWindow.h"
#include "app/Analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What an analysis reports.
struct TAnswers {
  explicit TAnswers(TAnalysis& analysis) {
    QObject::connect(&analysis, &TAnalysis::Analysed, [this](const TAnalysed& a) { Analysed.push_back(a); });
    QObject::connect(&analysis, &TAnalysis::Failed, [this](const QString& s) { Failures << s; });
  }
  std::vector<TAnalysed> Analysed;
  QStringList Failures;
};

chess::TGame FromFen(const std::string& fen) {
  chess::TGame game;
  EXPECT_TRUE(game.LoadFen(fen)) << fen;
  return game;
}

std::string Best(const TAnalysed& analysed) {
  return analysed.Best ? chess::LongName(*analysed.Best) : "none";
}

// Mate in one for either side: the score keeps White's view whoever moves.
const struct {
  const char* Fen;
  review::TScore Score;
  const char* Best;
} kMatesInOne[] = {
    {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", review::MateIn(1, true), "h5f7"},
    {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", review::MateIn(1, false), "d8h4"},
};

void ExpectMatesFound(TAnalysis& analysis) {
  TAnswers answers(analysis);
  for (const auto& c : kMatesInOne) {
    analysis.Analyse(FromFen(c.Fen));
    ASSERT_TRUE(RunUntil([&] { return !analysis.Analysing(); }, 120000)) << c.Fen;
    ASSERT_TRUE(answers.Failures.isEmpty()) << answers.Failures.join(' ').toStdString();
    ASSERT_FALSE(answers.Analysed.empty()) << c.Fen;
    EXPECT_EQ(answers.Analysed.back().Score, c.Score)
        << c.Fen << ' ' << review::ScoreText(answers.Analysed.back().Score);
    EXPECT_EQ(Best(answers.Analysed.back()), c.Best) << c.Fen;
    EXPECT_GT(answers.Analysed.back().Depth, 0);
  }
  EXPECT_EQ(answers.Analysed.size(), std::size(kMatesInOne));
}

TEST(Analysis, StockfishIsTheStrongestAtHandAndFindsMatesForEitherSide) {
  if (FindStockfish().isEmpty()) GTEST_SKIP() << "no stockfish";
  const std::unique_ptr<TAnalysis> analysis(TAnalysis::MakeStrongest());
  ASSERT_TRUE(analysis);
  EXPECT_EQ(analysis->Description(), "Analysis: stockfish, depth 14");
  ExpectMatesFound(*analysis);
  analysis->SetMoveTime(1000);
  EXPECT_EQ(analysis->Description(), "Analysis: stockfish, 1 second");
}

TEST(Analysis, TheGamesOwnEngineFindsMatesForEitherSide) {
  const QString own = FindOwnEngine();
  ASSERT_FALSE(own.isEmpty()) << "the build's tavrenchi-engine";
  TAnalysis analysis(own, 4);
  EXPECT_EQ(analysis.Description(), "Analysis: tavrenchi-engine, depth 4");
  ExpectMatesFound(analysis);
}

// Mate and stalemate on the board need no engine: a program that does not
// exist is never started.
TEST(Analysis, APositionWithoutMovesIsAnsweredByTheRules) {
  TAnalysis analysis(QStringLiteral("/nonexistent/engine"), 4);
  TAnswers answers(analysis);
  analysis.Analyse(FromFen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"));
  analysis.Analyse(FromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"));
  ASSERT_TRUE(RunUntil([&] { return !analysis.Analysing(); }));
  RunFor(50);
  ASSERT_EQ(answers.Analysed.size(), 1u) << "the first request was dropped";
  EXPECT_EQ(answers.Analysed[0].Score, review::Centipawns(0));
  EXPECT_FALSE(answers.Analysed[0].Best);
  EXPECT_TRUE(answers.Failures.isEmpty());
}

// A long search under way when the game changes is stopped at once, and its
// late answer is never reported; the next position is answered.
TEST(Analysis, AChangeOfTheGameStopsTheSearchAndItsAnswerIsDropped) {
  const QString program = FindStockfish().isEmpty() ? FindOwnEngine() : FindStockfish();
  GameWindow game;
  TAnalysis analysis(program, 60);
  analysis.StopOnChangesOf(game.window.Session());
  TAnswers answers(analysis);
  analysis.Analyse(chess::TGame());
  ASSERT_TRUE(analysis.Analysing());
  game.window.Session().NewGame();
  EXPECT_FALSE(analysis.Analysing());

  analysis.SetDepth(6);
  analysis.Analyse(FromFen(kMatesInOne[0].Fen));
  ASSERT_TRUE(RunUntil([&] { return !analysis.Analysing(); }, 120000));
  RunFor(100);
  ASSERT_TRUE(answers.Failures.isEmpty()) << answers.Failures.join(' ').toStdString();
  ASSERT_EQ(answers.Analysed.size(), 1u);
  EXPECT_EQ(Best(answers.Analysed[0]), kMatesInOne[0].Best);
}

}  // namespace
