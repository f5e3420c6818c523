/*
 * Checks that settings survive a reload from disk and that a file the store cannot use is kept,
 * not destroyed. The fixture points the writable path at a temporary folder, and reopen drops both
 * singletons, so the next call to settings() builds a store that reads the file again. Setters and
 * deletes change memory alone until flush writes the file. The damage tests plant a file before
 * the first access, then look for it under a .corrupt-n name beside the original.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;
using namespace std::string_literals;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { reopen(); }
  void TearDown() override {
    SettingsStore::resetInstance();
    FileUtils::resetInstance();
  }

  // A new process: memory forgotten, the file read again.
  void reopen() {
    // The writable path goes with the old FileUtils, so it is set again here, before settings() is
    // first called and the store looks for its file.
    SettingsStore::resetInstance();
    FileUtils::resetInstance();
    FileUtils::getInstance()->setWritablePath(dir_.path());
  }
  // Fetches the instance on each call; a stored reference would dangle after reopen.
  SettingsStore& settings() { return *SettingsStore::getInstance(); }
  std::string settingsFile() const { return dir_.file(SettingsStore::kFileName); }

  TempDir dir_;
};

TEST_F(SettingsStoreTest, EveryKindSurvivesAReloadFromDisk) {
  // Keeps a setter with its check, so the same check runs on the values in memory and again after
  // the reload.
  struct Entry {
    const char* key;
    std::function<void(SettingsStore&)> set;
    std::function<void(SettingsStore&)> check;
  };
  // Each check passes a default that differs from the stored value, such as true for a stored
  // false or "x" for a stored empty string, so a lost key cannot pass. Floats and doubles are
  // compared exactly, which needs enough digits on disk.
  const std::vector<Entry> entries = {
      {"IsAppOpenFirsTime_Spine",
       [](SettingsStore& s) { s.setBoolForKey("IsAppOpenFirsTime_Spine", false); },
       [](SettingsStore& s) { EXPECT_FALSE(s.getBoolForKey("IsAppOpenFirsTime_Spine", true)); }},
      {"on", [](SettingsStore& s) { s.setBoolForKey("on", true); },
       [](SettingsStore& s) { EXPECT_TRUE(s.getBoolForKey("on", false)); }},
      {"SpineResetData", [](SettingsStore& s) { s.setIntegerForKey("SpineResetData", 1000); },
       [](SettingsStore& s) { EXPECT_EQ(s.getIntegerForKey("SpineResetData", 0), 1000); }},
      {"min", [](SettingsStore& s) { s.setIntegerForKey("min", INT32_MIN); },
       [](SettingsStore& s) { EXPECT_EQ(s.getIntegerForKey("min", 0), INT32_MIN); }},
      {"Scale_Ratio", [](SettingsStore& s) { s.setFloatForKey("Scale_Ratio", 0.1f); },
       [](SettingsStore& s) { EXPECT_EQ(s.getFloatForKey("Scale_Ratio", 0), 0.1f); }},
      {"third", [](SettingsStore& s) { s.setDoubleForKey("third", 1.0 / 3); },
       [](SettingsStore& s) { EXPECT_EQ(s.getDoubleForKey("third", 0), 1.0 / 3); }},
      {"1000", [](SettingsStore& s) { s.setStringForKey("1000", " Rose & <Lily>\n"); },
       [](SettingsStore& s) { EXPECT_EQ(s.getStringForKey("1000", "x"), " Rose & <Lily>\n"); }},
      {"blank", [](SettingsStore& s) { s.setStringForKey("blank", ""); },
       [](SettingsStore& s) { EXPECT_EQ(s.getStringForKey("blank", "x"), ""); }},
  };
  for (const Entry& e : entries) e.set(settings());
  for (const Entry& e : entries) e.check(settings());  // before the round trip too
  ASSERT_TRUE(settings().flush());
  reopen();
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.key);
    EXPECT_TRUE(settings().hasKey(e.key));
    e.check(settings());
  }
}

TEST_F(SettingsStoreTest, MissingKeysGiveDefaultsAndOtherKindsConvert) {
  EXPECT_FALSE(settings().hasKey("absent"));
  EXPECT_TRUE(settings().getBoolForKey("absent", true));
  EXPECT_EQ(settings().getIntegerForKey("absent", 7), 7);
  EXPECT_EQ(settings().getFloatForKey("absent", 1.5f), 1.5f);
  EXPECT_EQ(settings().getStringForKey("absent", "dflt"), "dflt");

  // Each value is stored as one kind and, after the reload, read as another: "42" gives 42, 3
  // gives "3" and true, and 2.5 loses its fraction.
  settings().setStringForKey("count", "42");
  settings().setIntegerForKey("level", 3);
  settings().setFloatForKey("ratio", 2.5f);
  settings().setStringForKey("word", "salon");
  ASSERT_TRUE(settings().flush());
  reopen();
  EXPECT_EQ(settings().getIntegerForKey("count", 0), 42);
  EXPECT_EQ(settings().getStringForKey("level"), "3");
  EXPECT_TRUE(settings().getBoolForKey("level"));
  EXPECT_EQ(settings().getIntegerForKey("ratio", 0), 2);
  // Text that is not a number converts to 0; the default of 9 is for absent keys alone.
  EXPECT_EQ(settings().getIntegerForKey("word", 9), 0) << "a present key is not the default";
}

TEST_F(SettingsStoreTest, OnlyFlushWritesAndDeletesPersist) {
  settings().setIntegerForKey("kept", 1);
  settings().setIntegerForKey("dropped", 2);
  ASSERT_TRUE(settings().flush());
  // The file now holds both keys. This change and the delete below exist only in memory, and
  // reopen must discard them, so dropping the store may not flush.
  settings().setIntegerForKey("unflushed", 3);
  settings().deleteValueForKey("dropped");
  EXPECT_FALSE(settings().hasKey("dropped"));
  reopen();
  EXPECT_TRUE(settings().hasKey("dropped")) << "the delete was never flushed";
  EXPECT_FALSE(settings().hasKey("unflushed"));
  // The same delete again, this time followed by a flush, so it has to last.
  settings().deleteValueForKey("dropped");
  ASSERT_TRUE(settings().flush());
  reopen();
  EXPECT_FALSE(settings().hasKey("dropped"));
  EXPECT_EQ(settings().getIntegerForKey("kept"), 1);
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{SettingsStore::kFileName})
      << "no temporary file is left behind";
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
  struct Damage {
    const char* label;
    // Plants the damage at the path where the store expects its file. The folder case has no bytes
    // of its own and returns the marker "<folder>", which picks the other check below.
    std::function<std::string(const std::string& path)> make;  // returns the bytes to keep
  };
  const std::vector<Damage> damages = {
      {"garbage bytes",
       [](const std::string& path) {
         // The s suffix matters: the text starts with a NUL byte, so as a plain literal it would
         // become an empty string.
         std::string bytes = "\x00\xff\xfe garbage \x01"s;
         std::ofstream(path, std::ios::binary) << bytes;
         return bytes;
       }},
      {"truncated xml",
       [](const std::string& path) {
         std::string bytes = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Spine";
         std::ofstream(path, std::ios::binary) << bytes;
         return bytes;
       }},
      {"array root",
       [](const std::string& path) {
         // Well-formed XML and a proper plist, but settings need a dictionary at the root.
         std::string bytes = "<plist version=\"1.0\"><array><integer>1</integer></array></plist>";
         std::ofstream(path, std::ios::binary) << bytes;
         return bytes;
       }},
      {"empty file",
       [](const std::string& path) {
         // Opening the stream is enough to create an empty file.
         std::ofstream(path, std::ios::binary);
         return std::string();
       }},
      {"a folder",
       [](const std::string& path) {
         std::filesystem::create_directories(path);
         // The file inside shows later that the folder was moved with its contents.
         std::ofstream(path + "/inside", std::ios::binary) << "inside";
         return std::string("<folder>");
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    // A new folder for each case, so rescue numbers and the final listing start afresh. The store
    // is reset before the path changes, so it cannot go on using the previous folder.
    TempDir dir;
    SettingsStore::resetInstance();
    FileUtils::getInstance()->setWritablePath(dir.path());
    std::string path = dir.file(SettingsStore::kFileName);
    std::string kept = damage.make(path);
    // An earlier rescue is never overwritten.
    dir.write(std::string(SettingsStore::kFileName) + ".corrupt-1", "earlier rescue");

    // Must come before the first settings() call, which loads the file, moves it aside and logs
    // that.
    LogCapture logs;
    EXPECT_FALSE(settings().hasKey("Spine"));
    EXPECT_EQ(settings().getIntegerForKey("SpineIndex", -1), -1);
    // Number 1 is taken by the earlier rescue, so the next free one is 2.
    std::string aside = path + ".corrupt-2";
    EXPECT_TRUE(logs.has(log::Level::Error, "Settings", aside)) << "the log says where it went";
    EXPECT_EQ(testing::readBytes(path + ".corrupt-1"), "earlier rescue");
    if (kept == "<folder>") {
      EXPECT_EQ(testing::readBytes(aside + "/inside"), "inside");
    } else {
      EXPECT_EQ(testing::readBytes(aside), kept);
    }

    // Once the bad file is out of the way, the store can write again under the usual name.
    settings().setIntegerForKey("SpineIndex", 1);
    ASSERT_TRUE(settings().flush());
    // Only the store is reset; FileUtils keeps pointing at this case's folder.
    SettingsStore::resetInstance();
    EXPECT_EQ(settings().getIntegerForKey("SpineIndex", -1), 1);
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{SettingsStore::kFileName,
                                        std::string(SettingsStore::kFileName) + ".corrupt-1",
                                        std::string(SettingsStore::kFileName) + ".corrupt-2"}));
  }
}

TEST_F(SettingsStoreTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  // Every rescue name is taken, which stops root as well as anyone.
  std::string garbage = "not a plist";
  dir_.write(SettingsStore::kFileName, garbage);
  const std::string rescue = std::string(SettingsStore::kFileName) + ".corrupt-";
  // Takes every number the store may try, from 1 to kMaxRescues inclusive, so the move has nowhere
  // to go.
  for (int n = 1; n <= SettingsStore::kMaxRescues; ++n) dir_.write(rescue + std::to_string(n), "");
  LogCapture logs;
  settings().setIntegerForKey("SpineIndex", 1);
  EXPECT_EQ(settings().getIntegerForKey("SpineIndex"), 1) << "still usable in memory";
  // Writing now would destroy the only copy of the file, so flush reports failure instead.
  EXPECT_FALSE(settings().flush());
  for (int n = 1; n <= SettingsStore::kMaxRescues; ++n)
    std::filesystem::remove(dir_.file(rescue + std::to_string(n)));
  // The refusal is decided when the file is loaded and lasts as long as this store does.
  EXPECT_FALSE(settings().flush()) << "still refuses once a rescue name is free again";
  EXPECT_EQ(testing::readBytes(settingsFile()), garbage);
  EXPECT_GE(logs.count(log::Level::Error, "Settings"), 2u);
}

TEST_F(SettingsStoreTest, ANumberTooLargeForItsKindDropsOnlyItsKey) {
  // 1e400 is beyond the largest double, about 1.8e308, and both long integers have more than the
  // 19 digits an int64 can hold. In InList a single bad number drops the whole list, since the key
  // is the unit that is lost.
  dir_.write(SettingsStore::kFileName, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Huge</key><real>1e400</real>
  <key>Long</key><integer>12345678901234567890123</integer>
  <key>InList</key><array><integer>1</integer><integer>99999999999999999999999</integer></array>
  <key>SpineIndex</key><integer>3</integer>
  <key>Name</key><string>kept</string>
</dict></plist>)");
  LogCapture logs;
  EXPECT_FALSE(settings().hasKey("Huge"));
  EXPECT_FALSE(settings().hasKey("Long"));
  EXPECT_FALSE(settings().hasKey("InList"));
  EXPECT_EQ(settings().getIntegerForKey("SpineIndex"), 3);
  EXPECT_EQ(settings().getStringForKey("Name"), "kept");
  // Warnings and not errors, because the rest of the file is still used.
  EXPECT_EQ(logs.count(log::Level::Warning, "Plist"), 3u) << "one line per dropped key";
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{SettingsStore::kFileName})
      << "not moved aside: the file is not corrupt";
}

TEST_F(SettingsStoreTest, AFileLargerThanAnySettingsFileIsMovedAsideUnread) {
  std::string big = "<plist version=\"1.0\"><dict>";
  // The padding alone is as long as the limit, so the tags push the file over it whatever the
  // limit is. Spaces inside a dict are harmless, which leaves size as the only reason to refuse.
  big.append(size_t(SettingsStore::kMaxFileBytes), ' ');
  big += "<key>SpineIndex</key><integer>3</integer></dict></plist>";
  dir_.write(SettingsStore::kFileName, big);
  LogCapture logs;
  // The key is in the file, so its absence here shows that the contents were not used.
  EXPECT_FALSE(settings().hasKey("SpineIndex"));
  EXPECT_TRUE(logs.has(log::Level::Error, "Settings", "bytes"));
  EXPECT_EQ(testing::readBytes(settingsFile() + ".corrupt-1"), big) << "kept whole";
}

TEST_F(SettingsStoreTest, TemporaryFilesOfAKilledWriteGoAtTheNextStart) {
  settings().setIntegerForKey("SpineIndex", 2);
  ASSERT_TRUE(settings().flush());
  const std::string name = SettingsStore::kFileName;
  // Leftovers carry the target's name, then .tmp- and six characters. One is half written, one is
  // empty and one belongs to another file.
  dir_.write(name + ".tmp-a1B2c3", "half a write");
  dir_.write(name + ".tmp-zzzzzz", "");
  dir_.write("Image_Save.png.tmp-a1B2c3", "half a photo");
  // A finished file next to its own leftover, which must stay.
  dir_.write("Image_Save.png", "a whole photo");
  reopen();
  // The first access after reopen; the store has to read the real settings file and not a
  // leftover.
  EXPECT_EQ(settings().getIntegerForKey("SpineIndex"), 2);
  EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"Image_Save.png", name}))
      << "every atomic write's leftovers go, a photo save's too";
}

}  // namespace
}  // namespace engine
