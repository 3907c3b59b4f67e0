/*
 * Runs the engine's perft on six listed positions as one parameterized test per position,
 * comparing each depth's leaf count with its entry, depth 1 first. After all depths the placement
 * and ply must match the loaded position. A failing depth is named in the message, and a failing
 * case by its position name.
 */
#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <ostream>
#include <vector>

// Published node counts, counted by making and taking back every move the
// engine generates.
namespace {

struct TPerftCase {
  TCpwPosition Position;
  std::vector<std::uint64_t> Leaves;  // at depth 1, 2, ...
};

const TPerftCase PerftCases[] = {
    {CpwPositions[0], {20, 400, 8902, 197281, 4865609}}, {CpwPositions[1], {48, 2039, 97862, 4085603}},
    {CpwPositions[2], {14, 191, 2812, 43238, 674624}},   {CpwPositions[3], {6, 264, 9467, 422333}},
    {CpwPositions[4], {44, 1486, 62379, 2103487}},       {CpwPositions[5], {46, 2079, 89890, 3894594}},
};

// Lets gtest name a case by its position instead of dumping the struct's bytes.
void PrintTo(const TPerftCase& test, std::ostream* out) { *out << test.Position.Name; }

class PerftTest : public testing::TestWithParam<TPerftCase> {};

TEST_P(PerftTest, MatchesPublishedCounts) {
  const TPerftCase& test = GetParam();
  TBoardHarness harness;
  engine::TEngineBoard& board =
      harness.Load(test.Position.Placement, test.Position.WhiteToMove, test.Position.Castling);
  const std::string before = harness.EnginePlacement();
  for (std::size_t depth = 1; depth <= test.Leaves.size(); ++depth)
    EXPECT_EQ(board.Perft(int(depth)), test.Leaves[depth - 1]) << "depth " << depth;
  // Perft makes and unmakes every move, so an unchanged placement and a ply of zero show that each
  // unmake restored the board.
  EXPECT_EQ(harness.EnginePlacement(), before);
  EXPECT_EQ(board.Ply(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cpw, PerftTest, testing::ValuesIn(PerftCases),
                         [](const testing::TestParamInfo<TPerftCase>& info) {
                           return info.param.Position.Name;
                         });

}  // namespace
