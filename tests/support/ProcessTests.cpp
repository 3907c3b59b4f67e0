// The process runner the suites run programs with.

#include "support/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A child that answers while it still reads: neither side may wait for the
// other to drain a full pipe.
TEST(RunProcess, PassesInputAndOutputLargerThanAPipeHolds) {
  std::string input;
  for (int i = 0; input.size() < (4u << 20); ++i) input += std::to_string(i) + "\n";
  const ProcessRun run = RunProcess({"/bin/cat"}, input);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_TRUE(run.Out == input) << run.Out.size() << " of " << input.size() << " bytes came back";
}

TEST(RunProcess, SetsTheGivenEnvironmentOnTopOfOurs) {
  const ProcessRun run = RunProcess({"/usr/bin/env"}, {}, {"QT_QPA_PLATFORM=nonesuch", "TAVRENCHI_NEW=1"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  const auto count = [&](const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
  };
  EXPECT_EQ(count("QT_QPA_PLATFORM="), 1);
  EXPECT_EQ(count("QT_QPA_PLATFORM=nonesuch"), 1);
  EXPECT_EQ(count("TAVRENCHI_NEW=1"), 1);
  EXPECT_EQ(count("PATH="), 1) << "the rest of ours is kept";
}

}  // namespace
