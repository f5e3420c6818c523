// The photo shoot's controls, effects and camera, each where it can go wrong.
#include <filesystem>
#include <fstream>

#include "dressup_test_support.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/particle_system.h"
#include "toolkit/particle_setup.h"

namespace dressup_test {
namespace {

namespace fs = std::filesystem;
using namespace photo_shoot;

class PhotoShootTest : public OutfitTest {
 protected:
  // A small frame: the photo has its own full-size picture.
  PhotoShootTest() : OutfitTest(true, {192, 256}) {
    startPhotoShoot();
    h.runFor(0.6f);
  }
  void slideButtonsIn() {
    tapShoot(shoot->effectsButton());
    h.runFor(2);
  }
  std::vector<Node*> sparkles() const {
    return h.findAll([](const Node* n) {
      return dynamic_cast<const engine::ParticleSystem*>(n) && n->getLocalZOrder() == kSparkleZ;
    });
  }
  void takePhoto() {
    tapShoot(shoot->photoButton());
    h.runFor(0.6f);
  }
  void closePhoto() {
    h.tap(play::Harness::worldPointIn(shoot->photoFrame(), shoot->closeButton()->getPosition()));
  }
  std::string photoPath() const { return engine::RenderTexture::pathForFile(kPhotoFile); }
};

TEST_F(PhotoShootTest, TopAndBottomGoOnEvenWhileTheDressUpWouldShowTheDress) {
  resetGameGlobals();
  tallLayout();
  istop = true;
  isFirstTime = true;
  Maintain_bottom_tool[dressed_character::kTop] = 4;
  startPhotoShoot();
  const auto& c = shoot->character();
  EXPECT_FALSE(c.part(dressed_character::kDress)->isVisible());
  EXPECT_TRUE(c.part(dressed_character::kTop)->isVisible());
  EXPECT_TRUE(c.part(dressed_character::kBottom)->isVisible());
  EXPECT_EQ(pictureOf(c.part(dressed_character::kTop)), "dressup_Top_4.png");
  EXPECT_TRUE(istop && isbottom);
  EXPECT_FALSE(isFirstTime);
  // 100 points lower than in the dress-up.
  EXPECT_EQ(c.body->getParent()->getPosition(), Vec2(0, -50));
}

TEST_F(PhotoShootTest, EffectButtonsAreOutOfReachUntilSlidInAndEffectsOutliveTheSlideOut) {
  // They wait beyond the right edge, where no finger reaches.
  for (int k = 1; k <= kEffectCount; ++k)
    EXPECT_EQ(shoot->effectButton(k)->getPosition(), kEffectButtonsOut);
  slideButtonsIn();
  tapShoot(shoot->effectButton(5));
  EXPECT_EQ(shoot->effectButton(5)->getOpacity(), 254);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shoot->effectSystem(5, i)->isActive()) << i;
  // Within the half second after an effect tap every touch is dropped.
  tapShoot(shoot->effectButton(5));
  EXPECT_EQ(shoot->effectButton(5)->getOpacity(), 254);
  h.runFor(0.5f);
  tapShoot(shoot->effectsButton());
  EXPECT_EQ(shoot->effectsButton()->getOpacity(), 255);
  EXPECT_TRUE(h.played("Magic Sparkle Effect Tools Tap.mp3"));
  h.runFor(2);
  EXPECT_EQ(shoot->effectButton(1)->getPosition(), kEffectButtonsOut);
  EXPECT_EQ(shoot->effectButton(5)->getOpacity(), 254);  // still on
  // Switched off again once back in reach, silently.
  slideButtonsIn();
  h.clearRecords();
  tapShoot(shoot->effectButton(5));
  EXPECT_FALSE(shoot->effectSystem(5, 0)->isActive());
  EXPECT_EQ(pictureOf(shoot->effectButton(5)), "phase_6_partical_buttons_5.png");
  EXPECT_FALSE(h.played("Magic Sparkle Effect Tools Tap.mp3"));
}

// One sparkle every half second from 1 s on, round the four points; each
// leaves the tree once it has died out, so they never pile up.
TEST_F(PhotoShootTest, SparklesComeRoundTheFourPointsAndGoAgain) {
  slideButtonsIn();
  tapShoot(shoot->effectButton(kSparkles));
  EXPECT_TRUE(sparkles().empty());
  h.runFor(0.95f);
  EXPECT_TRUE(sparkles().empty());
  const int expectedIndex[] = {1, 2, 3, 4, 1, 2};
  for (int n : expectedIndex) {
    h.runFor(0.5f);
    EXPECT_EQ(shoot->sparkleIndex(), n);
  }
  size_t most = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    h.step();
    most = std::max(most, sparkles().size());
  }
  EXPECT_LE(most, 6u);  // some 40 were made meanwhile
  EXPECT_GE(most, 1u);
  tapShoot(shoot->effectButton(kSparkles));
  const int last = shoot->sparkleIndex();
  h.runFor(3);
  EXPECT_EQ(shoot->sparkleIndex(), last);
  EXPECT_TRUE(sparkles().empty());
}

