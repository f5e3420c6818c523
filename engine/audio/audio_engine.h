#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// The one place the game plays sound. Effect ids are never 0 and never handed
// out twice in a process, so stopping a stale id (a sound that ended, or one
// that never started) can never cut a newer sound. A file that cannot be
// played still gets a fresh id; it is logged once and stops nothing.
// All calls come from the main thread.
class AudioEngine {
 public:
  static AudioEngine* getInstance();
  // Stops every sound and drops the instance; the next getInstance() starts
  // over on the default (SDL_mixer) back end. Ids stay unique across resets.
  static void resetInstance();

  // Drops (and so silences) the current back end and plays through `backend`
  // from now on. The volumes set so far carry over.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* getBackend() const { return backend_.get(); }

  // --- effects ------------------------------------------------------------
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1);
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  // Clamped to 0..1.
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  EffectState getEffectState(unsigned id) const;

  // --- background music ---------------------------------------------------
  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  bool willPlayBackgroundMusic();
  // Clamped to 0..1.
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

 private:
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  std::unique_ptr<AudioBackend> backend_;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
};

}  // namespace engine
