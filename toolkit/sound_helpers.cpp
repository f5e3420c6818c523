#include "toolkit/sound_helpers.h"

#include <array>

#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"

namespace {

void playOnce(const char* file) {
  engine::AudioEngine::getInstance()->playEffect(file, false, 1, 0, 1);
}

}  // namespace

void TapSound() {
  playOnce(kTapSoundFile);
}

void TapButtonSound() {
  TapSound();
}

void PopupOpenSound() {
  playOnce("window pop up open.mp3");
}

void PopupCloseSound() {
  playOnce("window pop up close.mp3");
}

void PutSound() {
  playOnce("put sound.mp3");
}

void ToolEntrySound() {
  playOnce("tool entry.mp3");
}

void PlaySparkle() {
  static constexpr std::array<const char*, 4> kSparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3",
                                                           "Sparkle 4.mp3", "Sparkle 5.mp3"};
  const int pick = engine::Random::shared().uniformInt(0, int(kSparkles.size()) - 1);
  playOnce(kSparkles[static_cast<size_t>(pick)]);
}
