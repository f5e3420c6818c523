/*
 * Checks the harness that other tests play the game through: that simulated fingers reach engine
 * listeners in the expected frames and places, that sounds, opened pages and pixels can be read
 * back, and that booting sets up the game. Each test builds its own Harness on the stack, puts a
 * scene on the shared Director or calls boot(), acts, then compares. Director, audio and game
 * globals are process-wide, so the two tests about a fresh start close the first harness's scope
 * before they build the second.
 */
#include "play_harness.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "game_state/globals.h"

namespace play {
namespace {

// A scene whose layer logs the touches it gets, frame by frame.
struct TouchLog {
  // The Director's total frame count at delivery, then the event's text; began and moved carry x
  // cut to a whole number, ended carries no place.
  std::vector<std::pair<uint64_t, std::string>> events;
};

// Puts up a scene with one layer whose listener writes to `log`. The callbacks hold `log` by
// reference, so it must outlive the touches sent. The layer is returned so that a test can add
// nodes under it.
engine::Layer* runLoggingScene(Harness& harness, TouchLog& log) {
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  auto frame = [] { return engine::Director::getInstance()->getTotalFrames(); };
  listener->onTouchBegan = [&log, frame](engine::Touch* t, engine::Event*) {
    log.events.emplace_back(frame(), "began " + std::to_string(int(t->getLocation().x)));
    // Claims the touch; a one-by-one listener that returns false here gets no moves and no end for
    // it.
    return true;
  };
  listener->onTouchMoved = [&log, frame](engine::Touch* t, engine::Event*) {
    log.events.emplace_back(frame(), "moved " + std::to_string(int(t->getLocation().x)));
  };
  listener->onTouchEnded = [&log, frame](engine::Touch*, engine::Event*) {
    log.events.emplace_back(frame(), "ended");
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, layer);
  engine::Director::getInstance()->runWithScene(scene);
  harness.step();
  return layer;
}

TEST(PlayHarness, DragDeliversOneMovePerFrame) {
  Harness harness;
  TouchLog log;
  runLoggingScene(harness, log);
  // 30 units over 3 steps gives moves at 10, 20 and 30, so with the press and the release there
  // are 5 events.
  harness.drag({0, 0}, {30, 0}, 3);
  ASSERT_EQ(log.events.size(), 5u);
  EXPECT_EQ(log.events[0].second, "began 0");
  EXPECT_EQ(log.events[1].second, "moved 10");
  EXPECT_EQ(log.events[3].second, "moved 30");
  EXPECT_EQ(log.events[4].second, "ended");
  for (size_t i = 1; i < log.events.size(); ++i)
    EXPECT_EQ(log.events[i].first, log.events[i - 1].first + 1) << "one frame apart";
}

TEST(PlayHarness, FingersMovedTogetherArriveInOneEventWithTheirPreviousPlaces) {
  Harness harness;
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  std::vector<std::vector<std::pair<engine::Vec2, engine::Vec2>>> moves;
  auto* listener = engine::EventListenerTouchAllAtOnce::create();
  listener->onTouchesMoved = [&moves](const std::vector<engine::Touch*>& touches, engine::Event*) {
    auto& event = moves.emplace_back();
    for (const engine::Touch* t : touches)
      event.emplace_back(t->getPreviousLocation(), t->getLocation());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, layer);
  engine::Director::getInstance()->runWithScene(scene);
  harness.step();
  harness.press({10, 10}, 0);
  harness.press({50, 10}, 1);
  // Finger 1 is listed before finger 0 on purpose: the event must keep the order of the call, so
  // moves[0][0] is the finger that went from (50, 10) to (60, 20).
  harness.moveFingers({{1, {60, 20}}, {0, {0, 0}}, {3, {5, 5}}});  // finger 3 is not down
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].size(), 2u);
  EXPECT_EQ(moves[0][0], std::make_pair(engine::Vec2(50, 10), engine::Vec2(60, 20)));
  EXPECT_EQ(moves[0][1], std::make_pair(engine::Vec2(10, 10), engine::Vec2(0, 0)));
}

TEST(PlayHarness, TapNodeHitsTheMiddleOfItsBoxInWorldSpace) {
  Harness harness;
  TouchLog log;
  engine::Layer* layer = runLoggingScene(harness, log);
  auto* box = engine::Node::create();
  box->setContentSize({100, 50});
  box->setPosition(200, 300);
  layer->addChild(box);
  layer->setScale(1, 0.8f);
  harness.tapNode(box);
  ASSERT_FALSE(log.events.empty());
  // (50, 25) is half of the 100 by 50 box in its own coordinates; the conversion takes in the
  // parent layer's scale.
  const Vec2 middle = Harness::worldPointIn(box, {50, 25});
  EXPECT_EQ(log.events[0].second, "began " + std::to_string(int(middle.x)));
}

TEST(PlayHarness, RecordsSoundsAndUrlsAndStartsEachTestFresh) {
  {
    Harness harness;
    engine::AudioEngine::getInstance()->playEffect("Other button.mp3");
    engine::openURL("https://example.org/page");
    EXPECT_TRUE(harness.played("Other button.mp3"));
    EXPECT_EQ(harness.openedUrls(), std::vector<std::string>{"https://example.org/page"});
  }
  Harness fresh;
  EXPECT_TRUE(fresh.effectsPlayed().empty());
  EXPECT_TRUE(fresh.openedUrls().empty());
  EXPECT_EQ(fresh.scene(), nullptr);
}

}  // namespace
}  // namespace play

namespace play {
namespace {

TEST(PlayHarness, FramePixelsShowWhatTheSceneDraws) {
  Harness harness;
  auto* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
  engine::Director::getInstance()->runWithScene(scene);
  harness.step(2);
  const std::vector<uint8_t> pixels = harness.framePixels();
  ASSERT_EQ(pixels.size(), 768u * 1024u * 4u);
  // Row 512 of 768-pixel rows, column 384, 4 bytes a pixel: byte 1574400, where red, green and
  // blue follow each other.
  const size_t middle = (512 * 768 + 384) * 4;
  EXPECT_EQ(pixels[middle], 255);
  EXPECT_EQ(pixels[middle + 1], 0);
  EXPECT_EQ(pixels[middle + 2], 0);
}

}  // namespace
}  // namespace play

namespace play {
namespace {

TEST(PlayHarness, BootLaunchesTheGameAsTheHostDoes) {
  Harness harness;
  harness.boot();
  EXPECT_NE(harness.scene(), nullptr);
  // False on a harness that has not booted, as the last test shows, so boot() is what sets it.
  EXPECT_TRUE(isIphone5);
  EXPECT_FLOAT_EQ(BtnScaleY, 0.9f);
  auto* store = engine::SettingsStore::getInstance();
  EXPECT_TRUE(store->hasKey("AdScaleRatio"));
  EXPECT_TRUE(store->hasKey("Scale_Ratio"));
  EXPECT_TRUE(store->hasKey("Ad_Gravity_Bottom"));
  EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(768, 1024));
}

TEST(PlayHarness, EachHarnessStartsFromTheGlobalsInitialValues) {
  {
    Harness harness;
    harness.boot();
    touch_level = 7;
    popup_open = true;
  }
  // Not booted, so both flags must show their initial values and not what the first harness's game
  // left in them.
  Harness fresh;
  EXPECT_FALSE(popup_open);
  EXPECT_FALSE(isIphone5);
}

}  // namespace
}  // namespace play
