// The launcher's --jvm run as a user runs it: a program of its own, the module
// loaded by the desktop host inside a real Java VM, the host printing every
// call the game makes to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "launcher_process.h"

namespace {

namespace fs = std::filesystem;
using desktop::testing::expectInOrder;
using desktop::testing::LauncherRun;
using desktop::testing::runLauncher;

void expectCleanJNI(const std::string& output) {
  EXPECT_EQ(output.find("WARNING in native method"), std::string::npos) << output;
  EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
}

class JavaVMLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("jvm_launch_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// The shell's first screens, as the host sees them: the tracker at launch, the
// splash's hidden button, the home screen's view and its promotion a second later;
// and on screen the very frame the launcher draws without the VM.
TEST_F(JavaVMLaunchTest, TheShellsHostCallsReachTheJavaHost) {
  const std::string shot = (folder_ / "shot.png").string();
  const LauncherRun run = runLauncher({"--headless", "--jvm", "--seconds", "2.5", "--screenshot",
                                       shot, "--analytics_tracking_id=UA-DESKTOP-7"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  expectInOrder(run.output, {
                                "host: AnalyticsBridge.setTrackerWithTrackingId(UA-DESKTOP-7)",
                                "host: HostActivity.hideMore()",
                                "host: AnalyticsBridge.sendScreen(Brindlemoor : Main_Screen)",
                                "host: HostActivity.mainScreenFalse()",
                                "host: HostActivity.mainScreenTrue()",
                                "host: HostActivity.showMore()",
                            });
  expectCleanJNI(run.output);

  // The loop drew the game the VM holds: a frame of the home screen, not an empty one.
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::readPngFile(shot, image, error)) << error;
  EXPECT_EQ(image.width, 768);
  EXPECT_EQ(image.height, 1024);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size() && colours.size() < 4; i += 4) {
    colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  }
  EXPECT_GE(colours.size(), 4u) << "the screenshot is nearly one colour";

  // The same game as without the VM: the same frame after the same time.
  const std::string inProcessShot = (folder_ / "in_process.png").string();
  const LauncherRun inProcess =
      runLauncher({"--headless", "--seconds", "2.5", "--screenshot", inProcessShot});
  ASSERT_EQ(inProcess.exitCode, 0) << inProcess.output;
  EXPECT_EQ(inProcess.output.find("host: "), std::string::npos) << inProcess.output;
  engine::Image inProcessImage;
  ASSERT_TRUE(engine::readPngFile(inProcessShot, inProcessImage, error)) << error;
  EXPECT_TRUE(inProcessImage.rgba == image.rgba) << "the frames differ";
}

// An installed copy: the module and the host jar somewhere else, named on the
// command line. The game still runs on the module the VM loaded.
TEST_F(JavaVMLaunchTest, RunsAModuleAndHostFromElsewhere) {
  const fs::path module = folder_ / fs::path(DESKTOP_MODULE).filename();
  const fs::path jar = folder_ / fs::path(DESKTOP_HOST_JAR).filename();
  fs::copy_file(DESKTOP_MODULE, module);
  fs::copy_file(DESKTOP_HOST_JAR, jar);
  const LauncherRun run =
      runLauncher({"--headless", "--jvm", "--seconds", "1.2", "--screenshot",
                   (folder_ / "shot.png").string(), "--module", module.string(), "--jvm-classpath",
                   "/nowhere:" + jar.string(), "--analytics_tracking_id=UA-ELSEWHERE"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  expectInOrder(run.output, {"host: AnalyticsBridge.setTrackerWithTrackingId(UA-ELSEWHERE)",
                             "host: AnalyticsBridge.sendScreen(Brindlemoor : Main_Screen)"});
  expectCleanJNI(run.output);
  EXPECT_TRUE(fs::exists(folder_ / "shot.png"));
}

// Each broken setup ends the launcher with a line that says what is missing.
TEST_F(JavaVMLaunchTest, ABrokenSetupIsReportedAndEndsTheRun) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {"no module", {"--module", "/nowhere/libbrindlemoor.so"}, "the module could not be loaded"},
      {"no host classes",
       {"--jvm-classpath", "/nowhere/brindlemoor-host.jar"},
       "the host did not load the module: finding com.Veltrano.corvella.AndroidJNI: "
       "java.lang.ClassNotFoundException"},
      {"no such bridge class",
       {"--host_bridge_class=com/Veltrano/corvella/Missing"},
       "the host did not load the module: finding com.Veltrano.corvella.Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{
        "--headless", "--jvm", "--seconds", "0.1", "--screenshot", (folder_ / "shot.png").string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const LauncherRun run = runLauncher(arguments);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(folder_ / "shot.png"));
    expectCleanJNI(run.output);
  }
}

}  // namespace
