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
  harness.Engine->SetIterationCallback([&result](int, int score) { result.Score = score; });
  result.Found = harness.Think();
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
  engine::TSearcher& engine = harness.Load(TEngineHarness::Pieces("ka8 Qb1 Ke1"), true);
  engine.PrepareEvaluation();
  engine.Board().GenerateMoves();
  ASSERT_TRUE(engine.Board().MakeMove(harness.FindMove("b1b6")->Move));
  for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(engine.Search(-MateScore, MateScore, depth), 0) << depth;
  // At SearchDepth 1 the reply is the quiescence search: the stand-pat score.
  EXPECT_EQ(engine.Quiesce(-MateScore, MateScore), engine.Evaluate());
  EXPECT_LT(engine.Evaluate(), -800);
}

// Only the root moves given are searched, a promotion by its piece; an empty
// list allows every move again.
TEST(SearchTest, RootMovesRestrictTheSearch) {
  TEngineHarness harness;
  const TEngineMove quiet[] = {TEngineHarness::Move("g1f1"), TEngineHarness::Move("a1a2")};
  harness.Engine->SetRootMoves(quiet);
  TSearchResult result = ThinkAt(harness, BackRankMate, true, 3);
  EXPECT_TRUE(result.Found);
  EXPECT_TRUE(result.Move == "g1f1" || result.Move == "a1a2") << result.Move;
  EXPECT_LE(result.Score, MaxEvaluation) << "no mate among them";

  const TEngineMove knight[] = {TEngineHarness::Move("b7b8", Knight)};
  harness.Engine->SetRootMoves(knight);
  result = ThinkAt(harness, TEngineHarness::Pieces("Pb7 Ka1 kh8"), true, 2);
  EXPECT_EQ(result.Move, "b7b8");
  EXPECT_EQ(harness.Engine->BestMove().Promotion, Knight);

  harness.Engine->SetRootMoves({});
  EXPECT_EQ(ThinkAt(harness, BackRankMate, true, 3).Move, "a1a8");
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

// More than a king's worth of material apart, as after many promotions or in a
// position set up by hand: the side to move still gets a move at every depth,
// evaluations stay below the mate scores, and mates still count. The mates in
// two agree with stockfish, for either side to move.
TEST(SearchTest, HugeMaterialGapStillGivesAMove) {
  // White's king, nine queens, two rooks, two bishops and two knights packed on
  // ranks 4 to 1, so that only the outer pieces can move.
  const std::string army =
      "NNRK...."
      "QQQB...."
      "QQQB...."
      "QQQR....";
  const std::string loneKing = TEngineHarness::Pieces("kg8").substr(0, 32) + army;
  const std::string backRankMate = TEngineHarness::Pieces("kh8 pg7 ph7").substr(0, 32) + army;
  struct TCase {
    const char* Why;
    const std::string& Placement;
    bool WhiteToMove;
    const char* Move;  // nullptr: any legal move
    int Scores[3];     // at depth 1, 2, 3
  };
  const TCase cases[] = {
      {"the lone king to move", loneKing, false, nullptr, {-MaxEvaluation, -MaxEvaluation, -MateScore + 4}},
      {"the army to move", loneKing, true, nullptr, {MaxEvaluation, MateScore - 3, MateScore - 3}},
      {"the army mates at once", backRankMate, true, "c4c8", {MateScore - 1, MateScore - 1, MateScore - 1}},
  };
  for (const TCase& test : cases) {
    for (int depth = 1; depth <= 3; ++depth) {
      TEngineHarness harness;
      const TSearchResult result = ThinkAt(harness, test.Placement, test.WhiteToMove, depth);
      EXPECT_TRUE(result.Found) << test.Why << " depth " << depth;
      EXPECT_EQ(result.Score, test.Scores[depth - 1]) << test.Why << " depth " << depth;
      if (test.Move) {
        EXPECT_EQ(result.Move, test.Move) << test.Why << " depth " << depth;
      }
      engine::TSearcher& engine = harness.Load(test.Placement, test.WhiteToMove);
      engine.Board().GenerateMoves();
      const TMoveEntry* played = harness.FindMove(result.Move);
      EXPECT_TRUE(played && engine.Board().MakeMove(played->Move)) << test.Why << " depth " << depth;
    }
  }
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

// Moves (with the promotion piece), scores and node counts of fresh engines at
// every depth, both sides to move, recorded from the engine as it stands: any
// change to the search, the evaluation or the move order shows here.
TEST(SearchTest, RecordedFigures) {
  struct TFigure {
    const char* Move;
    int Score;
    std::uint64_t Nodes;
  };
  struct TCase {
    const char* Name;
    std::string_view Placement;
    bool WhiteToMove;
    std::string_view Castling;
    std::vector<TFigure> ByDepth;  // depth 1, 2, ...
  };
  const auto cpw = [](int index, bool whiteToMove, std::vector<TFigure> byDepth) {
    const TCpwPosition& position = CpwPositions[index];
    return TCase{position.Name, position.Placement, whiteToMove, position.Castling, std::move(byDepth)};
  };
  // clang-format off
  const TCase cases[] = {
      cpw(0, true,  {{"d2d4", 28, 21}, {"d2d4", 0, 93}, {"d2d4", 25, 1006}, {"e2e4", 2, 6475},
                     {"e2e4", 25, 38336}}),
      cpw(0, false, {{"d7d5", 28, 21}, {"d7d5", 0, 127}, {"d7d5", 25, 1700}, {"e7e5", 2, 6964},
                     {"e7e5", 25, 47676}}),
      cpw(1, true,  {{"e2a6", 44, 12714}, {"e2a6", 44, 26621}, {"e2a6", 8, 80417}, {"e2a6", 8, 307282}}),
      cpw(1, false, {{"b4c3", 237, 1457}, {"b4c3", 266, 17463}, {"b4c3", 266, 32095}, {"b4c3", 266, 550255}}),
      cpw(2, true,  {{"b4f4", 187, 19}, {"b4f4", 187, 190}, {"b4f4", 181, 738}, {"b4f4", 164, 3010},
                     {"b4c4", -33, 26880}}),
      cpw(2, false, {{"h4g5", 107, 53}, {"h4g5", 92, 174}, {"h4g3", 98, 1067}, {"h4g3", 98, 5681},
                     {"h4g3", 98, 21280}}),
      cpw(3, true,  {{"c4c5", -418, 6535}, {"c4c5", -439, 15939}, {"c4c5", -439, 23167},
                     {"c4c5", -439, 72092}, {"c4c5", -482, 274481}}),
      cpw(3, false, {{"b2a1q", 1399, 55450}, {"b2a1q", 1399, 74383}, {"b2a1q", 1399, 164301},
                     {"b2a1q", 1399, 521238}}),
      cpw(4, true,  {{"d7c8q", 422, 79}, {"d7c8q", 422, 722}, {"d7c8q", 422, 3836}, {"d7c8q", 392, 24740},
                     {"d7c8q", 407, 135287}}),
      cpw(4, false, {{"f2d1", 478, 68}, {"f2d1", 478, 551}, {"f2d1", 478, 3525}, {"f2d1", 478, 24554},
                     {"f2d1", 508, 115757}}),
      cpw(5, true,  {{"g5f6", 5, 241}, {"c3d5", 47, 1894}, {"c3d5", 47, 5175}, {"c3d5", 47, 108184},
                     {"c3d5", 46, 351749}}),
      cpw(5, false, {{"g4f3", 5, 205}, {"c6d4", 47, 2716}, {"c6d4", 47, 6129}, {"c6d4", 47, 109178},
                     {"c6d4", 46, 354074}}),
      {"BackRankMate", BackRankMate, true, "",
                    {{"a1a8", 9999, 18}, {"a1a8", 9999, 54}, {"a1a8", 9999, 397}, {"a1a8", 9999, 1394},
                     {"a1a8", 9999, 8512}}},
      {"BackRankMate", BackRankMate, false, "",
                    {{"g7g5", 97, 6}, {"g7g5", 92, 34}, {"g7g5", 97, 165}, {"g7g5", 93, 1144},
                     {"g7g5", 98, 4570}}},
  };
  // clang-format on
  for (const TCase& test : cases) {
    for (std::size_t depth = 1; depth <= test.ByDepth.size(); ++depth) {
      const TFigure& expected = test.ByDepth[depth - 1];
      TEngineHarness harness;
      const TSearchResult result =
          ThinkAt(harness, test.Placement, test.WhiteToMove, int(depth), test.Castling);
      const TEngineMove move = harness.Engine->BestMove();
      const std::string name = result.Move + (move.Promotion ? std::string(1, " nbrq"[move.Promotion]) : "");
      const auto where = [&] {
        return testing::Message() << test.Name << (test.WhiteToMove ? " w" : " b") << " depth " << depth;
      };
      EXPECT_TRUE(result.Found) << where();
      EXPECT_EQ(name, expected.Move) << where();
      EXPECT_EQ(result.Score, expected.Score) << where();
      EXPECT_EQ(result.Nodes, expected.Nodes) << where();
    }
  }
}

}  // namespace
