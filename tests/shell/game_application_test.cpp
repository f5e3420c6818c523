// The application object: the launch sequence, background and foreground, and
// the module entry, on the headless play harness (no Java VM: host calls are
// only observed).

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <variant>

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/jni/static_call.h"
#include "engine/platform/app_config.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/scene.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/game_application.h"
#include "shell/host_settings.h"
#include "shell/main_thread_handoff.h"

namespace {

using engine::AudioCall;
using engine::SettingsStore;

// Gives a test an application that has not been launched yet, so it can prepare settings, the
// director or the handoff before it calls onLaunch itself. Host calls are recorded as text, and
// the first scene is an empty one whose pointer the fixture keeps.
class GameApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameGlobals();
    engine::AppConfig::reset();
    engine::jni::setCallObserver([this](const engine::jni::StaticCall& call) {
      std::string text = call.method;
      // String arguments are the ones that show in the record, each in brackets after the method
      // name, as in "setTrackerWithTrackingId(UA-000000000-0)". An argument of another type leaves
      // no trace, so a test cannot check it here.
      for (const auto& argument : call.arguments) {
        if (auto* s = std::get_if<std::string>(&argument.value)) text += "(" + *s + ")";
      }
      hostCalls_.push_back(text);
    });
    shell::setFirstSceneFactory([this] {
      firstScene_ = engine::Scene::create();
      return firstScene_;
    });
  }
  // The observer and the factory both capture this fixture, so they must be taken out before its
  // members die. Closing the handoff and resetting the globals keeps one test's launch from
  // reaching the next.
  void TearDown() override {
    shell::setFirstSceneFactory(nullptr);
    engine::jni::setCallObserver(nullptr);
    shell::closeMainThreadHandoff();
    engine::AppConfig::reset();
    resetGameGlobals();
  }

  // Fetches the instance on each call. A reference kept across reloadSettings would still point to
  // the instance that was reset.
  SettingsStore& store() { return *SettingsStore::getInstance(); }

  // Forgets the in-memory settings, so what follows reads the written file.
  void reloadSettings() { SettingsStore::resetInstance(); }

  // Declared before app_, so the harness exists when the application is constructed and is
  // destroyed after it.
  play::Harness harness_{play::Harness::Options{.render = false}};
  GameApplication app_;
  std::vector<std::string> hostCalls_;
  engine::Scene* firstScene_ = nullptr;
};

TEST_F(GameApplicationTest, LaunchSetsTheLayoutTheFrameRateAndTheFirstScene) {
  engine::AppConfig::set(shell::setting::kTrackingId, "UA-000000000-0");
  engine::Director* director = engine::Director::getInstance();
  // Switched on first, so that the check below shows the launch switching it off.
  director->setDisplayStats(true);
  ASSERT_TRUE(app_.onLaunch());

  EXPECT_TRUE(isIphone5);
  EXPECT_EQ(I5_Width, 44);
  EXPECT_EQ(I5_Height, 44);
  EXPECT_FLOAT_EQ(BtnScaleY, 0.9f);
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0f / 60);
  EXPECT_EQ(director->getView()->getDesignResolutionSize(), (engine::Size{768, 1024}));
  EXPECT_EQ(director->getView()->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
  EXPECT_EQ(director->getWinSize(), (engine::Size{768, 1024}));
  // The whole list is compared, so a further host call during launch would fail here as well.
  EXPECT_EQ(hostCalls_, std::vector<std::string>{"setTrackerWithTrackingId(UA-000000000-0)"});

  // The first scene is checked after one frame, since the director has to step before it is the
  // running scene.
  harness_.step();
  ASSERT_NE(firstScene_, nullptr);
  EXPECT_EQ(director->getRunningScene(), firstScene_);
}

TEST_F(GameApplicationTest, LaunchKeepsAViewThatIsAlreadyThere) {
  engine::View* view = engine::Director::getInstance()->getView();
  app_.onLaunch();
  EXPECT_EQ(engine::Director::getInstance()->getView(), view);
}

TEST_F(GameApplicationTest, LaunchMakesTheNamedViewWhenThereIsNone) {
  // Takes away the director that already had a view, as the test above relies on, so the launch
  // has to make one.
  engine::Director::resetInstance();
  app_.onLaunch();
  ASSERT_TRUE(engine::Director::getInstance()->hasView());
  EXPECT_EQ(engine::Director::getInstance()->getView()->getName(), "AndroidSampleProject");
}

