// A recorded session is the bug report: played back by the launcher, it shows
// the same frames as the run it was recorded in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "activities/hair_care/hair_day_tables.h"
#include "activities/hair_care/hair_day_view.h"
#include "catalog/scene_catalog.h"
#include "desktop/game_run.h"
#include "desktop/game_start.h"
#include "desktop/session_record.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/render/gl_view.h"
#include "engine/render/placeholder.h"
#include "engine/render/png_codec.h"
#include "engine/scene/scene.h"
#include "game_state/globals.h"
#include "launcher_process.h"
#include "shell/level_routes.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr engine::Size kFrameSize{96, 128};

TEST(SessionFileTest, ReadsWhatItWritesAndRefusesWhatItCannotPlay) {
  Session session;
  session.scene = "Level1";
  session.events.push_back({3, false, engine::TouchPhase::Began, {{0, {1.5f, 2.25f}}}, {}, false});
  session.events.push_back(
      {4, false, engine::TouchPhase::Moved, {{0, {0.1f, 1e-3f}}, {1, {700, 9}}}, {}, false});
  session.events.push_back({9, true, {}, {}, engine::KeyCode::Back, true});
  session.endFrame = 12;
  Session back;
  std::string error;
  ASSERT_TRUE(readSession(writeSession(session), back, error)) << error;
  EXPECT_EQ(writeSession(back), writeSession(session));
  EXPECT_EQ(back.events[1].touches[0].second.y, 1e-3f) << "locations come back exactly";

  const std::string broken[] = {
      "",                                         // no end
      "3 touch began 0 1 2\n",                    // cut short
      "3 touch began 0 1\nend 5\n",               // half a finger
      "3 touch pressed 0 1 2\nend 5\n",           // no such phase
      "3 key down home\nend 5\n",                 // no such key
      "5 key up back\n3 key down back\nend 9\n",  // out of order
      "9 key up back\nend 5\n",                   // ends before its last event
      "3 touch began 0 nan 2\nend 5\n",
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(readSession(text, back, error));
  }
}

// Plays level 1 here, as the launcher would, with a brush stroke recorded.
class RecordedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("session_replay_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "data");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Director::resetInstance();
    resetGameGlobals();
    shell::resetLevelRoutes();
    engine::FileUtils::getInstance()->setAssetRoot(BRINDLEMOOR_TEST_ASSETS);
    engine::FileUtils::getInstance()->setWritablePath((folder_ / "data").string());
    engine::SettingsStore::resetInstance();
    engine::Placeholders::reloadTable();
  }
  void TearDown() override {
    engine::Director::resetInstance();
    resetGameGlobals();
    shell::resetLevelRoutes();
    engine::SettingsStore::resetInstance();
    engine::FileUtils::resetInstance();
    fs::remove_all(folder_);
  }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  // Starts level 1 the launcher's way, strokes a brush through the recorder,
  // and writes the last frame.
  Session recordLevel1(const std::string& shot) {
    engine::RefPtr<engine::HeadlessGLView> view =
        engine::HeadlessGLView::create("session test", kFrameSize);
    EXPECT_TRUE(view);
    view->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ShowAll);
    engine::Director& director = *engine::Director::getInstance();
    director.setView(view.get());
    engine::Random::shared().seed(kRunSeed);
    const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
    startGame(play::findScene(catalog, "Level1"));
    Session session;
    session.scene = "Level1";
    GameInput input(&session);
    engine::Touch finger;
    auto play = [&](int frames) {
      for (int i = 0; i < frames; ++i) director.mainLoop(kFrame);
    };
    play(70);
    auto* level = dynamic_cast<HairDayView*>(director.getRunningScene()->getChildren().at(0));
    EXPECT_TRUE(level);
    finger = engine::Touch(0, level->convertToWorldSpace(hair_day::kFirstBrushAt));
    input.touches(engine::TouchPhase::Began, {&finger});
    play(1);
    for (int dot = 0; dot < 24; ++dot) {
      finger.moveTo(
          level->convertToWorldSpace(hair_day::kCompletionDots[0][dot] - hair_day::kProbeOffset));
      input.touches(engine::TouchPhase::Moved, {&finger});
      play(1);
    }
    EXPECT_TRUE(level->state().isBrushInHand);
    // The brush stays in the hand, where the stroke left it.
    input.key(engine::KeyCode::Back, true);
    play(1);
    input.key(engine::KeyCode::Back, false);
    play(20);
    session.endFrame = director.getTotalFrames();
    EXPECT_TRUE(view->saveScreenshot(shot));
    engine::Director::resetInstance();
    return session;
  }

  static std::vector<uint8_t> pixelsOf(const std::string& path) {
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::readPngFile(path, image, error)) << path << ": " << error;
    return image.rgba;
  }

  fs::path folder_;
};

TEST_F(RecordedLevelTest, TheLaunchersReplayEndsOnTheRecordedFrame) {
  const Session session = recordLevel1(file("recorded.png"));
  ASSERT_GT(session.events.size(), 20u);
  ASSERT_TRUE(writeSessionFile(file("level1.session"), session));

  const std::string data = "--writable_path=" + file("data");
  const LauncherRun replay =
      runLauncher({"--headless", "--replay", file("level1.session"), "--frame-size", "96x128",
                   "--screenshot", file("replayed.png"), data});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_NE(replay.output.find("t=0.02 s: scene HairDayView\n"), std::string::npos)
      << "the replay starts on the recorded scene\n"
      << replay.output;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "headless run of %.2f s", session.endFrame / 60.0);
  EXPECT_NE(replay.output.find(seconds), std::string::npos) << replay.output;
  EXPECT_EQ(pixelsOf(file("replayed.png")), pixelsOf(file("recorded.png")));

  // The same frames without the stroke look otherwise: the replay played it.
  const LauncherRun untouched = runLauncher(
      {"--headless", "--scene", "Level1", "--frame-size", "96x128", "--seconds",
       std::to_string(session.endFrame / 60.0), "--screenshot", file("untouched.png"), data});
  ASSERT_EQ(untouched.exitCode, 0) << untouched.output;
  EXPECT_NE(pixelsOf(file("untouched.png")), pixelsOf(file("recorded.png")));
}

}  // namespace
}  // namespace desktop::testing
