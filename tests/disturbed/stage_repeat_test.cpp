// A stage played again after a stray input: alone when what it builds on
// still stands, after the earlier stages whose work the stray input undid
// when it does not. The face spa's second wash shows both: a brush picked
// after the rinse locks the towel until the mask is painted and rinsed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/cleaning/spa_tables.h"
#include "activities/cleaning/spa_view.h"
#include "engine/scene/sprite.h"
#include "level_scripts.h"
#include "script_runner.h"

namespace play {
namespace {

struct Detour {
  const char* name;
  int icon;  // tapped by the stray finger once the second shower is done
  std::vector<std::string> playedAgain;
};

const Detour kDetours[] = {
    {"the brush again",
     spa::kSecondBrush,
     {"'the second mask' played again", "'the second shower' played again",
      "'the second towel' played again"}},
    {"the towel put down at once", spa::kSecondTowel, {"'the second towel' played again"}},
};

TEST(StageRepeat, PlaysAgainTheEarlierStagesAStrayPickUndid) {
  const PlayScript script = faceSpaScript();
  for (const Detour& detour : kDetours) {
    SCOPED_TRACE(detour.name);
    Harness harness(harnessFor(script));
    startOn(harness, script);
    for (const char* stage : {"the opening", "the first mask", "the first shower",
                              "the first towel", "page 2", "the second mask", "the second shower"})
      playStage(harness, script, stage);
    const auto* spa = harness.find<SpaView>();
    ASSERT_NE(spa, nullptr);
    ASSERT_EQ(spa->state().shower2Done, 1);
    harness.tapNode(spa->icon(detour.icon));
    harness.runFor(1);

    std::vector<std::string> log;
    playStageAgain(harness, script, "the second towel", log);
    EXPECT_EQ(spa->state().towel2Done, 1);
    EXPECT_EQ(log, detour.playedAgain);
  }
}

}  // namespace
}  // namespace play
