#pragma once

#include <string>

// Sounds, through the engine's audio engine. Effects play at pitch 1, pan 0,
// gain 1; an effect id is never reused and never 0.
class VOKSound {
 public:
  VOKSound() = delete;

  static unsigned playEffect(const std::string& file);
  static unsigned playEffect(const std::string& file, bool loop);
  static void stopEffect(unsigned id);
  static void stopAllEffects();
  static void pauseEffect(unsigned id);
  static void pauseAllEffects();
  static void resumeEffect(unsigned id);
  static void resumeAllEffects();
  static void preloadEffect(const std::string& file);
  static void unloadEffect(const std::string& file);
  static void applyEffectsVolume(float volume);
  static float fetchEffectsVolume();

  static void applyPreloadMusic(const std::string& file);
  static void playMusic(const std::string& file, bool loop = false);
  static void stopMusic(bool releaseData = false);
  static void pauseMusic();
  static void resumeMusic();
  static void rewindMusic();
  // Whether music is set to play, and whether it plays now.
  static bool checkPlayMusic();
  static bool checkMusicPlaying();
  static void applyMusicVolume(float volume);
  static float fetchMusicVolume();
};
