/*
 * Checks the structure of the story and praise tables through introStory and praiseFor: clip
 * counts, total times, file names and the levels that have no entry. Both lookups take a level and
 * return a pointer, null outside their range, so the tests that loop over levels and read counts
 * or times assert it first.
 */
#include "shell/voiced_text.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// The time until each level opens when nobody skips the story.
TEST(IntroStories, ChainsLastTheirLevelsTime) {
  struct Case {
    int level;
    size_t clips;
    float chain;
  };
  // Each chain is the sum of the level's clip steps, for example 10.1 + 10.15 = 20.25 for level 3,
  // so retiming a clip means changing its total here too.
  const Case cases[] = {{1, 3, 22.29f},  {2, 3, 27.15f},  {3, 2, 20.25f},  {4, 2, 13.78f},
                        {5, 2, 16.97f},  {6, 2, 14.51f},  {7, 2, 14.15f},  {8, 2, 16.5f},
                        {9, 2, 19.76f},  {10, 2, 12.53f}, {11, 2, 13.94f}, {12, 3, 20.12f},
                        {13, 2, 12.94f}, {14, 2, 13.31f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const VoicedText* story = introStory(c.level);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->voices.size(), c.clips);
    // The tolerance absorbs the rounding of adding floats.
    EXPECT_NEAR(story->chainSeconds(), c.chain, 1e-4);
    EXPECT_FALSE(story->text.empty());
  }
}

TEST(IntroStories, ClipsAreNamedInLevelOrder) {
  EXPECT_EQ(introStory(1)->voices.front().file, "VIEW 5 HAIR COLOR_INTRO_1.mp3");
  EXPECT_EQ(introStory(12)->voices.back().file, "VIEW 8 INTRO_3.mp3");
  EXPECT_EQ(introStory(14)->text,
            "Hey!! Hope you have liked this Corvella. Let us know about your experience of this "
            "game.");
  for (int level = 1; level <= 14; ++level) {
    for (const VoiceClip& clip : introStory(level)->voices) {
      EXPECT_TRUE(std::string(clip.file).ends_with(".mp3")) << clip.file;
      EXPECT_GT(clip.seconds, 0);
    }
  }
}

TEST(Praise, LevelTwelveSpeaksTwoClipsTheOthersOne) {
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const VoicedText* praise = praiseFor(level);
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->voices.size(), level == 12 ? 2u : 1u);
  }
  EXPECT_NEAR(praiseFor(12)->chainSeconds(), 5.12f + 8.61f, 1e-4);
  EXPECT_EQ(praiseFor(12)->text, "Wow! It looks so beautiful.");
  // Elsewhere the voice speaks the text itself.
  EXPECT_EQ(std::string(praiseFor(7)->voices[0].file), std::string(praiseFor(7)->text) + ".mp3");
}

TEST(VoicedTables, LevelsOutsideTheTablesHaveNone) {
  for (int level : {-1, 0, 15, 1000}) EXPECT_EQ(introStory(level), nullptr) << level;
  // Praise ends at 12 although stories go on to 14, so 13 and 14 must give null here.
  for (int level : {0, 13, 14}) EXPECT_EQ(praiseFor(level), nullptr) << level;
}

}  // namespace
}  // namespace shell
