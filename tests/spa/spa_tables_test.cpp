// The spa's tables hold together: every tool that can be picked has one row
// of what its pick says and starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/cleaning/spa_tables.h"

namespace spa_test {
namespace {

using namespace spa;

TEST(SpaTables, EveryToolHasOnePickCueAndNoCueNamesAnotherTool) {
  for (const ToolSpec& tool : kTools) {
    const auto rows = std::count_if(kPickCues.begin(), kPickCues.end(),
                                    [&](const PickCue& cue) { return cue.tool == tool.tool; });
    EXPECT_EQ(rows, 1) << "tool " << tool.tool;
  }
  for (const PickCue& cue : kPickCues) {
    EXPECT_TRUE(std::any_of(kTools.begin(), kTools.end(),
                            [&](const ToolSpec& tool) { return tool.tool == cue.tool; }))
        << "cue for tool " << cue.tool;
  }
}

}  // namespace
}  // namespace spa_test
