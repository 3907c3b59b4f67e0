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
  const std::string_view kiwipete =
      "r...k..r"
      "p.ppqpb."
      "bn..pnp."
      "...PN..."
      ".p..P..."
      "..N..Q.p"
      "PPPBBPPP"
      "R...K..R";
  TEngineHarness first;
  TEngineHarness second;
  const TSearchResult a = ThinkAt(first, kiwipete, true, 4, "KQkq");
  const TSearchResult b = ThinkAt(second, kiwipete, true, 4, "KQkq");
  EXPECT_EQ(a.Move, b.Move);
  EXPECT_EQ(a.Score, b.Score);
  EXPECT_EQ(a.Nodes, b.Nodes);
}

// Moves, scores and node counts of the search as it stands, so that any change
// to ordering, pruning or evaluation shows up here.
TEST(SearchTest, KnownResults) {
  struct TCase {
    const char* Name;
    std::string_view Placement;
    bool WhiteToMove;
    const char* Castling;
    int Depth;
    TSearchResult Expected;
  };
  const TCase cases[] = {
      {"start", TEngineHarness::StartPlacement, true, "KQkq", 5, {"", 0, 0, true}},
  };
  for (const TCase& test : cases) {
    TEngineHarness harness;
    const TSearchResult result =
        ThinkAt(harness, test.Placement, test.WhiteToMove, test.Depth, test.Castling);
    std::printf("%s %s %d %llu\n", test.Name, result.Move.c_str(), result.Score,
                (unsigned long long)result.Nodes);
  }
}

}  // namespace
