/*
 * Resolves file names, reads files and writes them against real files in a temporary folder. The
 * settings and the FileUtils instance are shared by the process, and the asset root and writable
 * path follow from the environment, so a test that changes a variable makes a new instance before
 * asking again. Atomic writing goes through a temporary file beside the real ones; the tests check
 * that neither success nor failure leaves one behind, and that those of an interrupted write are
 * told apart from the user's own files. The settings' order of precedence is tested by itself at
 * the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/app_config.h"
#include "engine/platform/file_utils.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ScopedEnv;
using testing::TempDir;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppConfig::reset();
    FileUtils::resetInstance();
  }
  void TearDown() override {
    AppConfig::reset();
    FileUtils::resetInstance();
  }
  // Asks for the instance on each call, so a test that resets it halfway gets the new one.
  FileUtils& files() { return *FileUtils::getInstance(); }

  TempDir dir_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderUnderTheAssetRoot) {
  dir_.write("assets/hd/both.png", "hd");
  dir_.write("assets/both.png", "root");
  dir_.write("assets/only-root.png", "root");
  dir_.write("extra/only-extra.png", "extra");
  std::filesystem::create_directories(dir_.file("assets/hd/folder.png"));
  files().setAssetRoot(dir_.file("assets"));
  files().setSearchPaths({"hd", "."});
  // An absolute search path is used as it stands, while "hd" and "." are taken from the asset
  // root.
  files().addSearchPath(dir_.file("extra"));

  struct Lookup {
    std::string name;
    std::string expected;
  };
  const Lookup cases[] = {
      {"both.png", dir_.file("assets/hd/both.png")},
      {"only-root.png", dir_.file("assets/only-root.png")},
      {"only-extra.png", dir_.file("extra/only-extra.png")},
      {"folder.png", ""},  // a folder is not a file
      {"missing.png", ""},
      {"", ""},
      {"/no/such/absolute.png", "/no/such/absolute.png"},  // the host's paths are used as given
  };
  for (const Lookup& c : cases) {
    EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << c.name;
    // The rfind test means "starts with the temporary folder". The empty result and the absolute
    // path that leads nowhere both fail it, so a name can resolve to a path and still not exist.
    EXPECT_EQ(files().isFileExist(c.name), c.expected.rfind(dir_.path(), 0) == 0) << c.name;
  }
  // Put in front, the root now beats "hd", so the same name must give another path than it did a
  // moment ago.
  files().addSearchPath(".", /*front=*/true);
  EXPECT_EQ(files().fullPathForFilename("both.png"), dir_.file("assets/both.png"));
  EXPECT_TRUE(files().isDirectoryExist("hd"));
  EXPECT_FALSE(files().isDirectoryExist("both.png"));
}

TEST_F(FileUtilsTest, AssetRootComesFromTheSettingElseTheWorkingFolder) {
  {
    ScopedEnv env("BRINDLEMOOR_ASSETS", dir_.path().c_str());
    FileUtils::resetInstance();
    EXPECT_EQ(files().getAssetRoot(), dir_.path() + "/");
    AppConfig::set("assets", dir_.file("cli"));
    FileUtils::resetInstance();
    EXPECT_EQ(files().getAssetRoot(), dir_.file("cli") + "/") << "the command line wins";
  }
  // Forgets the value set above, which would otherwise still win and hide the default.
  AppConfig::reset();
  ScopedEnv env("BRINDLEMOOR_ASSETS", nullptr);
  FileUtils::resetInstance();
  EXPECT_EQ(files().getAssetRoot(), (std::filesystem::current_path() / "assets").string() + "/");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndLogsWhatIsMissing) {
  // The length is given because the text holds a NUL: five bytes, which a plain C string would cut
  // to one.
  std::string bytes("a\0b\xff\n", 5);
  dir_.write("blob.bin", bytes);
  std::filesystem::create_directories(dir_.file("dir.bin"));
  files().setAssetRoot(dir_.path());
  EXPECT_EQ(files().getDataFromFile("blob.bin"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_EQ(files().getStringFromFile(dir_.file("blob.bin")), bytes);
  dir_.write("empty.txt", "");
  EXPECT_EQ(files().getDataFromFile("empty.txt"), std::vector<uint8_t>{}) << "empty is not missing";

  // One name is missing and the other is a folder, and both count as failures. The string reader
  // answers with empty text, so only the data reader can tell a failure from an empty file.
  for (std::string name : {std::string("nothing.bin"), dir_.file("dir.bin")}) {
    // A fresh capture for each name, so the first one's error cannot pass for the second's.
    LogCapture logs;
    EXPECT_EQ(files().getDataFromFile(name), std::nullopt) << name;
    EXPECT_EQ(files().getStringFromFile(name), "") << name;
    EXPECT_TRUE(logs.has(log::Level::Error, "FileUtils", name)) << name;
  }
}

TEST_F(FileUtilsTest, WritablePathFollowsSettingsAndIsCreated) {
  struct Case {
    const char* label;
    std::optional<std::string> writable;  // BRINDLEMOOR_WRITABLE_PATH
    std::optional<std::string> dataHome;  // XDG_DATA_HOME
    std::optional<std::string> home;
    std::string expected;
  };
  const std::string root = dir_.path();
  const Case cases[] = {
      {"setting wins", root + "/mine", root + "/xdg", root, root + "/mine/"},
      {"xdg data home", {}, root + "/xdg", root, root + "/xdg/brindlemoor/"},
      {"relative xdg is ignored", {}, "relative/xdg", root, root + "/.local/share/brindlemoor/"},
      {"home", {}, {}, root, root + "/.local/share/brindlemoor/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // An absent value becomes a null pointer, which leaves the variable unset rather than empty.
    auto text = [](const std::optional<std::string>& v) { return v ? v->c_str() : nullptr; };
    ScopedEnv writable("BRINDLEMOOR_WRITABLE_PATH", text(c.writable));
    ScopedEnv dataHome("XDG_DATA_HOME", text(c.dataHome));
    ScopedEnv home("HOME", text(c.home));
    // The instance is dropped only after all three variables are in place, so the new one works
    // out its path from them.
    FileUtils::resetInstance();
    EXPECT_EQ(files().getWritablePath(), c.expected);
    // Nothing in the test made this folder, so asking for the path must have created it, parents
    // included.
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  files().setWritablePath(root + "/set/by/code");
  EXPECT_EQ(files().getWritablePath(), root + "/set/by/code/");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/set/by/code"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaries) {
  // The old content is longer than the new, so writing over it in place would leave a tail behind.
  std::string path = dir_.write("save.dat", "old content that is longer");
  std::string bytes("new\0bytes", 9);
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, bytes));
  EXPECT_EQ(testing::readBytes(path), bytes);
  ASSERT_TRUE(FileUtils::writeFileAtomically(dir_.file("fresh.dat"), std::vector<uint8_t>{}));
  EXPECT_EQ(testing::readBytes(dir_.file("fresh.dat")), "");
  EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"fresh.dat", "save.dat"}));
}

