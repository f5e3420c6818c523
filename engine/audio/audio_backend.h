#pragma once

#include <string>

namespace engine {

enum class EffectState { Stopped, Playing, Paused };

// What actually makes (or records) the sound. The AudioEngine hands out the
// effect ids and clamps the volumes; a back end only keeps ids apart. All
// calls come from the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // --- effects ------------------------------------------------------------
  // `id` is fresh for every call. A file that cannot be played leaves the id
  // bound to nothing, so later calls with it do nothing.
  virtual void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                          float gain) = 0;
  // Unknown and stale ids are ignored.
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void unloadEffect(const std::string& file) = 0;
  // 0..1, applied on top of each effect's own gain.
  virtual void setEffectsVolume(float volume) = 0;
  virtual EffectState getEffectState(unsigned id) const = 0;

  // --- background music (one track at a time) -----------------------------
  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void rewindMusic() = 0;
  // Playing and not paused.
  virtual bool isMusicPlaying() const = 0;
  // Whether music can be heard at all (an output device is there).
  virtual bool willPlayMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
