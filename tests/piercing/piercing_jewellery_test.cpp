// The jewellery panel of both piercing scenes: choices, rocking, the stud
// search, and the praise drawn from the seeded random source.

#include "engine/base/random.h"
#include "piercing_test_support.h"
#include "tests/support/recording_audio_backend.h"

namespace piercing_test {
namespace {

using namespace piercing;

class PiercingJewellery : public PiercingTest {
 protected:
  void SetUp() override { upToTheJewellery(); }

  // A seed whose first praise draw, uniform in 1 to 26, is `draw`.
  static uint32_t seedDrawing(int draw) {
    for (uint32_t seed = 1;; ++seed) {
      engine::Random r;
      r.seed(seed);
      if (r.uniformInt(1, 26) == draw) return seed;
    }
  }
  bool stopped(unsigned id) const {
    for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::StopEffect))
      if (call.id == id) return true;
    return false;
  }
};

TEST_P(PiercingJewellery, APraiseDrawPlaysItsVoiceAndTwentySixPlaysNothing) {
  struct PraiseCase {
    int draw;
    const char* voice;
  };
  const PraiseCase cases[] = {{1, "amazing.mp3"}, {26, nullptr}, {25, "wow.mp3"}};
  int ring = 1;
  for (const PraiseCase& c : cases) {
    waitForInput();
    const unsigned before = st().voiceId;
    h.clearRecords();
    engine::Random::shared().seed(seedDrawing(c.draw));
    tap(itemAt(ring++));
    if (c.voice) {
      EXPECT_TRUE(h.played(c.voice)) << c.draw;
      EXPECT_TRUE(stopped(before)) << c.draw;
    } else {
      // Only the tap and the burst: no voice, and the last one goes on.
      EXPECT_EQ(st().voiceId, before);
      EXPECT_FALSE(stopped(before));
      EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    }
  }
}

TEST_P(PiercingJewellery, ARockingItemIgnoresTapsAndAnotherReplacesIt) {
  waitForInput();
  tap(itemAt(2));
  EXPECT_EQ(st().ringChoice, 2);
  EXPECT_GT(scene->ring(2)->getNumberOfRunningActions(), 0u);
  waitForInput();
  h.clearRecords();
  tap(itemAt(2));
  EXPECT_FALSE(h.played("Other button.mp3"));
  waitForInput();
  tap(itemAt(5));
  EXPECT_EQ(st().ringChoice, 5);
  EXPECT_EQ(scene->ring(2)->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(scene->ring(2)->getRotation(), 0);
  EXPECT_TRUE(shows(scene->heroineRing(), numberedFile(cfg().ringPattern, 5)));
}

TEST_P(PiercingJewellery, OneTapBetweenTwoWideStudsChoosesBothOnlyOnTheNose) {
  waitForInput();
  tap(kStudTabAt);
  // Studs wider than their 118 spacing overlap.
  for (int n = 1; n <= kItemCount; ++n) scene->stud(n)->setContentSize({130, 90});
  waitForInput();
  tap(itemAt(3) + Vec2(kItemStep / 2, 0));
  EXPECT_EQ(st().tattooChoice, cfg().studSearchGoesOn ? 4 : 3);
  EXPECT_EQ(scene->stud(3)->getNumberOfRunningActions() > 0, !cfg().studSearchGoesOn);
  EXPECT_EQ(scene->stud(4)->getNumberOfRunningActions() > 0, cfg().studSearchGoesOn);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, PiercingJewellery, ::testing::Values(&kEar, &kNose),
                         scriptName);

}  // namespace
}  // namespace piercing_test
