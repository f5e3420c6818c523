#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/platform/app_config.h"
#include "game_state/globals.h"
#include "shell/host_settings.h"
#include "shell/main_thread_handoff.h"
#include "tests/bridge/java_vm_environment.h"

namespace bridge_test {

// Each test starts from fresh globals, default host settings, a fresh director
// with the hand-off open, and an empty record of host calls and log lines. It
// ends by failing on anything the VM complained about.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameGlobals();
    engine::AppConfig::reset();
    engine::Director::resetInstance();
    shell::openMainThreadHandoff();
    engine::log::setSink(
        [this](engine::log::Level, const std::string& tag, const std::string& line) {
          std::lock_guard lock(logMutex_);
          log_.push_back(tag + ": " + line);
        });
    drainHostCalls();
    takeVMOutput();
  }

  void TearDown() override {
    expectNoPendingException();
    const std::string output = takeVMOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
    EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    engine::log::setSink(nullptr);
    shell::closeMainThreadHandoff();
    engine::Director::resetInstance();
    resetGameGlobals();
    engine::AppConfig::reset();
  }

  // One frame: the director drains what host threads handed over.
  void step() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

  // The log lines of one tag, in order, and forgets all lines.
  std::vector<std::string> takeLog(const std::string& tag) {
    std::lock_guard lock(logMutex_);
    std::vector<std::string> out;
    const std::string prefix = tag + ": ";
    for (const std::string& line : log_) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    }
    log_.clear();
    return out;
  }

  // Points one host role (a shell::setting key) at another class.
  void useHost(const char* setting, const std::string& classPath) {
    engine::AppConfig::set(setting, classPath);
  }

 private:
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

// A test name from a case's `name`, for parameterised tables.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : std::string(info.param.name)) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

}  // namespace bridge_test
