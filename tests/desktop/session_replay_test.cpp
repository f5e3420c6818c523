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
#include "desktop/game_input.h"
#include "desktop/game_run.h"
#include "desktop/game_start.h"
#include "desktop/replay_check.h"
#include "desktop/session_recorder.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/render/gl_view.h"
#include "engine/render/placeholder.h"
#include "engine/render/png_codec.h"
#include "engine/scene/scene.h"
#include "fresh_game.h"
#include "game_state/globals.h"
#include "launcher_process.h"
#include "shell/level_routes.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// The step of one frame, the same 60 a second by which the replay messages turn frames into
// seconds.
constexpr float kFrame = 1.0f / 60;
constexpr engine::Size kFrameSize{96, 128};

// The launcher's build, as its recordings name it.
std::string launcherBuild() {
  const LauncherRun run = runLauncher({"--version"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string said = "brindlemoor_desktop build ";
  EXPECT_EQ(run.output.rfind(said, 0), 0u) << run.output;
  // substr takes a length, not an end, so the prefix is subtracted: with its 26 characters and
  // build 4567, the newline is at 30 and 4 characters are taken.
  return run.output.substr(said.size(), run.output.find('\n') - said.size());
}

Session aSession() {
  Session session;
  session.build = "0123abcd";
  session.seed = 7;
  session.frameSize = {96, 128};
  session.scene = "Level1";
  session.settings = {{"assets", "/art/"}, {"saved_settings", ""}};
  // In an event, false marks a touch and true a key; the unused half is left empty. 0.1f and 1e-3f
  // have no exact binary form, so they show whether locations survive being written as text.
  session.events.push_back({3, false, engine::TouchPhase::Began, {{0, {1.5f, 2.25f}}}, {}, false});
  session.events.push_back(
      {4, false, engine::TouchPhase::Moved, {{0, {0.1f, 1e-3f}}, {1, {700, 9}}}, {}, false});
  // This checksum needs all 64 bits, so a reader that passed it through a double or a signed
  // number would be caught.
  session.checksums.push_back({60, 0xfedcba9876543210ull});
  session.events.push_back({61, true, {}, {}, engine::KeyCode::Back, true});
  session.endFrame = 70;
  return session;
}

TEST(SessionFileTest, ReadsWhatItWritesAndRefusesWhatItCannotPlay) {
  const Session session = aSession();
  Session back;
  std::string error;
  ASSERT_TRUE(readSession(writeSession(session), back, error)) << error;
  // Equal texts alone would miss a field that the writer leaves out, so single fields are checked
  // below as well.
  EXPECT_EQ(writeSession(back), writeSession(session));
  EXPECT_EQ(back.version, kSessionVersion);
  EXPECT_EQ(back.build, "0123abcd");
  EXPECT_EQ(back.seed, 7u);
  EXPECT_EQ(back.frameSize, (engine::Size{96, 128}));
  EXPECT_EQ(back.settings.at("assets"), "/art/");
  ASSERT_EQ(back.checksums.size(), 1u);
  EXPECT_EQ(back.checksums[0].checksum, 0xfedcba9876543210ull);
  EXPECT_EQ(back.events[1].touches[0].second.y, 1e-3f) << "locations come back exactly";
  EXPECT_FALSE(back.cutShort);

  const std::string head = sessionHeadLine(session) + "\n";
  struct Broken {
    std::string text, saying;
  };
  const Broken broken[] = {
      {"", "empty"},
      {"# brindlemoor session: FRAME touch PHASE FINGER X Y\n3 touch began 0 1 2\nend 5\n",
       "an older session file"},
      {R"({"format":"brindlemoor session","version":1,"seed":1,"frame_size":[9,9]})", "version 1"},
      {head + R"({"frame":3,"touch":"began","fingers":[[0,1]]})", "line 2"},      // half a finger
      {head + R"({"frame":3,"touch":"pressed","fingers":[[0,1,2]]})", "line 2"},  // no such phase
      {head + R"({"frame":3,"key":"home","down":true})", "line 2"},               // no such key
      {head + R"({"frame":5,"key":"back","down":true})"
              "\n"
              R"({"frame":3,"key":"back","down":false})",
       "line 3"},  // out of order
      {head + R"({"frame":9,"key":"back","down":true})"
              "\n"
              R"({"end":5})",
       "ends before its last event"},
      {head + R"({"frame":3,"touch":"began","fingers":[[0,1e99,2]]})", "line 2"},
      {head + R"({"frame":60,"checksum":"xyz"})", "line 2"},
      {head + R"({"end":5})"
              "\n"
              R"({"frame":6,"key":"back","down":true})",
       "line 3"},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.text);
    EXPECT_FALSE(readSession(b.text, back, error));
    EXPECT_NE(error.find(b.saying), std::string::npos) << error;
  }
}

// A recording that was killed has no end line: it reads to its last line.
TEST(SessionFileTest, ARecordingCutShortEndsOnItsLastFrame) {
  std::string text = writeSession(aSession());
  // This removes the end line and keeps the line break before it, as if the recorder had stopped
  // after its last whole line.
  text.erase(text.rfind(R"({"end")"));
  // Whole lines, or half of the last one: a kill can come while it is written.
  for (const std::string& cut : {text, text + R"({"frame":65,"key":"ba)"}) {
    SCOPED_TRACE(cut);
    Session back;
    std::string error;
    ASSERT_TRUE(readSession(cut, back, error)) << error;
    EXPECT_TRUE(back.cutShort);
    // With no end line the last whole line decides: the key press at frame 61. The half-written
    // event at frame 65 is dropped, so both texts give frame 61 and three events.
    EXPECT_EQ(back.endFrame, 61u);
    EXPECT_EQ(back.events.size(), 3u);
  }
}

TEST(ReplayCheckTest, SaysWhereAReplayFirstDiffers) {
  Session recorded = aSession();
  // At 60 frames a second these lie at 1, 2 and 3 s, which is where "to t=3.00 s" comes from.
  recorded.checksums = {{60, 1}, {120, 2}, {180, 3}};
  ReplayCheck same(recorded);
  for (const FrameChecksum& drawn : recorded.checksums) same.frameDrawn(drawn);
  EXPECT_EQ(same.verdict(), "replay matches: 3 frames compared, to t=3.00 s");

  // Frames 120 and 180 both differ, but the verdict names the first: 120 / 60 = 2.00 s, with frame
  // 60 the one that matched.
  ReplayCheck other(recorded);
  for (const FrameChecksum& drawn : {FrameChecksum{60, 1}, {120, 9}, {180, 8}})
    other.frameDrawn(drawn);
  EXPECT_EQ(other.verdict(),
            "replay differs from the recording first at t=2.00 s (frame 120), after 1 frames "
            "that matched");

  // The recording was made at 96x128. At another size the pixels cannot agree, so the wrong
  // checksum 7 must not count as a difference, and the verdict stays empty.
  ReplayCheck resized(recorded);
  resized.playsAt({48, 64});
  resized.frameDrawn({60, 7});
  EXPECT_EQ(resized.verdict(), "");

  Session now = recorded;
  now.build = "4567";
  now.frameSize = {48, 64};
  now.settings["assets"] = "/other/";
  // Build, size and one setting were changed, and the lines come in that order. saved_settings is
  // the same on both sides and gives no line.
  const std::vector<std::string> lines = replayDifferences(recorded, now);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "replay: recorded by build 0123abcd, played by build 4567; frames may differ");
  EXPECT_EQ(lines[1], "replay: recorded at 96x128, played at 48x64; frames are not compared");
  EXPECT_EQ(lines[2], "replay: recorded with assets /art/, played with /other/");
  EXPECT_TRUE(replayDifferences(recorded, recorded).empty());
}

