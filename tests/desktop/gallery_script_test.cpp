// scripts/gallery checks what it is given before it builds or plays anything,
// and names the argument it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "launcher_process.h"

namespace desktop::testing {
namespace {

// Runs the script as a process of its own for each bad argument list. A missing value, as in a
// bare "--every", has its own message, apart from that for a bad value.
TEST(GalleryScriptTest, NamesTheArgumentItRefuses) {
  // The script is found from the asset folder's parent: "/repo/assets" leads to
  // "/repo/scripts/gallery". The macro must not end in a slash, or parent_path would give the
  // asset folder itself.
  const std::string gallery =
      (std::filesystem::path(BRINDLEMOOR_TEST_ASSETS).parent_path() / "scripts/gallery").string();
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"--every", "abc"}, "gallery: --every takes seconds above 0, not 'abc'"},
      {{"--every", "0"}, "gallery: --every takes seconds above 0, not '0'"},
      {{"--every"}, "gallery: --every needs a value"},
      {{"--shots", "0"}, "gallery: --shots takes a whole number above 0, not '0'"},
      {{"--frame-size", "384"}, "gallery: --frame-size takes WIDTHxHEIGHT, not '384'"},
      {{"--evry", "1"},
       "gallery: unknown option: --evry (options: --every, --shots, --frame-size)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    LauncherProcess run(gallery, c.args, {});
    const LauncherRun result = run.finish(false);
    EXPECT_EQ(result.exitCode, 2);
    // The whole output is compared, so a line printed by anything else would fail the case.
    EXPECT_EQ(result.output, c.line + "\n");
  }
}

}  // namespace
}  // namespace desktop::testing
