// The shipped module shows the Java VM its entry points and nothing else:
// every other symbol stays inside, where no host can bind to it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "launcher_process.h"

namespace desktop::testing {
namespace {

// The names a library defines in its dynamic symbol table.
std::set<std::string> exportedNames(const std::string& library) {
  LauncherProcess nm("nm", {"-D", "--defined-only", "--format=posix", library}, {});
  const LauncherRun run = nm.finish(false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::set<std::string> names;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name;
    if (fields >> name) names.insert(name);
  }
  return names;
}

bool isJavaEntry(const std::string& name) {
  return name == "JNI_OnLoad" || name == "JNI_OnUnload" || name.rfind("Java_", 0) == 0;
}

TEST(ModuleExportsTest, TheShippedModuleExportsTheJavaEntryPointsOnly) {
  const std::set<std::string> shipped = exportedNames(DESKTOP_SHIPPED_MODULE);
  for (const std::string& name : shipped) EXPECT_TRUE(isJavaEntry(name)) << name;
  // Every entry point the game defines is among them: the linkable build
  // exports all its symbols.
  std::set<std::string> entries;
  for (const std::string& name : exportedNames(DESKTOP_MODULE))
    if (isJavaEntry(name)) entries.insert(name);
  EXPECT_GT(entries.size(), 2u);
  EXPECT_EQ(shipped, entries);
}

}  // namespace
}  // namespace desktop::testing