// Plays level 1 here, as the launcher would, with a brush stroke recorded.
class RecordedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("session_replay_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "data");
    // The game runs in this process here, so the fallback that LauncherProcess sets for its child
    // does not apply. The last 0 keeps a driver already chosen outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    startFreshGame((folder_ / "data").string());
  }
  void TearDown() override {
    // The game is ended before the folder with its data is taken away.
    endFreshGame();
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
    // The seed is set before the scene starts, so random choices made while it is built are
    // repeatable too. The same seed goes into the head for the replay.
    engine::Random::shared().seed(kRunSeed);
    const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
    startGame(play::findScene(catalog, "Level1"));
    Session head;
    // The real build is recorded, so that a replay by this launcher has no difference of build to
    // report.
    head.build = launcherBuild();
    head.seed = kRunSeed;
    head.frameSize = kFrameSize;
    head.scene = "Level1";
    SessionRecorder recorder;
    recorder.begin(head);
    // Touches and keys must go through `input`: it hands them to the recorder, and a call straight
    // to the game would be absent from the session.
    GameInput input(&recorder);
    engine::Touch finger;
    // As the launcher does: the frame's checksum every second.
    auto play = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        director.mainLoop(kFrame);
        if (director.getTotalFrames() % kChecksumFrames == 0)
          recorder.addChecksum({director.getTotalFrames(), frameChecksum(view->readPixels())});
      }
    };
    // Frame 60 falls before the stroke and frames 120 and 180 after it, so the checksums cover the
    // level both untouched and brushed.
    play(70);
    auto* level = dynamic_cast<HairDayView*>(director.getRunningScene()->getChildren().at(0));
    EXPECT_TRUE(level);
    // The level's points are in its own space while touches are in world space, hence the
    // conversion here and for each dot.
    finger = engine::Touch(0, level->convertToWorldSpace(hair_day::kFirstBrushAt));
    input.touches(engine::TouchPhase::Began, {&finger});
    play(1);
    for (int dot = 0; dot < 24; ++dot) {
      // The finger goes to the dot minus the offset, so that finger plus offset lands on the dot
      // itself.
      finger.moveTo(
          level->convertToWorldSpace(hair_day::kCompletionDots[0][dot] - hair_day::kProbeOffset));
      input.touches(engine::TouchPhase::Moved, {&finger});
      play(1);
    }
    // This proves that the first touch picked up the brush; otherwise the moves would have
    // recorded a stroke that does nothing.
    EXPECT_TRUE(level->state().isBrushInHand);
    // The brush stays in the hand, where the stroke left it.
    input.key(engine::KeyCode::Back, true);
    play(1);
    input.key(engine::KeyCode::Back, false);
    // The play calls add up to 70 + 1 + 24 + 1 + 90 = 186 frames, which gives three whole seconds
    // and so three checksums.
    play(90);
    // The frame count and the screenshot both have to be taken before resetInstance, which
    // discards the Director they come from.
    recorder.finish(director.getTotalFrames());
    EXPECT_TRUE(view->saveScreenshot(shot));
    engine::Director::resetInstance();
    return recorder.session();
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
  // One touch, 24 moves and two key changes make 27 events; far fewer would mean that the stroke
  // was not recorded.
  ASSERT_GT(session.events.size(), 20u);
  ASSERT_TRUE(writeSessionFile(file("level1.session"), session));

  const std::string data = "--writable_path=" + file("data");
  // Neither a scene nor a duration is given: both must come from the session. The frame size is
  // the recorded one, so pictures and checksums can be compared.
  const LauncherRun replay =
      runLauncher({"--headless", "--replay", file("level1.session"), "--frame-size", "96x128",
                   "--screenshot", file("replayed.png"), data});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_NE(replay.output.find("t=0.02 s: scene Level1\n"), std::string::npos)
      << "the replay starts on the recorded scene\n"
      << replay.output;
  char seconds[32];
  // 186 frames at 60 a second print as 3.10 s.
  std::snprintf(seconds, sizeof seconds, "headless run of %.2f s", session.endFrame / 60.0);
  EXPECT_NE(replay.output.find(seconds), std::string::npos) << replay.output;
  // The recording was made in this process and the replay in another, yet the last pictures must
  // agree in every byte.
  EXPECT_EQ(pixelsOf(file("replayed.png")), pixelsOf(file("recorded.png")));
  ASSERT_EQ(session.checksums.size(), 3u);
  EXPECT_NE(replay.output.find("replay matches: 3 frames compared, to t=3.00 s\n"),
            std::string::npos)
      << replay.output;
  EXPECT_EQ(replay.output.find("played by build"), std::string::npos) << replay.output;

  // The same frames without the stroke look otherwise: the replay played it.
  const LauncherRun untouched = runLauncher(
      {"--headless", "--scene", "Level1", "--frame-size", "96x128", "--seconds",
       std::to_string(session.endFrame / 60.0), "--screenshot", file("untouched.png"), data});
  ASSERT_EQ(untouched.exitCode, 0) << untouched.output;
  // Were these pictures equal, the match above would prove nothing about the touches.
  EXPECT_NE(pixelsOf(file("untouched.png")), pixelsOf(file("recorded.png")));

  // Another build's recording, one frame of it otherwise: both are said.
  Session changed = session;
  changed.build = "another";
  // Flipping the lowest bit is enough for a mismatch. Index 1 is frame 120, so the replay must
  // report t=2.00 s after one match.
  changed.checksums[1].checksum ^= 1;
  ASSERT_TRUE(writeSessionFile(file("changed.session"), changed));
  const LauncherRun differs = runLauncher({"--headless", "--replay", file("changed.session"),
                                           "--screenshot", file("replayed.png"), data});
  // A replay that differs is reported in words; the run itself still succeeds.
  ASSERT_EQ(differs.exitCode, 0) << differs.output;
  // The warning about the builds comes first, and the verdict follows once the frames have been
  // compared.
  expectInOrder(differs.output,
                {"replay: recorded by build another, played by build " + launcherBuild() +
                     "; frames may differ",
                 "replay differs from the recording first at t=2.00 s (frame 120), after 1 "
                 "frames that matched"});
}

}  // namespace
}  // namespace desktop::testing
