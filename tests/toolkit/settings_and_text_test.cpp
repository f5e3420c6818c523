/*
 * Checks the integer counters kept in the settings store and the formatter that puts one value
 * into a text. The store and the file utilities are singletons, so the fixture resets both around
 * each test and sets a temporary writable path before any key is used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "tests/engine/platform_test_support.h"
#include "toolkit/settings_helpers.h"
#include "toolkit/text_format.h"

namespace toolkit_testing {
namespace {

class SettingsHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::resetInstance();
    engine::FileUtils::resetInstance();
    engine::FileUtils::getInstance()->setWritablePath(dir_.path());
  }
  void TearDown() override {
    engine::SettingsStore::resetInstance();
    engine::FileUtils::resetInstance();
  }
  engine::testing::TempDir dir_;
};

TEST_F(SettingsHelpersTest, CountersStartAtZeroAndMoveByOne) {
  EXPECT_EQ(GetValueForKey("Stars"), 0);
  IncrementItem("Stars");
  IncrementItem("Stars");
  IncrementItem("Stars");
  DecrementItem("Stars");
  EXPECT_EQ(GetValueForKey("Stars"), 2);
  // An unset key counts as 0 and there is no floor, so one decrement gives -1.
  DecrementItem("Unset");
  EXPECT_EQ(GetValueForKey("Unset"), -1);
  EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("Stars"), 2);
}

TEST(FormattedTextTest, FormatsOneIntegerWithoutCutting) {
  EXPECT_EQ(getFormatedString("Level_%d.png", 7), "Level_7.png");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(getFormatedString("%d", -2147483647 - 1), "-2147483648");
  // Zero padding makes 300 characters, and the final 5 proves that the end was kept.
  const std::string longText = getFormatedString("%0300d", 5);
  EXPECT_EQ(longText.size(), 300u);
  EXPECT_EQ(longText.back(), '5');
  EXPECT_EQ(getFormatedString("%s", ""), "");
}

}  // namespace
}  // namespace toolkit_testing
