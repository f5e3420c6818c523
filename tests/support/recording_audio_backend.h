#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// One call a RecordingAudioBackend saw. Only the fields of its kind are set.
struct AudioCall {
  enum class Kind {
    PlayEffect,
    StopEffect,
    PauseEffect,
    ResumeEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    PreloadEffect,
    UnloadEffect,
    SetEffectsVolume,
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    RewindMusic,
    SetMusicVolume,
  };

  Kind kind = Kind::PlayEffect;
  std::string file;
  unsigned id = 0;
  bool loop = false;
  float pitch = 1;
  float pan = 0;
  float gain = 1;
  float volume = 1;
  bool releaseData = false;

  // For test messages, e.g. `playEffect(#3 "tap.mp3" loop=0 pitch=1 pan=0 gain=1)`.
  std::string describe() const;
  bool operator==(const AudioCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

// Keeps every call with its parameters, for tests and the play harness, and
// passes it on to `forwardTo` when one is given. Queries are answered by the
// forward target, or else by a small model: an effect plays until it is
// stopped, music from play to stop.
class RecordingAudioBackend : public AudioBackend {
 public:
  explicit RecordingAudioBackend(std::unique_ptr<AudioBackend> forwardTo = nullptr);
  ~RecordingAudioBackend() override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  std::vector<AudioCall> callsOf(AudioCall::Kind kind) const;
  void clear() { calls_.clear(); }
  AudioBackend* forwardTarget() const { return forward_.get(); }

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

 private:
  AudioCall& record(AudioCall::Kind kind);
  void setModelState(unsigned id, EffectState state);

  std::unique_ptr<AudioBackend> forward_;
  std::vector<AudioCall> calls_;
  std::unordered_map<unsigned, EffectState> effects_;  // the model's live effects
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
};

}  // namespace engine
