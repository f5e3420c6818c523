/*
 * Checks the VOK wrappers for scene changes, timers, sound, entry effects, progress timers, text
 * and frame animations. Time moves only through step and runFor at 60 frames a second, so calls
 * and positions can be foretold to the frame. Sound is judged by the calls recorded in the audio
 * double and scene changes by the director's running scene. The language table is shared between
 * calls and has to be emptied again after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/transition_scene.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transition_factory.h"
#include "toolkit/vok/vok.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::RefPtr;
using engine::Scene;

using VOKServicesTest = ToolkitTest;

TEST_F(VOKServicesTest, PresentViewReachesTheEngineTransitionsByNumber) {
  // 0 and 33 are the ends of the accepted range; the next test takes -1 and 34, just outside it.
  for (int index : {0, 1, 14, 21, 30, 33}) {
    SCOPED_TRACE(engine::transitionKindName(index));
    RefPtr<Scene> next = Scene::create();
    VOKNavigation::presentView(next.get(), index, 0.5f);
    step();
    // While the change is under way the running scene is the transition itself, which carries the
    // new scene inside it.
    auto* transition = dynamic_cast<engine::TransitionScene*>(director().getRunningScene());
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->getInScene(), next.get());
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    // A little more than the transition's 0.5 seconds, so that the new scene has taken over.
    runFor(0.6f);
    EXPECT_EQ(director().getRunningScene(), next.get());
  }
}

TEST_F(VOKServicesTest, PresentViewWithAnUnknownNumberChangesNothing) {
  Scene* running = director().getRunningScene();
  for (int index : {-1, 34, 99}) {
    RefPtr<Scene> next = Scene::create();
    VOKNavigation::presentView(next.get(), index, 0.5f);
    // 40 frames are about 0.67 seconds, longer than the 0.5 asked for, so a change that was merely
    // late would show up too.
    step(40);
    EXPECT_EQ(director().getRunningScene(), running) << index;
  }
  RefPtr<Scene> plain = Scene::create();
  // Without a number the scene is replaced outright: a single step is enough and no transition
  // comes between.
  VOKNavigation::presentView(plain.get());
  step();
  EXPECT_EQ(director().getRunningScene(), plain.get());
}

TEST_F(VOKServicesTest, PushAndPopWalkTheSceneStack) {
  Scene* root = director().getRunningScene();
  RefPtr<Scene> second = Scene::create();
  // The test's own reference keeps this scene alive once it is popped, so that it can be pushed a
  // second time.
  RefPtr<Scene> third = Scene::create();
  VOKNavigation::pushView(second.get());
  step();
  VOKNavigation::pushView(third.get());
  step();
  EXPECT_EQ(director().sceneStackSize(), 3u);
  VOKNavigation::popView();
  step();
  EXPECT_EQ(director().getRunningScene(), second.get());
  VOKNavigation::pushView(third.get());
  step();
  // Three scenes are stacked here, so going back just one level would end at the second and not at
  // the root.
  VOKNavigation::popToRootView();
  step();
  EXPECT_EQ(director().getRunningScene(), root);
  VOKNavigation::pause();
  EXPECT_TRUE(director().isPaused());
  VOKNavigation::resume();
  EXPECT_FALSE(director().isPaused());
}

// Counts its calls, with one counter for each of two schedulable members and one for the per-frame
// update, so a call that reaches the wrong member is noticed.
class Ticker : public engine::Node {
 public:
  static Ticker* create() { return engine::createInitialized<Ticker>(); }
  void tick(float) { ++ticks; }
  void tock(float) { ++tocks; }
  void update(float) override { ++updates; }
  int ticks = 0, tocks = 0, updates = 0;
};

TEST_F(VOKServicesTest, TimersCallMembersAndAMemberNamesItsOwnSchedule) {
  Ticker* node = Ticker::create();
  layer()->addChild(node);
  // Half a second gives 2 calls in a second; with no interval the member is called every frame, 60
  // times.
  VOKTimer::VOKSchedule(node, &Ticker::tick, 0.5f);
  VOKTimer::VOKSchedule(node, &Ticker::tock);
  runFor(1.0f);
  EXPECT_EQ(node->ticks, 2);
  EXPECT_EQ(node->tocks, 60);
  // Scheduling the same member again only changes its interval.
  VOKTimer::VOKSchedule(node, &Ticker::tick, 0.25f);
  runFor(1.0f);
  EXPECT_EQ(node->ticks, 6);
  VOKTimer::VOKUnschedule(node, &Ticker::tick);
  runFor(1.0f);
  EXPECT_EQ(node->ticks, 6);
  // Three seconds of 60 frames each make 180; removing one member's timer must not touch the
  // other's.
  EXPECT_EQ(node->tocks, 180) << "the other member runs on";
  VOKTimer::VOKUnscheduleAllSelectors(node);
  VOKTimer::VOKScheduleOnce(node, &Ticker::tick, 0.5f);
  // Two repeats after the first call make three, 180 + 3 = 183, and then the timer ends by itself.
  VOKTimer::VOKSchedule(node, &Ticker::tock, 0.1f, 2, 0);
  runFor(2.0f);
  EXPECT_EQ(node->ticks, 7);
  EXPECT_EQ(node->tocks, 183) << "once, then two repeats";
  // Three updates come from the first steps, none while paused, one from the direct call and none
  // after unscheduling: 3 + 1 = 4.
  VOKTimer::VOKScheduleUpdate(node);
  step(3);
  VOKTimer::VOKPauseSchedulerAndActions(node);
  step(3);
  VOKTimer::VOKResumeSchedulerAndActions(node);
  VOKTimer::VOKUpdate(node, 0.1f);
  VOKTimer::VOKUnscheduleUpdate(node);
  step(3);
  EXPECT_EQ(node->updates, 4);
}

TEST_F(VOKServicesTest, EffectsPlayPlainlyAndStopByTheirId) {
  const unsigned once = VOKSound::playEffect("splash.mp3");
  const unsigned looping = VOKSound::playEffect("water.mp3", true);
  // An id of 0 would not name a playing effect, and two effects need different ids so that one can
  // be stopped alone.
  EXPECT_NE(once, 0u);
  EXPECT_NE(once, looping);
  const std::vector<AudioCall> calls = plays();
  ASSERT_EQ(calls.size(), 2u);
  // Given just a file name, and perhaps a loop flag, the wrapper must send neutral values for
  // pitch, pan and gain.
  for (const AudioCall& call : calls) {
    EXPECT_EQ(call.pitch, 1);
    EXPECT_EQ(call.pan, 0);
    EXPECT_EQ(call.gain, 1);
  }
  EXPECT_FALSE(calls[0].loop);
  EXPECT_TRUE(calls[1].loop);
  VOKSound::stopEffect(looping);
  EXPECT_EQ(stoppedIds(), std::vector<unsigned>{looping});
  VOKSound::applyEffectsVolume(0.25f);
  VOKSound::applyMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(VOKSound::fetchEffectsVolume(), 0.25f);
  EXPECT_FLOAT_EQ(VOKSound::fetchMusicVolume(), 0.5f);
  VOKSound::stopAllEffects();
  EXPECT_EQ(audio().callsOf(AudioCall::Kind::StopAllEffects).size(), 1u);
}

// Effects 0 to 3 start a full screen away and come home, 4 to 7 leave home by the same distance:
// 400 + 1024 = 1424 up, 400 - 1024 = -624 down, 300 - 768 = -468 left and 300 + 768 = 1068 right.
// Of the rest only 10 leaves a lasting change, a scale of 0.8.
TEST_F(VOKServicesTest, EntryEffectsEndWhereTheyShould) {
  struct Case {
    int effect;
    engine::Vec2 during;  // where the node is while the delay runs
    engine::Vec2 end;
    engine::Vec2 endScale;
  };
  const engine::Vec2 home{300, 400};
  const Case cases[] = {
      {0, {300, 1424}, home, {1, 1}}, {1, {300, -624}, home, {1, 1}},
      {2, {-468, 400}, home, {1, 1}}, {3, {1068, 400}, home, {1, 1}},
      {4, home, {300, 1424}, {1, 1}}, {5, home, {300, -624}, {1, 1}},
      {6, home, {-468, 400}, {1, 1}}, {7, home, {1068, 400}, {1, 1}},
      {8, home, home, {1, 1}},        {9, home, home, {1, 1}},
      {10, home, home, {0.8f, 0.8f}}, {11, home, home, {1, 1}},
      {-1, home, home, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    engine::Sprite* sprite = VOKImage::imageAdd(layer(), "a.png", home.x, home.y);
    VOKActionEffects::VOKEntryAction(sprite, 0.5f, 0.25f, c.effect);
    // Five frames are about 0.08 seconds, less than either time passed above, so the node should
    // still be waiting.
    step(5);
    if (c.effect != 10) {
      EXPECT_EQ(sprite->getPosition(), c.during);
    }
    runFor(2.0f);
    EXPECT_NEAR(sprite->getPositionX(), c.end.x, 1e-3f);
    EXPECT_NEAR(sprite->getPositionY(), c.end.y, 1e-3f);
    EXPECT_NEAR(sprite->getScaleX(), c.endScale.x, 1e-5f);
    EXPECT_NEAR(sprite->getScaleY(), c.endScale.y, 1e-5f);
    // No effect may go on running after its end, including the number -1, which changes nothing.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(VOKServicesTest, ShakeStaysWithinAFewPointsAndDipReachesItsLow) {
  const engine::Vec2 home{100, 100};
  engine::Sprite* shaken = VOKImage::imageAdd(layer(), "a.png", home.x, home.y);
  engine::Sprite* dipped = VOKImage::imageAdd(layer(), "a.png", home.x, home.y);
  // Effect 9 is started without any times and effect 8 with one, which also exercises the shorter
  // forms of the call.
  VOKActionEffects::VOKEntryAction(shaken, 9);
  VOKActionEffects::VOKEntryAction(dipped, 0.5f, 8);
  float farthest = 0;
  float lowest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    farthest = std::max(farthest, shaken->getPosition().distance(home));
    lowest = std::min(lowest, dipped->getScale());
  }
  // A shift of up to 5 on each axis is at most 5 times the root of 2 away, about 7.07. The lower
  // bound rules out a shake that hardly moves.
  EXPECT_GT(farthest, 2.9f);
  EXPECT_LT(farthest, 5.0f * 1.4143f);
  EXPECT_NEAR(lowest, 0.8f, 1e-4f);
}

TEST_F(VOKServicesTest, MultiStateTimerTakesThePictureOfTheRangeItIsIn) {
  RefPtr<VOKProgressTimerMulti> timer = VOKProgressTimerMulti::create();
  EXPECT_EQ(timer->getCurrentState(), -1);
  EXPECT_EQ(timer->getCurrentRange(), engine::Vec2(-1, -1));
  EXPECT_EQ(timer->addState(0, 50, "Common_Indication_Hand.png"), 0);
  EXPECT_EQ(timer->addState(50.5f, 100, "Common_Indication_Round.png", 128), 1);
  struct Case {
    float percentage;
    int state;
    engine::Size size;
  };
  // The order of the cases counts: 50.2 lies in the gap between the ranges and is expected in
  // state 1, which 75 has just selected. 50 is the upper end of the first range and belongs to it.
  for (const Case& c : {Case{10, 0, {96, 128}}, Case{75, 1, {160, 160}}, Case{50.2f, 1, {160, 160}},
                        Case{50, 0, {96, 128}}}) {
    timer->setPercentage(c.percentage);
    EXPECT_EQ(timer->getCurrentState(), c.state) << c.percentage;
    EXPECT_EQ(timer->getContentSize(), c.size) << c.percentage;
    EXPECT_FLOAT_EQ(timer->getPercentage(), c.percentage);
  }
  // The last case left state 0 showing, which was added without an opacity and so is fully opaque;
  // state 1 brings its own 128.
  EXPECT_EQ(timer->getSprite()->getOpacity(), 255);
  timer->setPercentage(90);
  EXPECT_EQ(timer->getSprite()->getOpacity(), 128);
  engine::ProgressTimer* bar =
      VOKProgressBar::addProgressBar("Common_Indication_Hand.png", 20, 80, 95, {10, 20});
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
  EXPECT_EQ(bar->getRotation(), 90);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
  EXPECT_EQ(bar->getPosition(), engine::Vec2(10, 20));
}

TEST_F(VOKServicesTest, TextFormatsAndLanguageEntries) {
  EXPECT_EQ(VOKString::stringWithFormat("%s %d", "level", 12), "level 12");
  // A text this long shows that the result is not cut to the size of a small fixed buffer.
  EXPECT_EQ(VOKString::stringWithFormat("%s", std::string(5000, 'x').c_str()).size(), 5000u);
  std::string text = VOKString::string("a");
  VOKString::applystring(text, "b");
  EXPECT_STREQ(VOKString::fetchstring(text), "b");
  EXPECT_EQ(VokMultiLanguageString::text("Play"), "Play") << "nothing loaded: the key";
  // An entry may be a map with one text per language or a single text for all of them; both kinds
  // are loaded below.
  engine::ValueMap columns{{"English", engine::Value("Play now")},
                           {"French", engine::Value("Jouer")}};
  VokMultiLanguageString::setDictionary(
      {{"Play", engine::Value(columns)}, {"Home", engine::Value("Home screen")}});
  EXPECT_EQ(VokMultiLanguageString::text("Play"), "Play now");
  EXPECT_EQ(VokMultiLanguageString::text("Home"), "Home screen");
  EXPECT_EQ(VokMultiLanguageString::text("Missing"), "Missing");
  // The table outlives this test, so it is emptied to let later lookups fall back to their keys
  // again.
  VokMultiLanguageString::setDictionary({});
}

TEST_F(VOKServicesTest, FrameAnimationShowsEachFileInTurn) {
  engine::Sprite* sprite = VOKImage::imageAdd(layer(), "a.png", 0, 0);
  VOKImage::applyAction(sprite,
                        VOKFrameAnimation::applyFrame(
                            0.1f, {"Common_Indication_Hand.png", "Common_Indication_Round.png"}));
  // Each picture stays for 0.1 seconds, or 6 frames. After 3 frames the first is showing and after
  // 9 the second; their different sizes tell which one it is.
  step(3);
  EXPECT_EQ(sprite->getContentSize(), engine::Size(96, 128));
  step(6);
  EXPECT_EQ(sprite->getContentSize(), engine::Size(160, 160));
}

}  // namespace
}  // namespace toolkit_testing
