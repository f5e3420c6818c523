// `cmake --install` gives a tree that runs on its own: the launcher in bin/
// finds its libraries in lib/ and the shipped files in share/brindlemoor/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "launcher_process.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// Each test makes an install of its own with the build's cmake, under a prefix named by the
// process id, and removes it afterwards. Nothing is put into the system's own folders.
class InstalledTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = fs::temp_directory_path() / ("installed_tree_test_" + std::to_string(::getpid()));
    LauncherProcess install(DESKTOP_CMAKE,
                            {"--install", DESKTOP_BUILD_DIR, "--prefix", prefix_.string()}, {});
    const LauncherRun run = install.finish(false);
    // A fatal failure in SetUp keeps the test body from running on a tree that was not fully
    // installed.
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  void TearDown() override { fs::remove_all(prefix_); }

  // The installed launcher, started from another folder, with no asset folder named.
  LauncherRun runInstalled(std::vector<std::string> arguments) {
    // The list came by value, so the caller's arguments stay as they were. The shot and the
    // settings go under the prefix, and TearDown removes them with the rest.
    arguments.insert(arguments.end(), {"--headless", "--frame-size", "48x64", "--seconds", "0.2",
                                       "--screenshot", (prefix_ / "shot.png").string(),
                                       "--writable_path=" + (prefix_ / "data").string()});
    LauncherProcess launcher((prefix_ / "bin/brindlemoor_desktop").string(), arguments,
                             {"/", {"BRINDLEMOOR_ASSETS="}});
    return launcher.finish(false);
  }

  fs::path prefix_;
};

TEST_F(InstalledTreeTest, HoldsTheProgramsLibrariesAndShippedFiles) {
  for (const char* file :
       {"bin/brindlemoor_desktop", "bin/brindlemoor_contact_sheet", "lib/libbrindlemoor.so",
        "lib/libbrindlemoor-linkable.so", "lib/libbrindlemoor-desktop-vm.so",
        "share/brindlemoor/brindlemoor-host.jar", "share/brindlemoor/assets/placeholder_sizes.tsv"})
    EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
}

TEST_F(InstalledTreeTest, RunsOnItsOwnFiles) {
  const std::string assetsLine = "assets: " + (prefix_ / "share/brindlemoor/assets/").string();
  // Once in the launcher's own process and once with the VM. The first list spells out its type
  // because a bare {} would leave nothing to deduce the element type from.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--jvm"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const LauncherRun run = runInstalled(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The assets line has to name the folder under the prefix, which shows that the launcher did
    // not fall back on the source tree's files.
    expectInOrder(run.output, {assetsLine, "t=0.02 s: scene SplashScreen"});
    EXPECT_EQ(run.output.find("not found beside the launcher"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "shot.png"));
  }
}

}  // namespace
}  // namespace desktop::testing
