// The windowed launcher for real: a virtual X display, the mouse and keys
// sent as a desktop sends them, the window's own screenshot, and its recorded
// session played again headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "launcher_process.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& program) {
  std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');)
    if (::access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// The first line of `output` that is a display number, or -1.
int displayNumberIn(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && std::all_of(line.begin(), line.end(), ::isdigit)) return std::stoi(line);
  return -1;
}

class WindowLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool"))
      GTEST_SKIP() << "needs Xvfb and xdotool (scripts/debian-packages.txt lists them)";
    folder_ = fs::temp_directory_path() /
              ("window_launch_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "data");
    // A display number of this test's own (two tests may start servers at
    // once); -displayfd prints it back when the server is ready.
    int display = -1;
    for (int attempt = 0; attempt < 8 && display < 0; ++attempt) {
      if (server_) server_->finish(true);
      const int wanted = 100 + (static_cast<int>(::getpid()) * 7 + attempt * 131) % 800;
      server_ = std::make_unique<LauncherProcess>(
          "Xvfb",
          std::vector<std::string>{":" + std::to_string(wanted), "-displayfd", "1", "-screen", "0",
                                   "1024x768x24", "-nolisten", "tcp"},
          LaunchPlace{});
      ASSERT_TRUE(server_->started());
      for (int tries = 0; tries < 100 && displayNumberIn(server_->output()) < 0; ++tries)
        if (!server_->waitFor("\n", 0.1) && !server_->running()) break;
      display = displayNumberIn(server_->output());
    }
    ASSERT_GE(display, 0) << server_->output();
    display_ = "DISPLAY=:" + std::to_string(display);
  }
  void TearDown() override {
    if (server_) server_->finish(true);
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  std::unique_ptr<LauncherProcess> launchWindow(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(),
                     {"--frame-size", "384x512", "--writable_path=" + file("data")});
    return std::make_unique<LauncherProcess>(arguments,
                                             LaunchPlace{"", {display_, "SDL_VIDEODRIVER=x11"}});
  }

  // Runs xdotool on the virtual display; its output.
  std::string xdotool(const std::vector<std::string>& arguments) {
    LauncherProcess tool("xdotool", arguments, LaunchPlace{"", {display_}});
    return tool.finish(false).output;
  }

  std::string windowId() {
    std::string id = xdotool({"search", "--sync", "--onlyvisible", "--name", "Brindlemoor"});
    id.erase(id.find_last_not_of(" \n") + 1);
    return id.substr(id.find_last_of('\n') + 1);
  }

  // Sends `action` to the window until the launcher says `line` (or 80 tries:
  // a loaded machine may take a while to show the window and map its input).
  bool repeatUntil(LauncherProcess& launcher, const std::vector<std::string>& action,
                   const std::string& line) {
    for (int tries = 0; tries < 80 && !launcher.waitFor(line, 0.7);) {
      xdotool(action);
      ++tries;
    }
    return launcher.waitFor(line, 0.1);
  }

  static engine::Image readShot(const std::string& path) {
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::readPngFile(path, image, error)) << path << ": " << error;
    return image;
  }

  fs::path folder_;
  std::string display_;
  std::unique_ptr<LauncherProcess> server_;
};

TEST_F(WindowLaunchTest, AClickOnPlayOpensLevelSelectionAndItsReplayShowsTheSameFrame) {
  std::unique_ptr<LauncherProcess> launcher = launchWindow(
      {"--scene", "Main_Screen", "--screenshot", file("window.png"), "--record", file("s.txt")});
  ASSERT_TRUE(launcher->waitFor("scene Main_Screen\n", 30)) << launcher->output();
  EXPECT_EQ(launcher->output().find("running headless"), std::string::npos) << launcher->output();
  const std::string window = windowId();
  ASSERT_FALSE(window.empty());
  // The play button rests at (640, 484) in the design space: (320, 270) in the half-size window.
  ASSERT_TRUE(repeatUntil(*launcher, {"mousemove", "--window", window, "320", "270", "click", "1"},
                          "scene Level_screen\n"))
      << launcher->output();
  launcher->waitFor("never said", 1.0);  // level selection settles on screen
  const LauncherRun run = launcher->finish(true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  expectInOrder(run.output, {"screenshot: " + file("window.png")});
  const engine::Image shot = readShot(file("window.png"));
  EXPECT_EQ(shot.width, 384);
  EXPECT_EQ(shot.height, 512);

  // The clicks reached the game as touches, recorded with their frames:
  // played again headless, they lead to the very same frame.
  const LauncherRun replay =
      runLauncher({"--headless", "--replay", file("s.txt"), "--frame-size", "384x512",
                   "--screenshot", file("replayed.png"), "--writable_path=" + file("data")});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  expectInOrder(replay.output, {"t=0.02 s: scene Main_Screen", "scene Level_screen"});
  // A window's surface and an offscreen one may round a rotated edge apart by one.
  const engine::Image replayed = readShot(file("replayed.png"));
  ASSERT_EQ(replayed.rgba.size(), shot.rgba.size());
  size_t apart = 0;
  for (size_t i = 0; i < shot.rgba.size(); ++i)
    apart += std::abs(shot.rgba[i] - replayed.rgba[i]) > 2;
  EXPECT_EQ(apart, 0u) << "the window's last frame and the replay's differ";
}

TEST_F(WindowLaunchTest, EscapeIsTheBackKey) {
  std::unique_ptr<LauncherProcess> launcher = launchWindow({"--scene", "Level_screen"});
  ASSERT_TRUE(launcher->waitFor("scene Level_screen\n", 30)) << launcher->output();
  const std::string window = windowId();
  ASSERT_FALSE(window.empty());
  // Level selection takes the back key after a moment; it leads home.
  EXPECT_TRUE(repeatUntil(*launcher, {"key", "--window", window, "Escape"}, "scene Main_Screen\n"))
      << launcher->output();
  EXPECT_EQ(launcher->finish(true).exitCode, 0);
}

}  // namespace
}  // namespace desktop::testing
