// What only the nose does: the heroine's moods along the procedure, her
// blinking, the opening voice that the first voice cuts.

#include <functional>

#include "piercing_test_support.h"
#include "tests/support/recording_audio_backend.h"

namespace piercing_test {
namespace {

using namespace piercing;

class NoseFace : public PiercingTest {
 protected:
  NosePiercing* nose() const { return dynamic_cast<NosePiercing*>(scene); }
  // The brow and lips as the mood table names them: 1 normal ... 5 nervous.
  int mood() const {
    struct Face {
      const char* brow;
      const char* lips;
    };
    const Face faces[] = {
        {"EyeBrowSpaCharEyeBrowNormal.png", "EyeBrowSpaCharLipsNormal.png"},
        {"EyeBrowSpaCharEyeBrowAngry.png", "EyeBrowSpaCharLipsO.png"},
        {"EyeBrowSpaCharEyeBrowSad.png", "EyeBrowSpaCharLipsSad.png"},
        {"EyeBrowSpaCharEyeBrowHappy.png", "EyeBrowSpaCharLipsHappy.png"},
        {"EyeBrowSpaCharEyeBrowSad.png", "EyeBrowSpaCharLipsNorvous.png"},
    };
    for (int n = 1; n <= 5; ++n) {
      const Face& f = faces[n - 1];
      if (shows(nose()->brow(), f.brow) && shows(nose()->lips(), f.lips)) return n;
    }
    return 0;
  }
  bool eyesClosed() const {
    return nose()->closedEyes()->isVisible() && !nose()->eyelashes()->isVisible();
  }
};

TEST_P(NoseFace, HerMoodFollowsTheProcedure) {
  struct Beat {
    const char* what;
    std::function<void()> play;
    int mood;
  };
  const Beat beats[] = {
      {"set-up", [] {}, 4},
      {"9.5 s in", [&] { h.runFor(9.6f); }, 3},
      {"marker picked", [&] { press(iconAt(kMarker)); }, 5},
      {"marker on the spot",
       [&] {
         move(script().markerFinger);
         release();
       },
       4},
      {"cotton picked",
       [&] {
         h.runFor(2.5f);
         waitForInput();
         press(iconAt(kCotton));
       },
       1},
      {"cotton dipped and picked up again",
       [&] {
         h.runFor(0.2f);
         move(kDipFinger);
         release();
         waitForInput();
         press(kCottonResting);
         moves(script().rubFinger, kCottonRubs - 1);
       },
       1},
      {"the 30th rub",
       [&] {
         move(script().rubFinger);
         release();
       },
       4},
      {"gun picked",
       [&] {
         waitForInput();
         press(iconAt(kGun));
         move(script().gunFinger);
         release();
       },
       5},
      {"gun fired", [&] { swipeGun(script().fireEnd); }, 2},
      {"the gun part's stroke over", [&] { h.runFor(1.05f); }, 3},
      {"wipe picked",
       [&] {
         waitForInput();
         press(iconAt(kWipe));
         moves(script().wipeFinger, kWipeRubs - 1);
       },
       1},
      {"the 50th wipe",
       [&] {
         move(script().wipeFinger);
         release();
       },
       4},
      {"jewellery, and the completion",
       [&] {
         h.runFor(0.6f);
         waitForInput();
         tap(iconAt(kJewellery));
         h.runFor(0.6f);
         chooseJewellery(1, 2);
         h.runFor(1);
       },
       4},
  };
  for (const Beat& beat : beats) {
    beat.play();
    EXPECT_EQ(mood(), beat.mood) << beat.what;
  }
  EXPECT_TRUE(st().phaseDone);
}

TEST_P(NoseFace, EyesBlinkAndStayClosedWhileAToolMoves) {
  // Closed for the first 0.25 s of each 3.25 s.
  h.runFor(0.1f);
  EXPECT_TRUE(eyesClosed());
  h.runFor(0.3f);
  EXPECT_FALSE(eyesClosed());
  waitForInput();
  h.runFor(0.5f);  // between two blinks
  press(iconAt(kMarker));
  EXPECT_FALSE(eyesClosed());  // a pick alone leaves them open
  move(Vec2(300, 800));
  h.runFor(4);
  EXPECT_TRUE(eyesClosed());
  release();
  h.runFor(0.1f);
  EXPECT_TRUE(eyesClosed());
  h.runFor(0.3f);
  EXPECT_FALSE(eyesClosed());
}

TEST_P(NoseFace, TheCottonCanBePickedWhileTheMarkerStillFliesHome) {
  mark();
  waitForInput();
  press(iconAt(kCotton));
  EXPECT_TRUE(st().toolHeld);
  EXPECT_EQ(st().selectedTool, kCotton);
  EXPECT_NE(scene->marker()->getPosition(), kParked);
}

INSTANTIATE_TEST_SUITE_P(Nose, NoseFace, ::testing::Values(&kNose), scriptName);

// Both scenes: whether the first voice cuts the opening one.
class OpeningVoice : public PiercingTest {};

TEST_P(OpeningVoice, IsCutByTheFirstVoiceOnlyOnTheNose) {
  h.runFor(1.1f);
  unsigned opening = 0;
  for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::PlayEffect))
    if (call.file == cfg().openingVoice) opening = call.id;
  ASSERT_NE(opening, 0u);
  waitForInput();
  press(iconAt(kMarker));
  bool cut = false;
  for (const auto& call : h.audio().callsOf(engine::AudioCall::Kind::StopEffect))
    cut = cut || call.id == opening;
  EXPECT_EQ(cut, cfg().openingVoiceKept);
  EXPECT_TRUE(h.played(kMarkVoice));
}

INSTANTIATE_TEST_SUITE_P(BothScenes, OpeningVoice, ::testing::Values(&kEar, &kNose), scriptName);

}  // namespace
}  // namespace piercing_test