TEST_F(GameApplicationTest, WithoutATrackingIdNoTrackerIsSet) {
  app_.onLaunch();
  EXPECT_EQ(hostCalls_, std::vector<std::string>{});
}

// A callback that came before the launch reaches the director once it runs.
TEST_F(GameApplicationTest, HostValuesSentBeforeLaunchArriveAfterIt) {
  // With the handoff closed, the posted function has to wait: the frame before the launch must
  // leave MoreAppPath empty, and the frame after it must deliver the value. Dropping early posts
  // would fail the last check.
  shell::closeMainThreadHandoff();
  shell::postToMainThread([] { MoreAppPath = "/early.png"; });
  harness_.step();
  EXPECT_EQ(MoreAppPath, "");
  app_.onLaunch();
  harness_.step();
  EXPECT_EQ(MoreAppPath, "/early.png");
}

// --- the settings written at launch -------------------------------------------

using Setting = std::variant<int, std::string, bool>;
using Settings = std::map<std::string, Setting>;

// One state of the settings file before a launch and what must become of its flags.
// "SpineResetData" holds the number of the last entry and the entries start at "1000": with 1002,
// the names under "1000", "1001" and "1002" are read and their flags cleared, while "d" under
// "1003" keeps its flag. An entry with no stored name counts as the empty name, so the flag
// "SpineDataFlag_" itself is cleared.
struct LaunchSettingsCase {
  const char* name;
  Settings before;
  std::vector<std::string> flagsCleared;    // names after "SpineDataFlag_"
  std::vector<std::string> flagsUntouched;  // must still hold true
};

// The texts are spelled as std::string because, under older variant rules, a bare literal converts
// to the bool alternative and would be stored as a flag.
const LaunchSettingsCase kLaunchSettings[] = {
    {"first launch", {}, {}, {""}},
    {"every later launch",
     {{"SpineResetData", 1000}, {"1000", std::string("abc")}, {"SpineDataFlag_abc", true}},
     {"abc"},
     {}},
    {"empty name", {{"SpineResetData", 1000}}, {""}, {}},
    {"three entries",
     {{"SpineResetData", 1002},
      {"1000", std::string("a")},
      {"1001", std::string("b")},
      {"1002", std::string("c")},
      {"1003", std::string("d")},
      {"SpineDataFlag_d", true}},
     {"a", "b", "c"},
     {"d"}},
    {"below the first entry",
     {{"SpineResetData", 999}, {"1000", std::string("a")}, {"SpineDataFlag_a", true}},
     {},
     {"a"}},
    {"negative", {{"SpineResetData", -5}, {"SpineDataFlag_", true}}, {}, {""}},
    {"corrupt, huge",
     {{"SpineResetData", INT_MAX}, {"1000", std::string("a")}, {"SpineDataFlag_a", true}},
     {},
     {"a"}},
    // Ten thousand entries, "1000" to "10999", are walked; one more is taken as corrupt.
    {"largest walked", {{"SpineResetData", 10999}, {"10999", std::string("last")}}, {"last"}, {}},
    {"smallest refused",
     {{"SpineResetData", 11000}, {"1000", std::string("a")}, {"SpineDataFlag_a", true}},
     {},
     {"a"}},
};

class LaunchSettingsTest : public GameApplicationTest,
                           public ::testing::WithParamInterface<LaunchSettingsCase> {};

