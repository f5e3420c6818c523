// The dress-up's rules, each where it has an exception to show.
#include "dressup_test_support.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "shell/well_done_popup.h"

namespace dressup_test {
namespace {

using namespace dressed_character;

constexpr const char* kTap = "Other button.mp3";
constexpr const char* kBurst = "PARTICLE 1.mp3";

class DressUpTest : public OutfitTest {
 protected:
  DressUpTest() { startDressUp(); }

  // A fresh visit with whatever the globals hold now.
  void restart() {
    engine::Director::getInstance()->replaceScene(Dressup_view_latest::createScene());
    h.step(2);
    dress = h.find<Dressup_view_latest>();
    h.runFor(0.6f);  // past the intro voice
    h.clearRecords();
  }
  int praises() const {
    int n = 0;
    for (const std::string& file : h.effectsPlayed())
      if (file.rfind("Phase5_Appretiation", 0) == 0) ++n;
    return n;
  }
};

TEST_F(DressUpTest, SetUpOpensOnTheNecklaceWithTheSliderHidden) {
  EXPECT_EQ(h.screenViews(), std::vector<std::string>{"Brindlemoor : Dressup_view_latest"});
  EXPECT_TRUE(h.hostCalled("hideMore"));
  NextPrevCount = 2;
  restart();
  EXPECT_EQ(touch_level, 12);
  EXPECT_EQ(NextPrevCount, 2);  // the dress-up leaves the page alone
  EXPECT_EQ(I5_Height, 44);
  EXPECT_EQ(panel_tool_touch, 1);
  EXPECT_FLOAT_EQ(dress->getScaleY(), 0.8f);
  EXPECT_FALSE(dress->slider()->isVisible());
  EXPECT_GT(dress->categoryButton(1)->getNumberOfRunningActions(), 0u);
  for (int k = 1; k <= kCategoryCount; ++k)
    EXPECT_EQ(dress->categoryButton(k)->isVisible(), k <= 4);
  for (int j = 1; j <= 16; ++j) EXPECT_EQ(dress->thumb(j)->isVisible(), j <= 4) << j;
  // Done works from the start, with nothing chosen.
  EXPECT_TRUE(dress->doneButton()->isVisible());
  // The back key does nothing.
  h.back();
  h.runFor(1);
  EXPECT_TRUE(h.sceneHolds<Dressup_view_latest>());
}

TEST_F(DressUpTest, IntroVoiceAndBlinkRunOnTheirClock) {
  h.runFor(0.5f);
  EXPECT_TRUE(h.played("IT'S TIME FOR MY DRESS UP .mp3"));
  // Shown 0.09 s in every 1.59 s, for the scene's whole life.
  int shownFrames = 0;
  for (int frame = 0; frame < 60 * 16; ++frame) {
    h.step();
    if (dress->character().blink->isVisible()) ++shownFrames;
  }
  EXPECT_NEAR(shownFrames, 16 * 60 * 0.09 / 1.59, 6);
}

// Item 1 of the necklace, earrings, gloves and bag is no real choice. The
// dress and the shoes invite with a rocking first thumb until a choice of
// theirs, and a rocking thumb takes no tap.
TEST_F(DressUpTest, FirstItemExceptionsPerCategory) {
  struct Row {
    int category;
    bool invited, bursts, praises, showsSlider, counts;
  };
  const Row rows[] = {
      {kNecklace, false, false, false, false, false},
      {kEarrings, false, false, false, false, false},
      {kDress, true, false, false, false, false},
      {kTop, false, true, true, true, true},
      {kBottom, false, true, true, true, true},
      {kGloves, false, false, false, false, true},
      {kShoes, true, false, false, false, false},
      {kBag, false, false, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.category);
    resetGameGlobals();
    tallLayout();
    restart();
    if (row.category != kNecklace) openCategory(row.category);
    h.runFor(3);  // past a praise lock the category tap may take
    h.clearRecords();
    chooseItem(1);
    h.step(2);
    EXPECT_EQ(h.played(kBurst), row.bursts);
    EXPECT_EQ(praises() > 0, row.praises);
    EXPECT_EQ(dress->slider()->isVisible(), row.showsSlider || row.invited);
    EXPECT_EQ(dress->doneFlag(row.category), row.counts);
    EXPECT_EQ(Maintain_bottom_tool[row.category], row.invited ? 0 : 1);
    EXPECT_FLOAT_EQ(ColorPicker[row.category], row.invited ? 0 : 0.2f);
    // Tapped twice more: a real choice rocks and takes no tap, a plain first
    // item stays quiet after its first tap, an invitation takes none at all.
    tapDress(dress->thumb(1));
    tapDress(dress->thumb(1));
    EXPECT_EQ(count(kTap), row.invited ? 0 : 1);
  }
}

TEST_F(DressUpTest, EveryItemTapStartsThePartOverAtTheFreshHue) {
  openCategory(kGloves);
  chooseItem(3);
  slideHueTo(4);
  EXPECT_NEAR(ColorPicker[kGloves], 4, 0.05);
  chooseItem(5);
  chooseItem(3);
  EXPECT_FLOAT_EQ(ColorPicker[kGloves], 0.2f);
  EXPECT_FLOAT_EQ(hueOf(kGloves), 0.2f);
  // A drag stays inside the allowed band.
  slideHueTo(6.8f);
  EXPECT_FLOAT_EQ(ColorPicker[kGloves], 6.5f);
  slideHueTo(0);
  EXPECT_FLOAT_EQ(ColorPicker[kGloves], 0.2f);
  EXPECT_EQ(pictureOf(dress->character().part(kGloves)), "dressup_use_gloves_3.png");
}

TEST_F(DressUpTest, ATopBringsTheBottomAndADressTakesBothAway) {
  openCategory(kTop);
  chooseItem(2);
  const DressedCharacter& c = dress->character();
  EXPECT_TRUE(c.part(kTop)->isVisible());
  EXPECT_TRUE(c.part(kBottom)->isVisible());
  EXPECT_EQ(pictureOf(c.part(kBottom)), "dressup_Bottom_1.png");
  EXPECT_FALSE(c.part(kDress)->isVisible());
  EXPECT_TRUE(istop);
  EXPECT_FALSE(isbottom);
  openCategory(kDress);
  chooseItem(5);
  EXPECT_TRUE(c.part(kDress)->isVisible());
  EXPECT_FALSE(c.part(kTop)->isVisible());
  EXPECT_FALSE(c.part(kBottom)->isVisible());
  EXPECT_TRUE(isdress);
  EXPECT_FALSE(istop);
  EXPECT_FALSE(isbottom);
}

TEST_F(DressUpTest, PraiseAtMostOncePerLockAndACategoryPromptCutsIt) {
  h.runFor(0.6f);
  h.clearRecords();
  chooseItem(2);
  chooseItem(3);
  EXPECT_EQ(praises(), 1);
  h.runFor(2.5f);
  chooseItem(4);
  EXPECT_EQ(praises(), 2);

  // Opening a category whose stored item is marked takes the lock, and its
  // prompt stops that praise at once.
  openCategory(kEarrings);
  h.runFor(3);
  h.clearRecords();
  openCategory(kNecklace);
  const auto calls = h.audio().calls();
  unsigned praiseId = 0;
  for (const engine::AudioCall& call : calls)
    if (call.kind == engine::AudioCall::Kind::PlayEffect &&
        call.file.rfind("Phase5_Appretiation", 0) == 0)
      praiseId = call.id;
  ASSERT_NE(praiseId, 0u);
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
    return call.kind == engine::AudioCall::Kind::StopEffect && call.id == praiseId;
  }));
  EXPECT_TRUE(h.played("select a beautiful necklace.mp3"));
  EXPECT_TRUE(dress->praiseLocked());
  EXPECT_GT(dress->thumb(4)->getNumberOfRunningActions(), 0u);  // the stored necklace wobbles
}

