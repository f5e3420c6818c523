// The monkey's soft-lock probe must tell a stuck scene from a playable one:
// progress is what the player notices, not a touch a listener claims.
#include "soft_lock_probe.h"

#include <gtest/gtest.h>

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/repeat.h"
#include "engine/actions/rotate.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/jni/static_call.h"
#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "play_harness.h"

namespace play {
namespace {

// Each value becomes a running scene in runScene, and its row in the table at the end says whether
// the player can go on. A value without a row there is never tested.
enum class Scene {
  NoListenerAtAll,
  ListenersLost,            // its one button worked, then its listeners went away
  EveryTouchSwallowed,      // a full-screen listener claims every touch and does nothing
  SwallowedAndBackEaten,    // ... and a key listener takes the back key and does nothing
  SwallowedWhileBusyAlone,  // ... while a square spins and a voice repeats by themselves
  EveryTouchRefused,
  InputLeftSwitchedOff,
  CornerShowsASquare,      // a touch in the top-right corner shows a square
  CornerPlaysASound,       // ... plays a sound
  CornerCallsTheHost,      // ... opens a page through the host
  CornerInsideASwallower,  // the corner answers; every other touch is swallowed
  BackLeaves,              // only the back key answers: it replaces the scene
};

// The limits are in scene coordinates, not frame pixels: the frame in this test is only 96 by 128.
// Both comparisons are strict, so a touch at exactly x 600 or y 900 is outside.
bool inCorner(engine::Touch* touch) {
  const engine::Vec2 at = touch->getLocation();
  return at.x > 600 && at.y > 900;
}

engine::EventDispatcher& dispatcher() {
  return *engine::Director::getInstance()->getEventDispatcher();
}

// `began` alone decides whether a touch is claimed; nothing here compares it with the bounds of
// `target`. A true result also keeps the touch from the listeners behind, while false lets it go
// on to them.
void listen(engine::Node* target, std::function<bool(engine::Touch*)> began) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [began](engine::Touch* touch, engine::Event*) { return began(touch); };
  dispatcher().addEventListenerWithSceneGraphPriority(listener, target);
}

// A square that appears where the corner is touched.
engine::Node* addHiddenSquare(engine::Node* layer) {
  auto* square = engine::LayerColor::create({200, 40, 40, 255}, 100, 100);
  square->setPosition({650, 900});
  // Hidden at first, so that the first corner touch changes the picture.
  square->setVisible(false);
  layer->addChild(square);
  return square;
}

// A scene that answers (or not) as the row says.
void runScene(Harness& harness, Scene kind) {
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  layer->addChild(engine::LayerColor::create({30, 60, 90, 255}));
  engine::Node* square = addHiddenSquare(layer);
  // Refusing a touch outside the corner matters when another listener sits behind this one, as in
  // CornerInsideASwallower. The raw pointer stays good because the layer holds the square as its
  // child.
  auto showSquare = [square](engine::Touch* touch) {
    if (!inCorner(touch)) return false;
    square->setVisible(true);
    return true;
  };
  // Claims the touch and changes nothing, which the probe must not count as an answer.
  auto swallow = [](engine::Touch*) { return true; };
  switch (kind) {
    case Scene::NoListenerAtAll:
    case Scene::InputLeftSwitchedOff:
      break;
    case Scene::ListenersLost:
      listen(layer, showSquare);
      break;
    // The spinner turns 90 degrees a second and the sound starts anew each second without the
    // player. The probe must not credit its own touches with changes that would have come anyway.
    case Scene::SwallowedWhileBusyAlone: {
      auto* spinner = engine::LayerColor::create({240, 240, 40, 255}, 80, 80);
      spinner->setPosition({100, 100});
      layer->addChild(spinner);
      spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
      layer->runAction(engine::RepeatForever::create(
          engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([] {
                                      engine::AudioEngine::getInstance()->playEffect("hum.mp3");
                                    })})));
      listen(layer, swallow);
      break;
    }
    case Scene::EveryTouchSwallowed:
      listen(layer, swallow);
      break;
    case Scene::SwallowedAndBackEaten: {
      listen(layer, swallow);
      auto* keys = engine::EventListenerKeyboard::create();
      // The back key gets a listener that ends the event there, so neither input has an effect.
      keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
      dispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
      break;
    }
    case Scene::EveryTouchRefused:
      listen(layer, [](engine::Touch*) { return false; });
      break;
    case Scene::CornerShowsASquare:
      listen(layer, showSquare);
      break;
    case Scene::CornerPlaysASound:
      listen(layer, [](engine::Touch* touch) {
        // Only a sound answers here; the picture stays the same, so a probe that compared pictures
        // alone would call this scene stuck.
        if (inCorner(touch)) engine::AudioEngine::getInstance()->playEffect("click.mp3");
        return inCorner(touch);
      });
      break;
    case Scene::CornerCallsTheHost:
      listen(layer, [](engine::Touch* touch) {
        // The call to the host is the sole sign of an answer: nothing is drawn and no sound plays.
        if (inCorner(touch)) engine::jni::callStaticVoidMethod("org/example/Host", "showAd", "()V");
        return inCorner(touch);
      });
      break;
    case Scene::CornerInsideASwallower: {
      auto* front = engine::Layer::create();
      // The front layer is at order 1, above the other at 0, so its listener hears a touch first.
      // A touch at (700, 1000) shows the square; one at (100, 100) is refused in front and then
      // swallowed behind.
      scene->addChild(front, 1);
      listen(front, showSquare);
      listen(layer, swallow);
      break;
    }
    case Scene::BackLeaves: {
      auto* keys = engine::EventListenerKeyboard::create();
      // No touch listener exists in this scene, so the verdict rests on the probe trying the back
      // key.
      keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back)
          engine::Director::getInstance()->replaceScene(engine::Scene::create());
      };
      dispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
      break;
    }
  }
  engine::Director::getInstance()->runWithScene(scene);
  harness.step();
  if (kind == Scene::ListenersLost) {
    // 700 is above 600 and 1000 above 900, so this tap counts as the corner. ASSERT_TRUE below
    // works only in a function that returns void, so runScene must go on returning nothing.
    harness.tap({700, 1000});
    ASSERT_TRUE(square->isVisible()) << "the button worked before its listeners went away";
    // Hidden again so that a button that still worked would change the picture once more;
    // otherwise the scene could look stuck merely because the square was already showing.
    square->setVisible(false);
    dispatcher().removeEventListenersForTarget(layer);
  }
  // Done last, so the scene starts with input on and differs from NoListenerAtAll in this switch
  // alone.
  if (kind == Scene::InputLeftSwitchedOff) dispatcher().setEnabled(false);
}

