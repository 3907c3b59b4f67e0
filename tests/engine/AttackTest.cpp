#include "tests/engine/EngineHarness.h"

#include <cstdlib>

using namespace engine;

namespace {

// The attack test by its definition: every piece of the side steps along its
// lines, in rank and file arithmetic, until it meets the target or a piece.
bool AttacksByDefinition(const TChessThread& engine, int target, int side) {
  static constexpr int knight[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                       {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  static constexpr int lines[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int from = 0; from < 64; ++from) {
    if (engine.ColorAt(from) != side) continue;
    const int piece = engine.PieceAt(from);
    const int file = from % 8;
    const int row = from / 8;
    const auto reaches = [&](int df, int dr, bool slides) {
      for (int f = file + df, r = row + dr; f >= 0 && f < 8 && r >= 0 && r < 8; f += df, r += dr) {
        if (r * 8 + f == target) return true;
        if (engine.ColorAt(r * 8 + f) != Empty || !slides) return false;
      }
      return false;
    };
    if (piece == Pawn) {
      const int forward = side == White ? -1 : 1;
      if (target / 8 == row + forward && std::abs(target % 8 - file) == 1) return true;
      continue;
    }
    if (piece == Knight) {
      for (const auto& [df, dr] : knight)
        if (reaches(df, dr, false)) return true;
      continue;
    }
    for (int line = 0; line < 8; ++line) {
      const bool diagonal = line >= 4;
      if ((piece == Bishop && !diagonal) || (piece == Rook && diagonal)) continue;
      if (reaches(lines[line][0], lines[line][1], piece != King)) return true;
    }
  }
  return false;
}

void ExpectAttacksAgree(TEngineHarness& harness, int depth) {
  TChessThread& engine = *harness.Engine;
  for (int square = 0; square < 64; ++square)
    for (int side : {White, Black})
      ASSERT_EQ(engine.IsAttacked(square, side), AttacksByDefinition(engine, square, side))
          << harness.EnginePlacement() << " square " << TEngineHarness::Name(square) << " side " << side;
  if (depth == 0) return;
  engine.GenerateMoves();
  const auto moves = engine.PlyMoves();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!engine.MakeMove(moves[i].Move)) continue;
    ExpectAttacksAgree(harness, depth - 1);
    engine.UnmakeMove();
    if (testing::Test::HasFatalFailure()) return;
  }
}

TEST(AttackTest, AgreesWithTheDefinitionAlongTheTree) {
  const std::string_view placements[] = {
      "r...k..r"
      "p.ppqpb."
      "bn..pnp."
      "...PN..."
      ".p..P..."
      "..N..Q.p"
      "PPPBBPPP"
      "R...K..R",
      // Pawns on their first and last ranks, pieces in corners, no kings.
      "PpQ....p"
      ".b....N."
      "........"
      "..r..B.."
      "....q..."
      ".n.R...."
      "P......."
      "p..Q...P",
  };
  for (const std::string_view placement : placements) {
    for (bool whiteToMove : {true, false}) {
      TEngineHarness harness;
      harness.Load(placement, whiteToMove, "KQkq");
      ExpectAttacksAgree(harness, 2);
    }
  }
}

}  // namespace
