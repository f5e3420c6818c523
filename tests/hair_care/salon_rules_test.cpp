/*
 * Checks the salon's per-stroke byte counters, its choice of praise voice and its blink timing
 * through direct calls, with no scene running. The counter rules are probed one step at a time
 * around their thresholds, then repeated from empty or full to pin the number of strokes. Random
 * draws are passed in as arguments, so every case has a fixed answer.
 */
#include "activities/hair_care/salon_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/hair_care/hair_salon_layout.h"

namespace salon {
namespace {

struct Step {
  int before;
  int after;
};

void expectSteps(uint8_t (*rule)(uint8_t), const char* name, std::initializer_list<Step> steps) {
  for (const Step& s : steps)
    EXPECT_EQ(rule(static_cast<uint8_t>(s.before)), s.after) << name << " from " << s.before;
}

TEST(SalonCounters, EachRuleStepsAndStopsWhereTheLevelCounts) {
  // Cream and foam: +15 while at most 210, so 15 strokes take 0 past 210.
  expectSteps(workIn, "work in", {{0, 15}, {195, 210}, {210, 225}, {211, 211}, {255, 255}});
  // Wetting: +50 while at most 249; anything above 249 is full.
  expectSteps(wet, "wet",
              {{0, 50},
               {150, 200},
               {199, 249},
               {200, 255},
               {245, 255},
               {249, 255},
               {250, 250},
               {255, 255}});
  // Rinsing: -5 while above 9.
  expectSteps(rinse, "rinse", {{255, 250}, {15, 10}, {10, 5}, {9, 9}, {0, 0}});
  // Drying: -5, and 50 or less is dry.
  expectSteps(dry, "dry", {{255, 250}, {60, 55}, {56, 51}, {55, 0}, {51, 0}, {3, 0}, {0, 0}});
}

TEST(SalonCounters, StrokeCountsFromEmptyAndFromFull) {
  auto strokes = [](uint8_t (*rule)(uint8_t), uint8_t from, bool (*done)(uint8_t)) {
    int n = 0;
    // The cap of 300 ends the loop when a rule stalls before `done` holds, so the count comes out
    // wrong instead of the test hanging.
    for (uint8_t v = from; !done(v) && n < 300; v = rule(v)) ++n;
    return n;
  };
  EXPECT_EQ(strokes(workIn, 0, isWorkedIn), 15);
  EXPECT_EQ(strokes(wet, 0, isFull), 5);
  // 49 strokes take 255 down to 10, which already counts as rinsed although the rule itself would
  // still step 10 to 5.
  EXPECT_EQ(strokes(rinse, 255, isRinsed), 49);
  // 40 strokes reach 55, and the 41st drops straight to 0.
  EXPECT_EQ(strokes(dry, 255, [](uint8_t v) { return v == 0; }), 41);
}

TEST(SalonPraise, EvenDrawsSpeakTheIndexedVoiceAndOddOnesStaySilent) {
  struct Case {
    int index;
    uint32_t draw;
    const char* voice;  // null: silence
  };
  // Indexes 5, 21 and -1 stay silent even on an even draw.
  const Case cases[] = {
      {1, 0, "HS_COOL SHOWER.mp3"},
      {1, 7, nullptr},
      {2, 2, "HS_NICE SHAMPOO .mp3"},
      {3, 4, "HS_NICE .mp3"},
      {5, 4, nullptr},
      {11, 10, "HS_SUPERB .mp3"},
      {15, 8, "HS_WOW .mp3"},
      {20, 0xfffffffe, "HS_VERY NICE .mp3"},
      {21, 0, nullptr},
      {-1, 0, nullptr},
  };
  for (const Case& c : cases) {
    const char* voice = praiseVoice(c.index, c.draw);
    EXPECT_EQ(voice ? std::string(voice) : "", c.voice ? std::string(c.voice) : "")
        << "index " << c.index << " draw " << c.draw;
  }
}

TEST(SalonBlink, FirstBlinkComesThreeToTenSecondsOutAndThePauseStaysUnderNine) {
  struct Case {
    uint32_t r1, r2;
    float first, pause;
  };
  // Each draw acts as a fraction of the 32-bit range: half gives 3 + 7 * 0.5 = 6.5 and 9 * 0.5 =
  // 4.5.
  const Case cases[] = {
      {0, 0, 3, 0},
      {0x80000000u, 0x80000000u, 6.5f, 4.5f},
      {0xffffffffu, 0xffffffffu, 10, 9},
  };
  for (const Case& c : cases) {
    const BlinkTiming timing = blinkTiming(c.r1, c.r2);
    EXPECT_NEAR(timing.firstDelay, c.first, 1e-3f);
    EXPECT_NEAR(timing.pause, c.pause, 1e-3f);
  }
}

}  // namespace
}  // namespace salon