// `name` becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores. `playable` is the expected verdict.
struct ProbeCase {
  const char* name;
  Scene scene;
  bool playable;
};

class SoftLockProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(SoftLockProbe, TellsStuckFromPlayable) {
  Harness::Options options;
  options.frameSize = {96, 128};
  // The harness must exist before runScene, which reaches for the director at once. Each row gets
  // a new one.
  Harness harness(options);
  runScene(harness, GetParam().scene);
  const GoOnProbe probe = probePlayerCanGoOn(harness);
  EXPECT_EQ(probe.canGoOn, GetParam().playable) << probe.answer;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoftLockProbe,
    ::testing::Values(ProbeCase{"NoListenerAtAll", Scene::NoListenerAtAll, false},
                      ProbeCase{"ListenersLost", Scene::ListenersLost, false},
                      ProbeCase{"EveryTouchSwallowed", Scene::EveryTouchSwallowed, false},
                      ProbeCase{"SwallowedAndBackEaten", Scene::SwallowedAndBackEaten, false},
                      ProbeCase{"SwallowedWhileBusyAlone", Scene::SwallowedWhileBusyAlone, false},
                      ProbeCase{"EveryTouchRefused", Scene::EveryTouchRefused, false},
                      ProbeCase{"InputLeftSwitchedOff", Scene::InputLeftSwitchedOff, false},
                      ProbeCase{"CornerShowsASquare", Scene::CornerShowsASquare, true},
                      ProbeCase{"CornerPlaysASound", Scene::CornerPlaysASound, true},
                      ProbeCase{"CornerCallsTheHost", Scene::CornerCallsTheHost, true},
                      ProbeCase{"CornerInsideASwallower", Scene::CornerInsideASwallower, true},
                      ProbeCase{"BackLeaves", Scene::BackLeaves, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
