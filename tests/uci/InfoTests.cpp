// What a GUI reads of an engine's "info" lines: the depth and the exact score,
// bounds and malformed numbers left out.

#include "uci/Info.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using uci::TInfoScore;

TEST(Info, DepthAndExactScore) {
  const struct {
    std::string_view Line;
    std::optional<int> Depth;
    std::optional<TInfoScore> Score;
  } cases[] = {
      {"info depth 14 seldepth 20 multipv 1 score cp 35 nodes 1000 pv e2e4 e7e5", 14, TInfoScore{false, 35}},
      {"info  depth 3\tscore mate -2 pv f2f3", 3, TInfoScore{true, -2}},
      {"info depth 0 score mate 0", 0, TInfoScore{true, 0}},
      {"info depth 9 score cp 40 lowerbound nodes 5", 9, std::nullopt},
      {"info depth 9 score cp -12 upperbound", 9, std::nullopt},
      {"info nodes 100 time 3", std::nullopt, std::nullopt},
      {"info depth x score cp 1e3", std::nullopt, std::nullopt},
      {"info string depth 5 score cp 7", std::nullopt, std::nullopt},
      {"info depth 5 score wdl 1 2 3", 5, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<uci::TInfo> info = uci::InfoOf(c.Line);
    ASSERT_TRUE(info) << c.Line;
    EXPECT_EQ(info->Depth, c.Depth) << c.Line;
    EXPECT_EQ(info->Score, c.Score) << c.Line;
  }
}

TEST(Info, OtherLinesAreNoInfo) {
  for (std::string_view line : {"", "bestmove e2e4", "information depth 3", "readyok"})
    EXPECT_FALSE(uci::InfoOf(line)) << line;
}

}  // namespace