TEST_F(PhotoShootTest, ChooserReusesItsPanelAndIconsAndBurstsWhereItShould) {
  tapShoot(shoot->backgroundButton());
  engine::Sprite* panel = shoot->chooserPanel();
  engine::Sprite* icon3 = shoot->chooserIcon(3);
  ASSERT_NE(panel, nullptr);
  // A second tap during the button's own pulse is ignored: the chooser stays.
  tapShoot(shoot->backgroundButton());
  EXPECT_EQ(panel->getPosition(), kChooserPanelAt);
  h.runFor(0.5f);
  tapShoot(shoot->backgroundButton());
  EXPECT_EQ(panel->getPosition(), kParked);
  EXPECT_EQ(icon3->getPosition(), kParked);
  h.runFor(0.5f);
  tapShoot(shoot->backgroundButton());
  EXPECT_EQ(shoot->chooserPanel(), panel);
  EXPECT_EQ(shoot->chooserIcon(3), icon3);
  EXPECT_EQ(icon3->getPosition(), kChooserIcons[2]);
  EXPECT_EQ(h.findAll([](const Node* n) {
               return pictureOf(dynamic_cast<const engine::Sprite*>(n)) == "bg_panel.png";
             }).size(),
            1u);

  struct Row {
    int icon;
    Vec2 burstAt;
  };
  for (const Row& row : {Row{1, kCentre}, Row{3, kChooserIcons[2]}, Row{2, kCentre}}) {
    SCOPED_TRACE(row.icon);
    h.runFor(1.6f);  // past the praise lock
    h.clearRecords();
    tapShoot(shoot->chooserIcon(row.icon));
    h.step();
    EXPECT_EQ(pictureOf(shoot->background()), "Photo_6_Bg_" + std::to_string(row.icon) + ".png");
    EXPECT_EQ(particle_tool1->burstPosition, row.burstAt);
    EXPECT_TRUE(h.played("PARTICLE 1.mp3"));
    EXPECT_EQ(count("Other button.mp3"), 1);
  }
}

// Photos one after another keep one frame at most: a closed frame leaves
// with its full-screen picture.
TEST_F(PhotoShootTest, ClosedPhotosDoNotPileUp) {
  const size_t before = h.nodes().size();
  for (int photo = 0; photo < 3; ++photo) {
    takePhoto();
    EXPECT_EQ(h.findAll([](const Node* n) { return n->getTag() == kFrameTag; }).size(), 1u);
    closePhoto();
    EXPECT_EQ(h.findByTag(kFrameTag), nullptr);
  }
  EXPECT_EQ(h.nodes().size(), before);
}

