// The photo shoot's own numbers, written out rather than read from the
// scene's tables: its clocks, each probed two frames before and after it
// ends, the level screen's page it leaves behind, and the refusals of a photo
// and of a sparkle that cannot be made.
#include <string>
#include <tuple>

#include "dressup_test_support.h"
#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/particle_system.h"
#include "no_gl_context.h"
#include "tests/engine/platform_test_support.h"

namespace dressup_test {
namespace {

using namespace photo_shoot;

// A timed thing started by `start`, probed two frames before and after the
// level's number of seconds. Every start leaves its clock two frames on, as a
// tap does (its press frame and its release frame).
struct PhotoShootEdge {
  const char* what;
  float seconds;
  void (*start)(class PhotoShootTimedEdge&);
  bool (*over)(class PhotoShootTimedEdge&);
};
class PhotoShootTimedEdge : public OutfitTest,
                            public ::testing::WithParamInterface<std::tuple<PhotoShootEdge, int>> {
 public:
  PhotoShootTimedEdge() : OutfitTest(true, {192, 256}) { startPhotoShoot(); }
  using OutfitTest::h;
  using OutfitTest::praisesPlayed;
  using OutfitTest::shoot;
  using OutfitTest::tapShoot;

  void settle() { h.runFor(1.2f); }
  void tapEffectsButton() {
    settle();
    tapShoot(shoot->effectsButton());
  }
  void slideButtonsIn() {
    tapEffectsButton();
    h.runFor(2.1f);
  }
  void tapEffectButton(int k) {
    slideButtonsIn();
    tapShoot(shoot->effectButton(k));
  }
  void openChooser() {
    settle();
    tapShoot(shoot->backgroundButton());
    h.runFor(0.5f);
  }
};

const PhotoShootEdge kPhotoShootEdges[] = {
    {"the opening voice comes 0.5 s after set-up", 0.5f, [](PhotoShootTimedEdge& t) { t.h.step(); },
     [](PhotoShootTimedEdge& t) { return t.h.played("LET'S CAPTURE THE GOOD MOMENTS.mp3"); }},
    {"the first effect button is in its slot 0.15 s and 0.5 s after the effects button", 0.65f,
     [](PhotoShootTimedEdge& t) { t.tapEffectsButton(); },
     [](PhotoShootTimedEdge& t) {
       return t.shoot->effectButton(1)->getPosition() == Vec2(609, 399.34f);
     }},
    {"the sixth effect button is in its slot 6 x 0.15 s and 0.5 s after", 1.4f,
     [](PhotoShootTimedEdge& t) { t.tapEffectsButton(); },
     [](PhotoShootTimedEdge& t) {
       return t.shoot->effectButton(6)->getPosition() == Vec2(109, 399.34f);
     }},
    {"the effects button drops touches for 2 s", 2,
     [](PhotoShootTimedEdge& t) { t.tapEffectsButton(); },
     [](PhotoShootTimedEdge& t) { return t.shoot->touchEnabled(); }},
    {"an effect button drops touches for 0.5 s", 0.5f,
     [](PhotoShootTimedEdge& t) { t.tapEffectButton(1); },
     [](PhotoShootTimedEdge& t) { return t.shoot->touchEnabled(); }},
    {"the first sparkle comes 1 s after the sparkles are switched on", 1,
     [](PhotoShootTimedEdge& t) { t.tapEffectButton(3); },
     [](PhotoShootTimedEdge& t) { return t.shoot->sparkleIndex() == 1; }},
    {"the second sparkle comes 0.5 s after the first", 1.5f,
     [](PhotoShootTimedEdge& t) { t.tapEffectButton(3); },
     [](PhotoShootTimedEdge& t) { return t.shoot->sparkleIndex() == 2; }},
    {"a praise holds the next one off for 1.5 s", 1.5f,
     [](PhotoShootTimedEdge& t) {
       t.openChooser();
       t.tapShoot(t.shoot->chooserIcon(1));
     },
     [](PhotoShootTimedEdge& t) {
       t.h.clearRecords();
       t.tapShoot(t.shoot->chooserIcon(2));
       return t.praisesPlayed() == 1;
     }},
    {"the photo's frame turns open in 0.5 s", 0.5f,
     [](PhotoShootTimedEdge& t) {
       t.settle();
       t.tapShoot(t.shoot->photoButton());
     },
     [](PhotoShootTimedEdge& t) {
       return t.shoot->photoFrame()->getNumberOfRunningActions() == 0 &&
              t.shoot->photoFrame()->getScaleX() == 0.79f;
     }},
};

TEST_P(PhotoShootTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - 2);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, PhotoShootTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kPhotoShootEdges),
                                            ::testing::Values(-1, 1)));

TEST_F(OutfitTest, PhotoShootHasSixEffectButtonsAndLeavesTheLevelScreenOnItsThirdPage) {
  NextPrevCount = 0;
  startPhotoShoot();
  EXPECT_EQ(touch_level, 13);
  EXPECT_EQ(NextPrevCount, 3);
  EXPECT_EQ(h.findAll([](const Node* n) {
               return pictureOf(dynamic_cast<const engine::Sprite*>(n))
                          .rfind("phase_6_partical_buttons_", 0) == 0;
             }).size(),
            6u);
}