TEST_F(FileUtilsTest, FailedAtomicWriteKeepsTheOldFileAndSaysWhy) {
  // The two targets fail differently: one has no folder to be written in, the other is a folder
  // with something in it, which a file cannot replace.
  std::filesystem::create_directories(dir_.file("occupied"));
  dir_.write("occupied/keep.txt", "keep");
  for (std::string target : {dir_.file("no/such/folder/file"), dir_.file("occupied")}) {
    LogCapture logs;
    EXPECT_FALSE(FileUtils::writeFileAtomically(target, "x")) << target;
    EXPECT_TRUE(logs.has(log::Level::Error, "FileUtils", target)) << target;
  }
  EXPECT_EQ(testing::readBytes(dir_.file("occupied/keep.txt")), "keep");
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"occupied"}) << "no temporary left behind";
}

// A written file gets what any new file of the user's gets, as a shell's
// redirection would make it, not the temporary file's private 0600.
TEST_F(FileUtilsTest, AWrittenFileTakesItsPermissionsFromTheUmask) {
  // The mask can be read only by setting it, so it is cleared and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(FileUtils::writeFileAtomically(dir_.file("shot.png"), "x"));
  struct stat written {};
  ASSERT_EQ(::stat(dir_.file("shot.png").c_str(), &written), 0);
  // With a mask of 022, for example, this comes to 0644.
  EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask);
}

TEST_F(FileUtilsTest, OnlyAnAtomicWritesTemporaryFilesCountAsInterrupted) {
  // A leftover is a name, then ".tmp-", then exactly six letters or digits at the very end.
  const char* leftovers[] = {"Image_Save.png.tmp-a1B2c3", "settings.plist.tmp-ZZZZZZ",
                             "Phase4_Image_Save_value.png.tmp-000000"};
  // Each of these misses that pattern in one way: no suffix, five characters, seven, more text
  // after it, no name before it, or a dot among the six.
  const char* kept[] = {"Image_Save.png",   "notes.tmp-a1B2c", "notes.tmp-a1B2c3d",
                        "a.tmp-a1B2c3.png", ".tmp-a1B2c3",     "odd.tmp-a1B2.3"};
  for (const char* name : leftovers) dir_.write(name, "half");
  for (const char* name : kept) dir_.write(name, "whole");
  // The name fits but it is a folder, so it has to stay.
  std::filesystem::create_directories(dir_.file("folder.tmp-a1B2c3"));
  LogCapture logs;
  FileUtils::removeInterruptedWrites(dir_.path());
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back("folder.tmp-a1B2c3");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir_.entries(), expected);
  EXPECT_EQ(logs.count(log::Level::Info, "FileUtils"), std::size(leftovers)) << "one line each";
}

TEST(AppConfigTest, ArgumentsBeatTheEnvironmentWhichBeatsTheFallback) {
  // There is no fixture here, so the test clears the shared settings itself.
  AppConfig::reset();
  ScopedEnv env("BRINDLEMOOR_HOST_PACKAGE", "from-env");
  EXPECT_EQ(AppConfig::get("host_package", "fallback"), "from-env");
  EXPECT_EQ(AppConfig::get("unset_key", "fallback"), "fallback");
  EXPECT_FALSE(AppConfig::has("unset_key"));
  EXPECT_EQ(AppConfig::get("host.package", "fallback"), "fallback")
      << "odd keys never reach getenv";

  // Only "--name=value" with a name is taken, and the hyphen in the name becomes an underscore, so
  // host-package is read as host_package. The rest comes back in its order.
  std::vector<std::string> rest = AppConfig::applyArguments(
      {"--host-package=/opt/app.jar", "--headless", "level=3", "--=x", "--empty=", "file.txt"});
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "level=3", "--=x", "file.txt"}));
  EXPECT_EQ(AppConfig::get("host_package"), "/opt/app.jar");
  EXPECT_TRUE(AppConfig::has("empty"));
  // A setting given as empty is still set, so the fallback does not apply.
  EXPECT_EQ(AppConfig::get("empty", "fallback"), "");
  AppConfig::reset();
  // The reset forgets the arguments but not the environment, which shows through again.
  EXPECT_EQ(AppConfig::get("host_package"), "from-env");
}

}  // namespace
}  // namespace engine
