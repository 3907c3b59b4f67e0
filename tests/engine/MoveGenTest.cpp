#include "tests/engine/EngineHarness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> GeneratedNames(const TEngineBoard& board) {
  std::vector<std::string> names;
  for (const TMoveEntry& entry : board.PlyMoves()) names.push_back(TBoardHarness::Name(entry.Move));
  return names;
}

int PlayableCount(TEngineBoard& board) {
  int playable = 0;
  for (const TMoveEntry& entry : board.PlyMoves()) {
    if (!board.MakeMove(entry.Move)) continue;
    ++playable;
    board.UnmakeMove();
  }
  return playable;
}

// Generates and plays the move named like "e1g1"; false if not generated or refused.
bool Play(TBoardHarness& harness, std::string_view name) {
  harness.EngineBoard.GenerateMoves();
  const TMoveEntry* entry = harness.FindMove(name);
  return entry && harness.EngineBoard.MakeMove(entry->Move);
}

TEST(MoveGenTest, StartPositionInSquareAndDirectionOrder) {
  TBoardHarness harness;
  TEngineBoard& board = harness.Load(TBoardHarness::StartPlacement, true, "KQkq");
  board.GenerateMoves();
  const std::vector<std::string> expected = {"a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4",
                                             "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4",
                                             "b1a3", "b1c3", "g1f3", "g1h3", "e1g1", "e1c1"};
  EXPECT_EQ(GeneratedNames(board), expected);
  EXPECT_EQ(PlayableCount(board), 20);
  board.GenerateCaptures();
  EXPECT_TRUE(board.PlyMoves().empty());
}

// Black has just played f7-f5.
constexpr std::string_view MixedPlacement =
    ".n..k..."
    "P......."
    "........"
    "...q.pP."
    "..P....."
    "........"
    "....P..."
    "...QK..R";

TEST(MoveGenTest, FlagsPromotionsAndScores) {
  TBoardHarness harness;
  TEngineBoard& board = harness.Load(MixedPlacement, true, "K", "f6");
  board.GenerateMoves();
  struct TExpected {
    const char* Name;
    int Promotion;
    int Flags;
    int Score;
  };
  const TExpected cases[] = {
      {"g5g6", 0, mfPawn, 0},
      {"e2e3", 0, mfPawn, 0},
      {"e2e4", 0, mfPawn | mfDoubleStep, 0},
      {"c4d5", 0, mfPawn | mfCapture, 1000040},  // most valuable victim, cheapest attacker
      {"d1d5", 0, mfCapture, 1000036},
      {"d1d2", 0, 0, 0},
      {"e1g1", 0, mfCastle, 0},
      {"g5f6", 0, mfPawn | mfCapture | mfEnPassant, 1000060},
      {"a7a8", Knight, mfPawn | mfPromotion, 1000010},
      {"a7a8", Queen, mfPawn | mfPromotion, 1000040},
      {"a7b8", Bishop, mfPawn | mfCapture | mfPromotion, 1000020},
      {"a7b8", Rook, mfPawn | mfCapture | mfPromotion, 1000030},
  };
  for (const TExpected& test : cases) {
    const TMoveEntry* entry = harness.FindMove(test.Name, test.Promotion);
    ASSERT_NE(entry, nullptr) << test.Name << " " << test.Promotion;
    EXPECT_EQ(entry->Move.Flags, test.Flags) << test.Name;
    EXPECT_EQ(entry->Score, test.Score) << test.Name;
  }
  EXPECT_EQ(harness.FindMove("a7a8"), nullptr);  // only as promotions
  EXPECT_EQ(harness.FindMove("a7b8", Knight) + 1, harness.FindMove("a7b8", Bishop));
  EXPECT_EQ(harness.FindMove("a7b8", Rook) + 1, harness.FindMove("a7b8", Queen));

  board.GenerateCaptures();
  const std::vector<std::string> captures = {"a7b8", "a7b8", "a7b8", "a7b8", "a7a8", "a7a8",
                                             "a7a8", "a7a8", "c4d5", "d1d5", "g5f6"};
  EXPECT_EQ(GeneratedNames(board), captures);
}

