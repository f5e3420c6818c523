// The design scenes' voices: the opening line and the idle reminder, which
// touch starts and ends put off and a move silences.
#include "hairstyle_test_support.h"

namespace hairstyle_test {
namespace {

using VoiceTest = HairstyleTest;

TEST_F(VoiceTest, TheReminderComesFifteenSecondsAfterTheLatestTouch) {
  start(hairstyles::createDesignScene(8));
  h.runFor(0.95f);
  EXPECT_FALSE(h.played("A good hair style can change complete look.mp3"));
  h.runFor(0.1f);
  EXPECT_TRUE(h.played("A good hair style can change complete look.mp3"));
  h.runFor(13.9f);
  EXPECT_EQ(reminders(), 0);
  h.runFor(0.1f);
  EXPECT_EQ(reminders(), 1);

  design_ = design();
  const Vec2 beside{700, 100};
  press(beside);  // t = 15.1: the next one is due at 30.1
  h.runFor(4);
  release();  // t = 19.1: now due at 34.1
  h.runFor(14.8f);
  EXPECT_EQ(reminders(), 1);
  h.runFor(0.4f);
  EXPECT_EQ(reminders(), 2);

  // A move silences it until the touch ends.
  press(beside);
  move(beside + Vec2(3, 0));
  h.runFor(20);
  EXPECT_EQ(reminders(), 2);
  release();
  h.runFor(15.1f);
  EXPECT_EQ(reminders(), 3);
}

// The praise draw first cuts the voice before it, even when it stays silent,
// so a step that draws none leaves the opening voice alone.
TEST_F(VoiceTest, SilentStepsDrawNoPraise) {
  for (int design : {1, 8}) {
    SCOPED_TRACE(design);
    startDesign(design);
    const unsigned opening = st().voiceId;
    ASSERT_NE(opening, 0u);
    auto voiceCut = [&] {
      for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::StopEffect))
        if (call.id == opening) return true;
      return false;
    };
    h.clearRecords();
    design_->HairComb(19);
    EXPECT_FALSE(voiceCut()) << "step 19";
    design_->HairComb(17);
    EXPECT_TRUE(voiceCut()) << "step 17";
  }
}

}  // namespace
}  // namespace hairstyle_test
