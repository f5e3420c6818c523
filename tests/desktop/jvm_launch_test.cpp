// The launcher's --jvm run as a user runs it: a program of its own, the module
// loaded by the desktop host inside a real Java VM, the host printing every
// call the game makes to it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/png_codec.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct LauncherRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs the launcher with `arguments` and waits for it to end.
LauncherRun runLauncher(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{DESKTOP_LAUNCHER};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The VM handles its own SIGSEGV (safepoints, null checks); sanitizers must let it.
  std::vector<std::string> variables{
      "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:use_sigaltstack=0"};
  for (char** v = environ; *v; ++v) {
    if (std::string(*v).rfind("ASAN_OPTIONS=", 0) != 0) variables.emplace_back(*v);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  LauncherRun run;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) run.output.append(buffer, static_cast<size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  }
  return run;
}

// Fails unless each of `lines` comes, a whole line and in this order, in `output`.
void expectInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = output.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n"
                                        << output;
    at = found + line.size();
  }
}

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
