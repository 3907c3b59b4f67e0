#include "tests/engine/EngineHarness.h"

#include <algorithm>

using namespace engine;

namespace {

// Board states that no game reaches. The engine must stay inside its arrays
// (the sanitizer build checks that) and give its board back unchanged.
struct TOddCase {
  const char* Why;
  std::string Placement;
  bool WhiteToMove;
  const char* Castling;
  std::uint8_t EnPassant;  // square ordinal as the board holds it, 0 for none
};

const TOddCase OddCases[] = {
    {"rights without kings or rooks at home", TEngineHarness::Pieces("Kd4 Nh1 kd6 qa8"), true, "KQkq", 0},
    {"rights with the other side's rooks", TEngineHarness::Pieces("Ke1 rh1 ra1 ke8 Rh8 Ra8"), true, "KQkq",
     0},
    {"black rights with the other side's rooks", TEngineHarness::Pieces("Ke1 rh1 ra1 ke8 Rh8 Ra8"), false,
     "KQkq", 0},
    {"en passant without a pawn behind", TEngineHarness::Pieces("Ke1 Pd5 ke8"), true, "", 21},
    {"en passant on an occupied square", TEngineHarness::Pieces("Ke1 Pd5 pe5 ne6 ke8"), true, "", 21},
    {"en passant on the wrong rank", TEngineHarness::Pieces("Ke1 Pg4 ph4 ke8"), true, "", 48},
    {"en passant on a8", TEngineHarness::Pieces("Ke1 Pb7 ke8"), true, "", 1},
    {"en passant on h1", TEngineHarness::Pieces("Ke1 pg2 ke8"), false, "", 64},
    {"en passant out of range", TEngineHarness::Pieces("Ke1 ke8"), true, "", 200},
    {"pawns on first and last ranks", TEngineHarness::Pieces("Pa8 Ph1 Ke1 pa1 ph8 pc1 Pc8 ke8"), true, "KQkq",
     0},
    {"pawns on first and last ranks, black to move",
     TEngineHarness::Pieces("Pa8 Ph1 Ke1 pa1 ph8 pc1 Pc8 ke8"), false, "KQkq", 0},
    {"no kings", TEngineHarness::Pieces("Qd1 Rh1 qd8 rh8 Pe2 pe7"), true, "KQkq", 0},
    {"a king that can be taken", TEngineHarness::Pieces("Ke1 Qe7 ke8"), true, "", 0},
    {"several kings", TEngineHarness::Pieces("Ka1 Kh1 Kd4 ka8 kh8 qe5"), true, "", 0},
    {"letters outside the alphabet", "xXz?_.!.K" + std::string(47, '.') + "k.......", true, "", 0},
};

TEST(BoundsTest, OddInputStaysInBoundsAndIsRestored) {
  for (const TOddCase& test : OddCases) {
    TEngineHarness harness;
    engine::TSearcher& engine = harness.Load(test.Placement, test.WhiteToMove, test.Castling);
    harness.EnPassant = test.EnPassant;
    engine.LoadPosition(harness.Position());
    const std::string before = harness.EnginePlacement();
    EXPECT_TRUE(engine.Board().Perft(3).has_value()) << test.Why;
    EXPECT_EQ(harness.EnginePlacement(), before) << test.Why;
    harness.SearchDepth = 3;
    harness.Think();
    EXPECT_EQ(harness.EnginePlacement(), before) << test.Why;
    EXPECT_EQ(engine.Board().Ply(), 0) << test.Why;
  }
}

TEST(BoundsTest, RightsAndEnPassantNeedTheirPieces) {
  TBoardHarness harness;
  TEngineBoard& board = harness.Load(TBoardHarness::Pieces("Ke1 rh1 ra1 ke8"), true, "KQ");
  board.GenerateMoves();
  EXPECT_EQ(harness.FindMove("e1g1"), nullptr);
  EXPECT_EQ(harness.FindMove("e1c1"), nullptr);

  harness.EnPassant = 21;  // e6, with no black pawn on e5
  harness.Load(TBoardHarness::Pieces("Ke1 Pd5 ke8"), true, "", "e6");
  board.GenerateMoves();
  EXPECT_EQ(harness.FindMove("d5e6"), nullptr);
}

// A line 62 plies deep leaves room for one more generation; the node after it
// is evaluated as it stands.
TEST(BoundsTest, SearchStopsAtTheLastPly) {
  TEngineHarness harness;
  engine::TSearcher& engine = harness.Load(TEngineHarness::StartPlacement, true);
  engine.PrepareEvaluation();
  TEngineBoard& board = engine.Board();
  const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int ply = 0; ply < MaxPly - 2; ++ply) {
    board.GenerateMoves();
    ASSERT_TRUE(board.MakeMove(harness.FindMove(shuffle[ply % 4])->Move));
  }
  EXPECT_EQ(board.Ply(), 62);
  engine.Search(-MateScore, MateScore, 3);
  engine.Quiesce(-MateScore, MateScore);
  board.GenerateMoves();
  ASSERT_TRUE(board.MakeMove(harness.FindMove(shuffle[2])->Move));
  EXPECT_EQ(engine.Search(-MateScore, MateScore, 3), engine.Evaluate());
  EXPECT_EQ(engine.Quiesce(-MateScore, MateScore), engine.Evaluate());
  while (board.Ply() > 0) board.UnmakeMove();
  EXPECT_EQ(harness.EnginePlacement(), TEngineHarness::StartPlacement);
}

// Many queens and no kings: every generation is wide, so the move list fills
// up long before the last ply.
TEST(BoundsTest, SearchStopsWhenTheMoveListIsFull) {
  TEngineHarness harness;
  const std::string_view queens =
      "qqqqqqqq"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "QQQQQQQQ";
  engine::TSearcher& engine = harness.Load(queens, true);
  engine.PrepareEvaluation();
  TEngineBoard& board = engine.Board();
  int used = 0;
  while (used + MaxMovesPerPosition <= MaxMoves) {
    board.GenerateMoves();
    const auto moves = board.PlyMoves();
    used += int(moves.size());
    const auto quiet =
        std::find_if(moves.begin(), moves.end(), [](const TMoveEntry& e) { return e.Move.Flags == 0; });
    ASSERT_NE(quiet, moves.end());
    ASSERT_TRUE(board.MakeMove(quiet->Move));
  }
  EXPECT_LT(board.Ply(), MaxPly / 2);
  EXPECT_EQ(engine.Search(-MateScore, MateScore, 2), engine.Evaluate());
  EXPECT_EQ(engine.Quiesce(-MateScore, MateScore), engine.Evaluate());
  EXPECT_FALSE(board.Perft(1).has_value());
  board.UnmakeMove();
  EXPECT_EQ(board.Perft(1), std::optional<std::uint64_t>(board.PlyMoves().size()));
  while (board.Ply() > 0) board.UnmakeMove();
  EXPECT_EQ(harness.EnginePlacement(), queens);
}

}  // namespace
