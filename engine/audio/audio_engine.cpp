/*
 * Fronts the game's sound calls with one lazily created object that passes them to a replaceable
 * back end. It adds what must not depend on the back end: fresh effect ids, volumes clamped to
 * 0..1, and a copy of both volumes that is replayed when the back end changes. Sounds themselves
 * are not carried over by such a change.
 */
#include "engine/audio/audio_engine.h"

#include "engine/audio/sdl_mixer_backend.h"

namespace engine {
namespace {

// Owned here and deleted in resetInstance, so a pointer obtained before a reset must not be used
// after it.
AudioEngine* gInstance = nullptr;
// Process-wide so that ids from before a reset stay stale afterwards.
unsigned gLastEffectId = 0;

// Counts up and skips 0 when the counter wraps, so the id after the largest unsigned value is 1.
unsigned nextEffectId() {
  if (++gLastEffectId == 0) ++gLastEffectId;  // 0 means "no sound"
  return gLastEffectId;
}

// NaN counts as silence.
float clampVolume(float volume) {
  // The test is negated so that NaN lands here too: each comparison with NaN is false, and `volume
  // < 0` would let it through.
  if (!(volume >= 0)) return 0;
  return volume > 1 ? 1 : volume;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!gInstance) gInstance = new AudioEngine();
  return gInstance;
}

void AudioEngine::resetInstance() {
  delete gInstance;
  gInstance = nullptr;
}

// Building the default back end is cheap, as it opens the audio device only when first needed.
AudioEngine::AudioEngine() : backend_(std::make_unique<SdlMixerBackend>()) {}

// The back end's own destructor silences it and frees what it loaded.
AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Refusing null keeps backend_ set at all times, which is why the other methods use it without a
  // check.
  if (!backend) return;
  backend_ = std::move(backend);
  // A fresh back end plays at full volume; only differences need telling.
  if (effectsVolume_ != 1) backend_->setEffectsVolume(effectsVolume_);
  if (musicVolume_ != 1) backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
  // The id is given out before the outcome is known; playEffect of the back end returns nothing,
  // so a failure shows only through getEffectState.
  unsigned id = nextEffectId();
  backend_->playEffect(id, file, loop, pitch, pan, gain);
  return id;
}

void AudioEngine::stopEffect(unsigned id) {
  if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned id) {
  if (id != 0) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
  if (id != 0) backend_->resumeEffect(id);
}

void AudioEngine::stopAllEffects() {
  backend_->stopAllEffects();
}
void AudioEngine::pauseAllEffects() {
  backend_->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
  backend_->resumeAllEffects();
}
void AudioEngine::preloadEffect(const std::string& file) {
  backend_->preloadEffect(file);
}
void AudioEngine::unloadEffect(const std::string& file) {
  backend_->unloadEffect(file);
}

void AudioEngine::setEffectsVolume(float volume) {
  // Stored after clamping, so the getter reports what is really in force and setBackend can pass
  // it on later.
  effectsVolume_ = clampVolume(volume);
  backend_->setEffectsVolume(effectsVolume_);
}

EffectState AudioEngine::getEffectState(unsigned id) const {
  return id == 0 ? EffectState::Stopped : backend_->getEffectState(id);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
  backend_->preloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  backend_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  backend_->stopMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic() {
  backend_->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
  backend_->resumeMusic();
}
void AudioEngine::rewindBackgroundMusic() {
  backend_->rewindMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
  return backend_->isMusicPlaying();
}
bool AudioEngine::willPlayBackgroundMusic() {
  return backend_->willPlayMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
}

}  // namespace engine