// A draw r modulo 9 picks the voice: 0 and 7 the first, 1 and 8 the second,
// 2 to 6 the third to the seventh.
TEST_F(DressUpTest, PraiseVoiceByTheDrawModuloNine) {
  const int voiceOf[9] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
  bool seen[9] = {};
  for (uint32_t seed = 1; seed < 400; ++seed) {
    engine::Random::shared().seed(seed);
    const uint32_t r = engine::Random::shared().next() % 9;
    if (seen[r]) continue;
    seen[r] = true;
    engine::Random::shared().seed(seed);
    h.clearRecords();
    dress->random_vocal();
    const std::vector<std::string> played = h.effectsPlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "Phase5_Appretiation" + std::to_string(voiceOf[r]) + ".mp3") << r;
  }
  EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));
}

TEST_F(DressUpTest, PagesNeverLeaveTheirRange) {
  for (int tap = 0; tap < 5; ++tap) tapDress(dress->downArrow());
  EXPECT_EQ(dress->itemPage(), 4);
  EXPECT_EQ(dress->downArrow()->getOpacity(), 150);
  for (int j = 1; j <= 16; ++j) EXPECT_EQ(dress->thumb(j)->isVisible(), j >= 13) << j;
  for (int tap = 0; tap < 5; ++tap) tapDress(dress->upArrow());
  EXPECT_EQ(dress->itemPage(), 1);
  EXPECT_EQ(dress->upArrow()->getOpacity(), 150);
  for (int tap = 0; tap < 3; ++tap) tapDress(dress->rightArrow());
  EXPECT_EQ(dress->categoryPage(), 2);
  for (int k = 1; k <= kCategoryCount; ++k) EXPECT_EQ(dress->categoryButton(k)->isVisible(), k > 4);
  for (int tap = 0; tap < 3; ++tap) tapDress(dress->leftArrow());
  EXPECT_EQ(dress->categoryPage(), 1);
  EXPECT_EQ(dress->leftArrow()->getOpacity(), 150);
}