TEST(MoveGenTest, EnPassantOnEdgeFilesTakesThePawnAndPutsItBack) {
  struct TCase {
    std::string_view Placement;
    bool WhiteToMove;
    const char* Target;
    const char* Capture;
    const char* Taken;
  };
  const TCase cases[] = {
      {"....k..."
       "........"
       "........"
       "pP......"
       "........"
       "........"
       "........"
       "....K...",
       true, "a6", "b5a6", "a5"},
      {"....k..."
       "........"
       "........"
       "......Pp"
       "........"
       "........"
       "........"
       "....K...",
       true, "h6", "g5h6", "h5"},
      {"....k..."
       "........"
       "........"
       "........"
       "......pP"
       "........"
       "........"
       "....K...",
       false, "h3", "g4h3", "h4"},
  };
  for (const TCase& test : cases) {
    TBoardHarness harness;
    TEngineBoard& board = harness.Load(test.Placement, test.WhiteToMove, "", test.Target);
    const std::string before = harness.EnginePlacement();
    board.GenerateCaptures();
    ASSERT_EQ(board.PlyMoves().size(), 1u) << test.Capture;
    EXPECT_EQ(TBoardHarness::Name(board.PlyMoves()[0].Move), test.Capture);
    ASSERT_TRUE(board.MakeMove(board.PlyMoves()[0].Move));
    EXPECT_EQ(board.PieceAt(TBoardHarness::Index(test.Taken)), Empty) << test.Capture;
    board.UnmakeMove();
    EXPECT_EQ(harness.EnginePlacement(), before) << test.Capture;
  }
}

TEST(MoveGenTest, CastlingConditions) {
  struct TCase {
    const char* Why;
    const char* Pieces;
    bool WhiteToMove;
    const char* Move;
    bool Accepted;
  };
  const TCase cases[] = {
      {"free", "ka8 Ra1 Ke1 Rh1", true, "e1g1", true},
      {"free", "ka8 Ra1 Ke1 Rh1", true, "e1c1", true},
      {"in check", "ka8 re5 Ra1 Ke1 Rh1", true, "e1g1", false},
      {"in check", "ka8 re5 Ra1 Ke1 Rh1", true, "e1c1", false},
      {"f1 taken", "ka8 Ra1 Ke1 Bf1 Rh1", true, "e1g1", false},
      {"b1 taken", "ka8 Ra1 Nb1 Ke1 Rh1", true, "e1c1", false},
      {"f1 attacked", "ka8 rf5 Ra1 Ke1 Rh1", true, "e1g1", false},
      {"g1 attacked", "ka8 rg5 Ra1 Ke1 Rh1", true, "e1g1", false},
      {"g1 attacked, queen side", "ka8 rg5 Ra1 Ke1 Rh1", true, "e1c1", true},
      {"d1 attacked", "ka8 rd5 Ra1 Ke1 Rh1", true, "e1c1", false},
      {"c1 attacked", "ka8 rc5 Ra1 Ke1 Rh1", true, "e1c1", false},
      {"b1 attacked", "ka8 rb5 Ra1 Ke1 Rh1", true, "e1c1", true},
      {"black free", "ra8 ke8 rh8 Kg1", false, "e8g8", true},
      {"black f8 attacked", "ra8 ke8 rh8 Rf3 Kg1", false, "e8g8", false},
      {"black b8 attacked", "ra8 ke8 rh8 Rb3 Kg1", false, "e8c8", true},
      {"black d8 taken", "ra8 bd8 ke8 rh8 Kg1", false, "e8c8", false},
  };

  for (const TCase& test : cases) {
    TBoardHarness harness;
    harness.Load(TBoardHarness::Pieces(test.Pieces), test.WhiteToMove, "KQkq");
    const std::string before = harness.EnginePlacement();
    harness.EngineBoard.GenerateMoves();
    const TMoveEntry* entry = harness.FindMove(test.Move);
    ASSERT_NE(entry, nullptr) << test.Why;
    EXPECT_EQ(harness.EngineBoard.MakeMove(entry->Move), test.Accepted) << test.Why;
    if (test.Accepted) {
      const int rookTo = test.Move[2] == 'g' ? TBoardHarness::Index(std::string{'f', test.Move[3]})
                                             : TBoardHarness::Index(std::string{'d', test.Move[3]});
      EXPECT_EQ(harness.EngineBoard.PieceAt(rookTo), Rook) << test.Why;
      harness.EngineBoard.UnmakeMove();
    }
    EXPECT_EQ(harness.EnginePlacement(), before) << test.Why;
  }
}

