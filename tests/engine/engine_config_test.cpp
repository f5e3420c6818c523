// The engine names no application: the settings' environment prefix, the data
// folder and the window size before a view all come from its configuration.

#include <gtest/gtest.h>

#include <string>

#include "engine/director/director.h"
#include "engine/platform/app_config.h"
#include "engine/platform/engine_config.h"
#include "engine/platform/file_utils.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using testing::ScopedEnv;

class EngineConfigTest : public ::testing::Test {
 protected:
  // The configuration is shared by the whole process, so it is kept whole here and put back after
  // the test.
  void SetUp() override { saved_ = engineConfig(); }
  void TearDown() override {
    // The configuration goes back before the resets, so whatever is built next reads the restored
    // values and not this test's.
    setEngineConfig(saved_);
    AppConfig::reset();
    FileUtils::resetInstance();
    Director::resetInstance();
  }

  EngineConfig saved_;
  testing::TempDir dir_;
};

TEST_F(EngineConfigTest, ConfiguredNamesDecideSettingsDataFolderAndFallbackSize) {
  EngineConfig config;
  config.environmentPrefix = "OTHERAPP_";
  config.dataFolderName = "other-app";
  config.fallbackDesignSize = {320, 480};
  setEngineConfig(config);
  AppConfig::reset();
  ScopedEnv mine("OTHERAPP_SOME_KEY", "from-the-configured-prefix");
  // Set under a prefix other than the configured one, so the lookup of other_key has to end at its
  // fallback.
  ScopedEnv theirs("BRINDLEMOOR_OTHER_KEY", "not read");
  EXPECT_EQ(AppConfig::get("some_key"), "from-the-configured-prefix");
  EXPECT_EQ(AppConfig::get("other_key", "fallback"), "fallback");

  // With no writable path set, the folder comes from XDG_DATA_HOME plus the configured folder
  // name.
  ScopedEnv writable("OTHERAPP_WRITABLE_PATH", nullptr);
  ScopedEnv dataHome("XDG_DATA_HOME", dir_.path().c_str());
  FileUtils::resetInstance();
  EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), dir_.path() + "/other-app/");

  // A director made after the change, with no view, reports the configured 320 by 480.
  Director::resetInstance();
  EXPECT_EQ(Director::getInstance()->getWinSize(), Size(320, 480));
}

}  // namespace
}  // namespace engine
