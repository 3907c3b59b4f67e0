#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <vector>

using namespace engine;

namespace {

struct TSearchResult {
  std::string Move;
  int Score = 0;
  std::uint64_t Nodes = 0;
  bool Found = false;
};

TSearchResult ThinkAt(TEngineHarness& harness, std::string_view placement, bool whiteToMove, int depth,
                      std::string_view castling = "") {
  harness.Set(placement, whiteToMove, castling);
  harness.SearchDepth = depth;
  TSearchResult result;
  harness.Engine->OnIteration = [&result](int, int score) { result.Score = score; };
  result.Found = harness.Engine->Think();
  result.Move = TEngineHarness::Name(harness.Engine->BestMove());
  result.Nodes = harness.Engine->Nodes();
  return result;
}

const std::string BackRankMate = TEngineHarness::Pieces("Ra1 Kg1 pg7 ph7 kh8");

TEST(SearchTest, MateInOneScores9999AtDepthOne) {
  TEngineHarness harness;
  const TSearchResult result = ThinkAt(harness, BackRankMate, true, 1);
  EXPECT_TRUE(result.Found);
  EXPECT_EQ(result.Move, "a1a8");
  EXPECT_EQ(result.Score, 9999);
}

// d2-d4 and e2-e4 both gain 28 at depth 1; d2 comes first in square order.
TEST(SearchTest, EarliestOfEqualMovesWins) {
  TEngineHarness harness;
  const TSearchResult result = ThinkAt(harness, TEngineHarness::StartPlacement, true, 1, "KQkq");
  EXPECT_EQ(result.Move, "d2d4");
  EXPECT_EQ(result.Score, 28);
}

// After Qb1-b6 Black has no move and is not in check.
TEST(SearchTest, StalemateIsSeenBySearchOnly) {
  TEngineHarness harness;
  TChessThread& engine = harness.Load(TEngineHarness::Pieces("ka8 Qb1 Ke1"), true);
  engine.PrepareEvaluation();
  engine.GenerateMoves();
  ASSERT_TRUE(engine.MakeMove(harness.FindMove("b1b6")->Move));
  for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(engine.Search(-MateScore, MateScore, depth), 0) << depth;
  // At SearchDepth 1 the reply is the quiescence search: the stand-pat score.
  EXPECT_EQ(engine.Quiesce(-MateScore, MateScore), engine.Evaluate());
  EXPECT_LT(engine.Evaluate(), -800);
}

TEST(SearchTest, NoLegalMoveKeepsThePreviousMoveAndSaysSo) {
  TEngineHarness harness;
  ASSERT_TRUE(ThinkAt(harness, BackRankMate, true, 2).Found);
  const TEngineMove previous = harness.Engine->BestMove();

  const std::string foolsMate =
      "rnb.kbnr"
      "pppp.ppp"
      "........"
      "....p..."
      "......Pq"
      ".....P.."
      "PPPPP..P"
      "RNBQKBNR";
  const std::string stalemate = TEngineHarness::Pieces("ka8 Qb6 Ke1");
  for (const auto& [placement, white] : {std::pair{foolsMate, true}, std::pair{stalemate, false}}) {
    for (int depth = 1; depth <= 3; ++depth) {
      EXPECT_FALSE(ThinkAt(harness, placement, white, depth).Found);
      EXPECT_EQ(harness.Engine->BestMove(), previous);
    }
  }
  harness.Load(foolsMate, true);
  harness.Engine->PrepareEvaluation();
  EXPECT_EQ(harness.Engine->Search(-MateScore, MateScore, 2), -MateScore);
}

// Two engines from scratch agree on everything, node counts included.
TEST(SearchTest, Deterministic) {
  const TCpwPosition& kiwipete = CpwPositions[1];
  TEngineHarness first;
  TEngineHarness second;
  const TSearchResult a = ThinkAt(first, kiwipete.Placement, true, 4, kiwipete.Castling);
  const TSearchResult b = ThinkAt(second, kiwipete.Placement, true, 4, kiwipete.Castling);
  EXPECT_EQ(a.Move, b.Move);
  EXPECT_EQ(a.Score, b.Score);
  EXPECT_EQ(a.Nodes, b.Nodes);
}

// The line of the last search leads the first iterations of the next one.
TEST(SearchTest, NextSearchFollowsTheLeftoverLine) {
  const TCpwPosition& start = CpwPositions[0];
  TEngineHarness harness;
  const TSearchResult first = ThinkAt(harness, start.Placement, true, 6, start.Castling);
  const TSearchResult second = ThinkAt(harness, start.Placement, true, 6, start.Castling);
  EXPECT_EQ(first.Nodes, 250570u);
  EXPECT_EQ(second.Nodes, 128352u);
  EXPECT_EQ(second.Move, first.Move);
  EXPECT_EQ(second.Score, first.Score);
}

// Moves, scores and node counts, checked against a plain transcription of
// the search that scans the board for attackers and keeps no bitboards.
TEST(SearchTest, KnownResults) {
  struct TCase {
    TCpwPosition Position;
    int Depth;
    const char* Move;
    int Score;
    std::uint64_t Nodes;
  };
  const TCase cases[] = {
      {CpwPositions[0], 5, "e2e4", 25, 38336},   {CpwPositions[1], 4, "e2a6", 8, 307282},
      {CpwPositions[2], 6, "b4c4", -28, 122951}, {CpwPositions[3], 4, "c4c5", -439, 72092},
      {CpwPositions[4], 4, "d7c8", 392, 24740},  {CpwPositions[5], 4, "c3d5", 47, 108184},
  };
  for (const TCase& test : cases) {
    TEngineHarness harness;
    const TSearchResult result = ThinkAt(harness, test.Position.Placement, test.Position.WhiteToMove,
                                         test.Depth, test.Position.Castling);
    EXPECT_EQ(result.Move, test.Move) << test.Position.Name;
    EXPECT_EQ(result.Score, test.Score) << test.Position.Name;
    EXPECT_EQ(result.Nodes, test.Nodes) << test.Position.Name;
  }
}

}  // namespace