// Each case goes through the written file twice: the starting settings are flushed and reloaded
// before the launch, and the results are reloaded after it. A value that the launch changed in
// memory but did not write would therefore fail.
TEST_P(LaunchSettingsTest, ClearsTheNamedFlagsAndWritesTheFixedKeys) {
  for (const auto& [key, value] : GetParam().before) {
    if (auto* i = std::get_if<int>(&value)) store().setIntegerForKey(key, *i);
    if (auto* s = std::get_if<std::string>(&value)) store().setStringForKey(key, *s);
    if (auto* b = std::get_if<bool>(&value)) store().setBoolForKey(key, *b);
  }
  // Without the flush, the reload would throw away the settings just made and the launch would see
  // an empty store.
  ASSERT_TRUE(store().flush());
  reloadSettings();

  app_.onLaunch();
  reloadSettings();

  for (const std::string& name : GetParam().flagsCleared) {
    // Both checks are needed to show a stored false: the key must exist, and the default of true
    // must not be what comes back.
    EXPECT_TRUE(store().hasKey("SpineDataFlag_" + name)) << name;
    EXPECT_FALSE(store().getBoolForKey("SpineDataFlag_" + name, true)) << name;
  }
  for (const std::string& name : GetParam().flagsUntouched) {
    // The default is true, so a flag that was never stored passes too. The first launch relies on
    // this: its empty name has no key at all.
    EXPECT_EQ(store().getBoolForKey("SpineDataFlag_" + name, true), true) << name;
  }
  EXPECT_EQ(store().getIntegerForKey("SpineIndex"), 1);
  EXPECT_TRUE(store().hasKey("IsAppOpenFirsTime_Spine"));
  EXPECT_FALSE(store().getBoolForKey("IsAppOpenFirsTime_Spine", true));
  // The launch leaves the last entry at 1000 whatever it found, so the next launch reads just the
  // entry "1000". That is the state the case "every later launch" starts from.
  EXPECT_EQ(store().getIntegerForKey("SpineResetData"), 1000);
  EXPECT_FLOAT_EQ(store().getFloatForKey("AdScaleRatio"), 1.0f);
  EXPECT_FLOAT_EQ(store().getFloatForKey("Scale_Ratio"), 1.0f);
  EXPECT_TRUE(store().hasKey("Ad_Gravity_Bottom"));
  EXPECT_FALSE(store().getBoolForKey("Ad_Gravity_Bottom", true));
}

INSTANTIATE_TEST_SUITE_P(Stores, LaunchSettingsTest, ::testing::ValuesIn(kLaunchSettings),
                         [](const auto& info) {
                           // GoogleTest accepts letters, digits and underscores in a parameter
                           // name and needs the names to differ. "corrupt, huge" becomes
                           // "corrupt__huge"; two case names that differ only in punctuation would
                           // collide.
                           std::string name;
                           // The cast below matters because isalnum is undefined for negative
                           // values, which a plain char can hold.
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// --- background and foreground ------------------------------------------------

TEST_F(GameApplicationTest, BackgroundSilencesAndForegroundRestoresOnlySwitchedOnSound) {
  struct SwitchCase {
    int32_t music;
    int32_t effects;
    float musicVolume;
    float effectsVolume;
  };
  // The four combinations run on one application, so each starts from the volumes the one before
  // left. With music off and effects on, {0, 1}, the return must give volumes 0 and 1: a
  // switched-off sound stays silent.
  const SwitchCase cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}};
  app_.onLaunch();
  engine::Director* director = engine::Director::getInstance();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  for (const SwitchCase& c : cases) {
    music = c.music;
    effects = c.effects;
    // Emptied for each round, so that the counts of one pause and one resume belong to this round
    // alone.
    harness_.audio().clear();

    app_.onEnterBackground();
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio->getEffectsVolume(), 0);
    EXPECT_EQ(harness_.audio().callsOf(AudioCall::Kind::PauseAllEffects).size(), 1u);
    EXPECT_TRUE(harness_.audio().callsOf(AudioCall::Kind::PauseMusic).empty())
        << "the music keeps running, silently";

    app_.onEnterForeground();
    EXPECT_FALSE(director->isPaused());
    // Effects are resumed even when they are switched off; it is the volume of 0 that keeps them
    // silent.
    EXPECT_EQ(harness_.audio().callsOf(AudioCall::Kind::ResumeAllEffects).size(), 1u);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), c.musicVolume) << c.music << c.effects;
    EXPECT_EQ(audio->getEffectsVolume(), c.effectsVolume) << c.music << c.effects;
  }
}

TEST_F(GameApplicationTest, AsksForAnRgba8SurfaceWithDepthAndStencil) {
  // Four colour channels of 8 bits come first, then 24 bits of depth and 8 of stencil.
  EXPECT_EQ(app_.glContextAttributes(), (engine::GLContextAttributes{8, 8, 8, 8, 24, 8, 0}));
}

// --- the module entry -----------------------------------------------------------

TEST(AppInitEntry, ASecondEntryReplacesTheApplicationAndItStaysCurrent) {
  appInitEntry();
  engine::Application* first = engine::Application::getInstance();
  ASSERT_NE(dynamic_cast<GameApplication*>(first), nullptr);
  appInitEntry();
  engine::Application* second = engine::Application::getInstance();
  ASSERT_NE(second, nullptr) << "deleting the first must not clear the current one";
  EXPECT_NE(dynamic_cast<GameApplication*>(second), nullptr);
}

}  // namespace
