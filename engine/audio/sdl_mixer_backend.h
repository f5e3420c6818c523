#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Plays through SDL2_mixer (wav, ogg and mp3). The device opens on the first
// sound, so a game that never plays one never touches audio; with no device
// (or SDL's dummy driver when headless) everything still runs, silent when
// the device is missing. Effects get the lowest free channel, and channels
// grow on demand. Each channel remembers the id it plays, so an id whose
// sound has ended can never reach a newer sound on the same channel.
// One instance at a time: the mixer's channels are process-wide.
class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                  float gain) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void preloadEffect(const std::string& file) override;
  void unloadEffect(const std::string& file) override;
  void setEffectsVolume(float volume) override;
  EffectState getEffectState(unsigned id) const override;

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void rewindMusic() override;
  bool isMusicPlaying() const override;
  bool willPlayMusic() override;
  void setMusicVolume(float volume) override;

  // The mixer channel still playing `id`, or -1.
  int channelOf(unsigned id) const;
  bool isDeviceOpen() const { return device_ == Device::Open; }

 private:
  enum class Device { Unopened, Open, Unavailable };

  bool ensureOpen();
  Mix_Chunk* chunkFor(const std::string& file);
  bool loadMusic(const std::string& file);
  void freeMusic();
  // Logs a file that cannot be played, once per file name.
  void reportUnplayable(const std::string& file, const std::string& path, const char* reason);
  int freeChannel();
  void bind(int channel, unsigned id);
  void applyVolume(int channel);

  Device device_ = Device::Unopened;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file cannot be played
  std::unordered_set<std::string> reported_;
  std::unordered_map<unsigned, int> channelOfId_;
  std::vector<unsigned> channelOwner_;  // 0: no id
  std::vector<float> channelGain_;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
  _Mix_Music* music_ = nullptr;
  std::string musicFile_;
  bool pitchReported_ = false;
};

}  // namespace engine