// A photo that cannot be written is never stood in for by an older one:
// the frame shows the capture itself.
TEST_F(PhotoShootTest, AFailedSaveShowsTheCaptureAndNoStalePhoto) {
  struct Row {
    const char* name;
    // Given the test's writable folder and the photo's path there.
    std::function<void(const fs::path& writable, const fs::path& photo)> prepare;
    bool saved;
  };
  const Row rows[] = {
      {"WritableFolderUnderARegularFile",
       [](const fs::path& writable, const fs::path&) {
         const fs::path file = writable / "a-file";
         std::ofstream(file) << "not a folder";
         engine::FileUtils::getInstance()->setWritablePath((file / "photos").string());
       },
       false},
      {"PhotoNameTakenByAFolder",
       [](const fs::path&, const fs::path& photo) {
         fs::remove(photo);
         fs::create_directories(photo / "keep");
       },
       false},
      {"WritableFolderMissing",
       [](const fs::path& writable, const fs::path&) {
         engine::FileUtils::getInstance()->setWritablePath((writable / "new" / "deeper").string());
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::FileUtils::getInstance()->setWritablePath(h.writablePath());
    // An earlier photo, shown and closed: its picture is in the cache.
    takePhoto();
    ASSERT_TRUE(shoot->photoSaved());
    engine::RefPtr<engine::Texture2D> earlier = shoot->photo()->getTexture();
    closePhoto();
    row.prepare(h.writablePath(), photoPath());
    tapShoot(shoot->backgroundButton());
    h.runFor(0.5f);
    tapShoot(shoot->chooserIcon(3));
    h.runFor(0.5f);
    tapShoot(shoot->backgroundButton());
    h.runFor(0.5f);

    takePhoto();
    EXPECT_EQ(shoot->photoSaved(), row.saved);
    ASSERT_NE(shoot->photo(), nullptr);
    EXPECT_NE(shoot->photo()->getTexture(), earlier.get());
    EXPECT_FALSE(shoot->photo()->getTexture()->isPlaceholder());
    if (row.saved) {
      EXPECT_TRUE(fs::is_regular_file(photoPath()));
      EXPECT_EQ(shoot->photo()->getTexture()->getPath(), photoPath());
    } else {
      ASSERT_NE(shoot->capture(), nullptr);
      EXPECT_EQ(shoot->photo()->getTexture(), shoot->capture()->getTexture());
      EXPECT_FALSE(fs::is_regular_file(photoPath()));
    }
    closePhoto();
    tapShoot(shoot->backgroundButton());
    h.runFor(0.5f);
    tapShoot(shoot->chooserIcon(1));
    h.runFor(0.5f);
    tapShoot(shoot->backgroundButton());
    h.runFor(0.5f);
    std::error_code ignored;
    fs::remove_all(photoPath(), ignored);
  }
}

// The level has no end and ignores the back key, the chooser open or not:
// only the level button leaves, and the chooser still answers afterwards.
TEST_F(PhotoShootTest, TheBackKeyLeavesNothingAndTheChooserAnswersAfterIt) {
  h.runFor(0.5f);  // the key listener is on after 1 s
  tapShoot(shoot->backgroundButton());
  h.step();
  h.back();
  h.runFor(4);
  ASSERT_TRUE(h.sceneHolds<Photo_shoot>());
  EXPECT_EQ(shoot->chooserPanel()->getPosition(), kChooserPanelAt);
  tapShoot(shoot->chooserIcon(2));
  h.step();
  EXPECT_EQ(pictureOf(shoot->background()), "Photo_6_Bg_2.png");
}

TEST_F(PhotoShootTest, LevelButtonLeavesForLevelSelection) {
  tapShoot(shoot->levelButton());
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  h.runFor(1);
  EXPECT_FALSE(h.sceneHolds<Photo_shoot>());
  EXPECT_TRUE(h.hostCalled("showInterstitialAd"));
}

}  // namespace
}  // namespace dressup_test
