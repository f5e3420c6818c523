/*
 * Plays fixed effect files through the shared audio engine. The named functions all end in
 * playEffectOnce, and PlaySparkle first draws which file to use.
 */
#include "toolkit/sound_helpers.h"

#include <array>

#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"

engine::AudioEngine& audio() {
  return *engine::AudioEngine::getInstance();
}

void playEffectOnce(const std::string& file) {
  audio().playEffect(file, false, 1, 0, 1);
}

void TapSound() {
  playEffectOnce(kTapSoundFile);
}

void TapButtonSound() {
  // Forwarding keeps both names on the same file if kTapSoundFile changes.
  TapSound();
}

void PopupOpenSound() {
  playEffectOnce("window pop up open.mp3");
}

void PopupCloseSound() {
  playEffectOnce("window pop up close.mp3");
}

void PutSound() {
  playEffectOnce("put sound.mp3");
}

void ToolEntrySound() {
  playEffectOnce("tool entry.mp3");
}

void PlaySparkle() {
  static constexpr std::array<const char*, 4> kSparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3",
                                                           "Sparkle 4.mp3", "Sparkle 5.mp3"};
  // Four files give a draw from 0 to 3, and a draw of 2 plays "Sparkle 4.mp3". The bound follows
  // the array's size, so it stays right when the list changes.
  const int pick = engine::Random::shared().uniformInt(0, int(kSparkles.size()) - 1);
  playEffectOnce(kSparkles[static_cast<size_t>(pick)]);
}
