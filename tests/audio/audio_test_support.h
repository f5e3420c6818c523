/*
 * Gives each audio test a new engine, a private folder for sound files and a record of what was
 * logged. The fixture's setup points BRINDLEMOOR_ASSETS at the folder and then resets the file
 * lookup, so files a test writes there can be played by bare name. Teardown puts the environment
 * back in the same order, variable first and lookup second. Tests play sounds through the engine
 * and then ask the recorded lines what was reported.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EffectState; failed comparisons then show a state's name.
inline void PrintTo(EffectState state, std::ostream* out) {
  switch (state) {
    case EffectState::Stopped:
      *out << "Stopped";
      return;
    case EffectState::Playing:
      *out << "Playing";
      return;
    case EffectState::Paused:
      *out << "Paused";
      return;
  }
}

}  // namespace engine

namespace engine::testing {

struct LogLine {
  log::Level level;
  std::string tag;
  std::string message;
};

// A fresh AudioEngine per test, an asset root in a temp folder to write sound
// files into, and every log line captured.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::resetInstance();
    char pattern[] = "/tmp/brindlemoor-audio-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    assetDir_ = pattern;
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv("BRINDLEMOOR_ASSETS")) oldAssets_ = old;
    setenv("BRINDLEMOOR_ASSETS", assetDir_.c_str(), 1);
    // Read again: a test program run whole keeps one file lookup across tests.
    FileUtils::resetInstance();
    // The sink holds this fixture's address, so TearDown must remove it before the fixture is
    // destroyed.
    log::setSink([this](log::Level level, const std::string& tag, const std::string& message) {
      lines_.push_back({level, tag, message});
    });
  }

  void TearDown() override {
    AudioEngine::resetInstance();
    log::setSink(nullptr);
    if (oldAssets_) {
      setenv("BRINDLEMOOR_ASSETS", oldAssets_->c_str(), 1);
    } else {
      unsetenv("BRINDLEMOOR_ASSETS");
    }
    FileUtils::resetInstance();
    // The error_code overload reports a failed delete through its argument instead of throwing out
    // of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(assetDir_, ignored);
  }

  AudioEngine& audio() { return *AudioEngine::getInstance(); }

  // A mono 16-bit PCM wave of a square tone, `seconds` long at 8 kHz.
  void writeWav(const std::string& name, double seconds = 0.5) {
    constexpr uint32_t kRate = 8000;
    // The default half second gives 4000 samples, which is 8000 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    std::vector<char> bytes;
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto u32 = [&](uint32_t v) {
      // WAV numbers are little-endian; shifting puts the low byte first whatever the byte order of
      // the machine.
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
      bytes.push_back(static_cast<char>(v));
      bytes.push_back(static_cast<char>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first eight bytes: 36 for the rest of the header plus the
    // data, so 8036 for 4000 samples.
    u32(36 + samples * 2);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second: 8000 samples of 2 bytes. The next two fields are the bytes per sample
    // frame and the bits per sample, and must agree with it.
    u32(kRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(samples * 2);
    // The sign flips after 20 samples, so a period is 40 samples, or 200 Hz at 8 kHz. As signed
    // values the two levels are 8192 and -8192.
    for (uint32_t i = 0; i < samples; ++i) u16((i / 20) % 2 ? 0x2000 : 0xe000);
    writeFile(name, std::string(bytes.begin(), bytes.end()));
  }

  void writeFile(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the engine opens the file.
    std::ofstream(assetDir_ / name, std::ios::binary) << content;
  }

  // Lines at `level` or above whose text names `needle`.
  int countLines(const std::string& needle, log::Level level = log::Level::Warning) const {
    int count = 0;
    // Levels compare by their order in the enum, so asking for Debug counts warnings too. A line
    // counts once however often it holds the needle.
    for (const LogLine& line : lines_)
      if (line.level >= level && line.message.find(needle) != std::string::npos) ++count;
    return count;
  }

  const std::vector<LogLine>& lines() const { return lines_; }

 private:
  std::filesystem::path assetDir_;
  std::optional<std::string> oldAssets_;
  std::vector<LogLine> lines_;
};

}  // namespace engine::testing
