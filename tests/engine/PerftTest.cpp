#include "tests/engine/EngineHarness.h"

#include <vector>

// Published node counts of the Chess Programming Wiki's perft positions,
// counted by making and taking back every move the engine generates.
namespace {

struct TPerftCase {
  const char* Name;
  std::string_view Placement;
  bool WhiteToMove;
  std::string_view Castling;
  std::vector<std::uint64_t> Leaves;  // at depth 1, 2, ...
};

const TPerftCase PerftCases[] = {
    {"Start", TEngineHarness::StartPlacement, true, "KQkq", {20, 400, 8902, 197281, 4865609}},
    {"Kiwipete",
     "r...k..r"
     "p.ppqpb."
     "bn..pnp."
     "...PN..."
     ".p..P..."
     "..N..Q.p"
     "PPPBBPPP"
     "R...K..R",
     true,
     "KQkq",
     {48, 2039, 97862, 4085603}},
    {"Position3",
     "........"
     "..p....."
     "...p...."
     "KP.....r"
     ".R...p.k"
     "........"
     "....P.P."
     "........",
     true,
     "",
     {14, 191, 2812, 43238, 674624}},
    {"Position4",
     "r...k..r"
     "Pppp.ppp"
     ".b...nbN"
     "nP......"
     "BBP.P..."
     "q....N.."
     "Pp.P..PP"
     "R..Q.RK.",
     true,
     "kq",
     {6, 264, 9467, 422333}},
    {"Position5",
     "rnbq.k.r"
     "pp.Pbppp"
     "..p....."
     "........"
     "..B....."
     "........"
     "PPP.NnPP"
     "RNBQK..R",
     true,
     "KQ",
     {44, 1486, 62379, 2103487}},
    {"Position6",
     "r....rk."
     ".pp.qppp"
     "p.np.n.."
     "..b.p.B."
     "..B.P.b."
     "P.NP.N.."
     ".PP.QPPP"
     "R....RK.",
     true,
     "",
     {46, 2079, 89890, 3894594}},
};

class PerftTest : public testing::TestWithParam<TPerftCase> {};

TEST_P(PerftTest, MatchesPublishedCounts) {
  const TPerftCase& test = GetParam();
  TEngineHarness harness;
  TChessThread& engine = harness.Load(test.Placement, test.WhiteToMove, test.Castling);
  const std::string before = harness.EnginePlacement();
  for (std::size_t depth = 1; depth <= test.Leaves.size(); ++depth)
    EXPECT_EQ(engine.Perft(int(depth)), test.Leaves[depth - 1]) << "depth " << depth;
  EXPECT_EQ(harness.EnginePlacement(), before);
  EXPECT_EQ(engine.Ply(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cpw, PerftTest, testing::ValuesIn(PerftCases),
                         [](const testing::TestParamInfo<TPerftCase>& info) { return info.param.Name; });

}  // namespace