// Touches that must do nothing: while the popup flag is up, while a photo is
// shown, and past the background button on the same touch.
class PhotoShootIgnores : public OutfitTest {
 protected:
  PhotoShootIgnores() : OutfitTest(true, {192, 256}) {
    startPhotoShoot();
    h.runFor(1.2f);
  }
};

TEST_F(PhotoShootIgnores, EveryTouchWhileThePopupFlagIsUp) {
  popup_open = true;
  tapShoot(shoot->backgroundButton());
  EXPECT_EQ(shoot->chooserPanel(), nullptr);
  popup_open = false;
  tapShoot(shoot->backgroundButton());
  EXPECT_NE(shoot->chooserPanel(), nullptr);
}

TEST_F(PhotoShootIgnores, TheButtonsWhileAPhotoIsUp) {
  tapShoot(shoot->photoButton());
  h.runFor(0.6f);
  ASSERT_TRUE(shoot->photoShown());
  tapShoot(shoot->backgroundButton());
  tapShoot(shoot->effectsButton());
  EXPECT_EQ(shoot->chooserPanel(), nullptr);
  EXPECT_EQ(shoot->effectsButton()->getOpacity(), 255);
  h.tap(play::Harness::worldPointIn(shoot->photoFrame(), shoot->closeButton()->getPosition()));
  tapShoot(shoot->backgroundButton());
  EXPECT_NE(shoot->chooserPanel(), nullptr);
}

// An effect button lying under the background button is not reached by the
// touch the background button takes.
TEST_F(PhotoShootIgnores, WhatLiesUnderTheBackgroundButton) {
  shoot->effectButton(1)->setPosition(shoot->backgroundButton()->getPosition());
  tapShoot(shoot->backgroundButton());
  EXPECT_NE(shoot->chooserPanel(), nullptr);
  EXPECT_EQ(shoot->effectButton(1)->getOpacity(), 255);
}

// Without a GL context there is nothing to capture: the photo button says
// so and shows no frame, and the scene goes on.
TEST_F(OutfitTest, PhotoShootWithoutAContextTakesNoPhoto) {
  startPhotoShoot();
  h.runFor(1.2f);
  engine::testing::LogCapture log;
  {
    play::NoGLContext noContext;
    ASSERT_FALSE(engine::GLContext::hasCurrent());
    tapShoot(shoot->photoButton());
    h.runFor(1);
  }
  EXPECT_EQ(shoot->photoFrame(), nullptr);
  EXPECT_FALSE(shoot->photoShown());
  EXPECT_TRUE(log.has(engine::log::Level::Error, "Photo_shoot", "none taken"));
  tapShoot(shoot->backgroundButton());
  EXPECT_NE(shoot->chooserPanel(), nullptr);
}

// A sparkle file that would never end, or cannot be read, is refused with
// one log line, however often it comes round; one of no length still shows.
struct SparkleFile {
  const char* what;
  std::string contents;
  bool shown;
};
class PhotoShootSparkleFile : public OutfitTest,
                              public ::testing::WithParamInterface<SparkleFile> {};

// A burst of a hundred particles at once, each living 0.1 s.
std::string emitter(const char* duration) {
  return std::string(
             "<plist><dict><key>maxParticles</key><integer>100</integer>"
             "<key>particleLifespan</key><real>0.1</real>"
             "<key>duration</key><real>") +
         duration + "</real></dict></plist>";
}

TEST_P(PhotoShootSparkleFile, IsShownOrRefusedOnce) {
  const SparkleFile& file = GetParam();
  engine::testing::TempDir dir;
  for (int k = 1; k <= 4; ++k) dir.write("sparkel" + std::to_string(k) + ".plist", file.contents);
  engine::FileUtils& files = *engine::FileUtils::getInstance();
  const std::vector<std::string> paths = files.getSearchPaths();
  files.addSearchPath(dir.path(), true);
  startPhotoShoot();
  h.runFor(1.2f);
  tapShoot(shoot->effectsButton());
  h.runFor(2.1f);
  engine::testing::LogCapture log;
  tapShoot(shoot->effectButton(3));
  size_t shown = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    h.step();
    shown = std::max(shown, h.findAll([](const Node* n) {
                               return dynamic_cast<const engine::ParticleSystem*>(n) &&
                                      n->getLocalZOrder() == 100000;
                             }).size());
  }
  files.setSearchPaths(paths);
  EXPECT_EQ(shown > 0, file.shown) << file.what;
  EXPECT_EQ(log.has(engine::log::Level::Error, "Photo_shoot", "cannot end"), !file.shown)
      << file.what;
  EXPECT_LE(log.count(engine::log::Level::Error, "Photo_shoot"), 1u) << file.what;
}

INSTANTIATE_TEST_SUITE_P(Files, PhotoShootSparkleFile,
                         ::testing::Values(SparkleFile{"endless", emitter("-1"), false},
                                           SparkleFile{"broken", "<plist><dict>", false},
                                           SparkleFile{"of no length", emitter("0"), true}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace dressup_test