TEST(MoveGenTest, MovesOnCornerAndKingSquaresClearRights) {
  struct TCase {
    const char* Move;
    bool WhiteToMove;
    int Castle;
  };
  const TCase cases[] = {
      {"e1f1", true, crBlackKingSide | crBlackQueenSide},
      {"h1h8", true, crWhiteQueenSide | crBlackQueenSide},  // from h1, onto h8
      {"a1a8", true, crWhiteKingSide | crBlackKingSide},
      {"e8d8", false, crWhiteKingSide | crWhiteQueenSide},
      {"a8a1", false, crWhiteKingSide | crBlackKingSide},
  };
  for (const TCase& test : cases) {
    TBoardHarness harness;
    harness.Load(
        "r...k..r"
        "........"
        "........"
        "........"
        "........"
        "........"
        "........"
        "R...K..R",
        test.WhiteToMove, "KQkq");
    ASSERT_TRUE(Play(harness, test.Move)) << test.Move;
    EXPECT_EQ(harness.EngineBoard.Castle(), test.Castle) << test.Move;
    harness.EngineBoard.UnmakeMove();
    EXPECT_EQ(harness.EngineBoard.Castle(), 15) << test.Move;
  }
}

TEST(MoveGenTest, MovesThatExposeTheOwnKingAreRefusedWithoutTrace) {
  TBoardHarness harness;
  const std::string_view placement =
      "k...r..."
      "........"
      "........"
      "........"
      "........"
      "...r...."
      "....N..."
      "....K...";
  harness.Load(placement, true);
  const std::string before = harness.EnginePlacement();
  for (const char* move : {"e2c3", "e2g1", "e1d1", "e1d2"}) {
    EXPECT_FALSE(Play(harness, move)) << move;
    EXPECT_EQ(harness.EnginePlacement(), before) << move;
    EXPECT_EQ(harness.EngineBoard.Side(), White) << move;
    EXPECT_EQ(harness.EngineBoard.Ply(), 0) << move;
  }
  EXPECT_TRUE(Play(harness, "e1f2"));
}

TEST(MoveGenTest, SideWithoutKingIsNeverInCheck) {
  TBoardHarness harness;
  TEngineBoard& board = harness.Load(
      "qqqqqqqq"
      "........"
      "........"
      "........"
      "........"
      "........"
      "PPPPPPPP"
      "RNBQ.BNR",
      true);
  EXPECT_FALSE(board.InCheck(White));
  EXPECT_FALSE(board.InCheck(Black));
  board.GenerateMoves();
  EXPECT_EQ(PlayableCount(board), int(board.PlyMoves().size()));
}

TEST(MoveGenTest, FirstKingInSquareOrderDecidesCheck) {
  TBoardHarness harness;
  TEngineBoard& board = harness.Load(
      "K......r"
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "K......k",
      true);
  EXPECT_TRUE(board.InCheck(White));  // the king on a8
  harness.Load(
      "K......."
      "........"
      "........"
      "........"
      "........"
      "........"
      "........"
      "K......r",
      true);
  EXPECT_FALSE(board.InCheck(White));
}

}  // namespace
