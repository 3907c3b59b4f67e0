#include "tests/engine/EngineHarness.h"

using namespace engine;

namespace {

int EvaluateFresh(TEngineHarness& harness, std::string_view placement, bool whiteToMove) {
  engine::TSearcher& engine = harness.Load(placement, whiteToMove);
  engine.PrepareEvaluation();
  return engine.Evaluate();
}

TEST(EvaluateTest, StartPositionIsBalancedAndE4GainsTwentyEight) {
  TEngineHarness harness;
  EXPECT_EQ(EvaluateFresh(harness, TEngineHarness::StartPlacement, true), 0);
  EXPECT_EQ(EvaluateFresh(harness, TEngineHarness::StartPlacement, false), 0);

  // The pawn's entry rises from 80 on e2 to 108 on e4.
  const std::string_view afterE4 =
      "rnbqkbnr"
      "pppppppp"
      "........"
      "........"
      "....P..."
      "........"
      "PPPP.PPP"
      "RNBQKBNR";
  EXPECT_EQ(EvaluateFresh(harness, afterE4, false), -28);
  EXPECT_EQ(EvaluateFresh(harness, afterE4, true), 28);
}

// Hand-summed positions, White to move. With kings alone beside pawns and rooks
// below 1400, both kings read the end table: -5 each on e1 and e8.
TEST(EvaluateTest, PawnStructureAndRookFiles) {
  struct TCase {
    const char* Why;
    const char* Pieces;
    int Expected;
  };
  const TCase cases[] = {
      // White d3 104 + d4 108 + e4 108, doubled d-file -5 -5; black d6 104 + e6 104.
      {"doubled", "Ke1 Pd3 Pd4 Pe4 ke8 pd6 pe6", (320 - 10 - 5) - (208 - 5)},
      // White a2 100 isolated -20 (black pawn on its file); black a7, b7 100 each.
      {"isolated", "Ke1 Pa2 ke8 pa7 pb7", (100 - 20 - 5) - (200 - 5)},
      // White h2 isolated -30 and passed +200; black a7 and b7 both passed.
      {"isolated on a free file", "Ke1 Ph2 ke8 pa7 pb7", (100 - 30 + 200 - 5) - (200 + 400 - 5)},
      // White e7 120 passed +240, d6 116 stopped by c7; black c7 100 isolated -30.
      {"passed", "Ke1 Pd6 Pe7 ke8 pc7", (120 + 240 + 116 - 5) - (100 - 30 - 5)},
      // Rooks: a-file free +15, b-file only an enemy pawn +10, c-file own pawn 0.
      // White c2 and black b7 are isolated on free files. Black's king faces
      // 1500 of rooks and reads the middle table: 0 on e8.
      {"rook files", "Ra1 Rb1 Rc1 Ke1 Pc2 ke8 pb7", (1500 + 25 + 100 - 30 - 5) - (100 - 30)},
  };
  for (const TCase& test : cases) {
    TEngineHarness harness;
    EXPECT_EQ(EvaluateFresh(harness, TEngineHarness::Pieces(test.Pieces), true), test.Expected) << test.Why;
  }
}

// Black's queen, rook and knight (1700, kings and pawns left out) keep White's
// king in the middle table: 10 on g1 with the shelter on f2, g2 (+20) and h3
// (+10), 0 on e1 without it. Black: queen 900, rook 500 and +15 on the free
// a-file, knight b8 280, king -5 in the end table, pawns f7, g7, h7 100 each.
constexpr int BlackSum = 900 + 500 + 15 + 280 - 5 + 300;
constexpr const char* BlackPieces = "ra8 nb8 qd8 ke8 pf7 pg7 ph7";

TEST(EvaluateTest, KingShelterComesWithTheMiddleTable) {
  struct TCase {
    const char* Why;
    std::string WhitePieces;
    const char* Black;
    int Expected;
  };
  const TCase cases[] = {
      {"king on g1", "Kg1 Pf2 Pg2 Ph3", BlackPieces, (10 + 120 + 120 + 111) - BlackSum},
      {"king on e1", "Ke1 Pf2 Pg2 Ph3", BlackPieces, (0 + 100 + 100 + 101) - BlackSum},
      // Queen and rook alone are 1400: end table, -5 on g1, no shelter.
      {"too little material", "Kg1 Pf2 Pg2 Ph3", "ra8 qd8 ke8 pf7 pg7 ph7", (-5 + 301) - (BlackSum - 280)},
  };
  for (const TCase& test : cases) {
    TEngineHarness harness;
    const std::string pieces = test.WhitePieces + " " + test.Black;
    EXPECT_EQ(EvaluateFresh(harness, TEngineHarness::Pieces(pieces), true), test.Expected) << test.Why;
  }
}

TEST(EvaluateTest, BlackReadsTheTablesMirrored) {
  TEngineHarness harness;
  const int white =
      EvaluateFresh(harness, TEngineHarness::Pieces("Kg1 Pf2 Pg2 Ph3 " + std::string(BlackPieces)), true);
  const int black =
      EvaluateFresh(harness, TEngineHarness::Pieces("kg8 pf7 pg7 ph6 Ra1 Nb1 Qd1 Ke1 Pf2 Pg2 Ph2"), false);
  EXPECT_EQ(black, white);
}

TEST(EvaluateTest, TablesStayAsPreparedWhileTheKingMoves) {
  TEngineHarness harness;
  engine::TSearcher& engine =
      harness.Load(TEngineHarness::Pieces("Kg1 Pf2 Pg2 Ph3 " + std::string(BlackPieces)), true);
  engine.PrepareEvaluation();
  engine.Board().GenerateMoves();
  const TMoveEntry* kingMove = harness.FindMove("g1h1");
  ASSERT_NE(kingMove, nullptr);
  ASSERT_TRUE(engine.Board().MakeMove(kingMove->Move));
  // The king reads 0 on h1; the pawns keep their shelter bonus.
  EXPECT_EQ(engine.Evaluate(), BlackSum - (0 + 120 + 120 + 111));
}

}  // namespace