TEST_F(DressUpTest, DoneBeforeAnyChoiceStillLeadsToThePopup) {
  tapDress(dress->doneButton());
  EXPECT_TRUE(h.played("WE ARE READY FOR THE PERFECT PICTURE CAN YOU HELP ME .mp3"));
  EXPECT_FALSE(dress->doneButton()->isVisible());
  h.runFor(1.9f);
  EXPECT_EQ(WD_Obj12, nullptr);
  h.runFor(0.2f);
  ASSERT_NE(WD_Obj12, nullptr);
  EXPECT_EQ(WD_Obj12->getParent(), dress);
  EXPECT_EQ(WD_Obj12->getLocalZOrder(), 1000);
  EXPECT_TRUE(popup_open);
  EXPECT_TRUE(h.played("Finish Particle.mp3"));
  for (int k = 1; k <= kCategoryCount; ++k) EXPECT_EQ(Maintain_bottom_tool[k], 0);
}

// Coming back keeps every stored hue, whichever category was open when the
// player left: presenting the necklace must not write its hue elsewhere.
TEST_F(DressUpTest, ReEntryKeepsEveryHue) {
  for (int k = 1; k <= kCategoryCount; ++k) {
    Maintain_bottom_tool[k] = k + 2;
    ColorPicker[k] = 0.5f + float(k) * 0.6f;
  }
  istop = isbottom = true;
  isFirstTime = false;
  panel_tool_touch = kBottom;  // open when the last visit ended
  restart();
  for (int k = 1; k <= kCategoryCount; ++k) {
    EXPECT_FLOAT_EQ(ColorPicker[k], 0.5f + float(k) * 0.6f) << k;
    if (k != kDress) {
      EXPECT_FLOAT_EQ(hueOf(k), ColorPicker[k]) << k;
    }
  }
  EXPECT_TRUE(dress->slider()->isVisible());
  EXPECT_FLOAT_EQ(dress->slider()->getValue(), ColorPicker[kNecklace]);
  EXPECT_EQ(panel_tool_touch, kNecklace);
  EXPECT_GT(dress->thumb(3)->getNumberOfRunningActions(), 0u);
}

TEST_F(DressUpTest, LevelButtonLeavesForLevelSelectionWithInputOff) {
  h.runFor(0.6f);
  tapDress(dress->levelButton());
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  h.runFor(1);
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
  EXPECT_FALSE(h.sceneHolds<Dressup_view_latest>());
}

}  // namespace
}  // namespace dressup_test
