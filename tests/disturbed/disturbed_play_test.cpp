// Every level's play-through script, played straight to its end, and played
// with stray input (taps on other tools, a second finger, the back key, a
// cancelled touch, a press held across a lock, a pick between two timers) at
// moments a seed picks: the level must still reach its end, then play again
// after Replay and after a new entry from level selection. A failing seed
// names the session file the launcher's --replay plays.
//
// BRINDLEMOOR_DISTURB_SEEDS sets the seeds per level (2 by default; CI plays
// more), BRINDLEMOOR_DISTURB_FIRST_SEED the first of them (1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "level_scripts.h"
#include "script_runner.h"

namespace play {
namespace {

int numberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (end && *end == '\0' && value >= 0) ? int(value) : fallback;
}

const PlayScript& scriptFor(const std::string& scene) {
  static const std::vector<PlayScript> scripts = levelScripts();
  for (const PlayScript& script : scripts)
    if (script.scene == scene) return script;
  static const PlayScript none;
  ADD_FAILURE() << "no script for " << scene;
  return none;
}

std::vector<std::string> scriptedScenes() {
  std::vector<std::string> scenes;
  for (const PlayScript& script : levelScripts()) scenes.push_back(script.scene);
  return scenes;
}

class StraightPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(StraightPlay, ReachesItsEnd) {
  const PlayScript& script = scriptFor(GetParam());
  Harness harness(harnessFor(script));
  startOn(harness, script);
  const ScriptRun run = playStraight(harness, script);
  EXPECT_TRUE(run.reachedEnd) << GetParam() << ": " << run.failure;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StraightPlay, ::testing::ValuesIn(scriptedScenes()),
                         [](const auto& info) { return info.param; });

struct DisturbedCase {
  std::string scene;
  uint32_t seed;
};

void PrintTo(const DisturbedCase& c, std::ostream* out) {
  *out << c.scene << " (seed " << c.seed << ")";
}

std::vector<DisturbedCase> disturbedCases() {
  const int seeds = numberFromEnvironment("BRINDLEMOOR_DISTURB_SEEDS", 2);
  const int first = numberFromEnvironment("BRINDLEMOOR_DISTURB_FIRST_SEED", 1);
  std::vector<DisturbedCase> cases;
  for (const std::string& scene : scriptedScenes())
    for (int seed = first; seed < first + seeds; ++seed) cases.push_back({scene, uint32_t(seed)});
  return cases;
}

class DisturbedPlay : public ::testing::TestWithParam<DisturbedCase> {};

TEST_P(DisturbedPlay, StillReachesItsEndThenPlaysAgain) {
  const ScriptRun run = playDisturbedThenAgain(scriptFor(GetParam().scene), GetParam().seed);
  EXPECT_TRUE(run.reachedEnd) << GetParam().scene << " (seed " << GetParam().seed
                              << "): " << run.failure;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DisturbedPlay, ::testing::ValuesIn(disturbedCases()),
                         [](const auto& info) {
                           return info.param.scene + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace play
