/*
 * Implements the audio back end on SDL_mixer, with effects on mixer channels and one music track
 * beside them. Calls that need sound go through ensureOpen, which opens the device once and
 * remembers the outcome; the others do nothing while it is not open. An effect is loaded through
 * the chunk cache, given a free channel and bound to its id, and later calls find that channel
 * again through channelOf. Volumes set before the device opens are kept and applied when something
 * plays.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/sound_file_path.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// NaN counts as the neutral value.
float clampTo(float value, float low, float high, float fallback) {
  if (std::isnan(value)) return fallback;
  return std::clamp(value, low, high);
}

// `side` is 1 - pan or 1 + pan, so 0..2, and is capped at 1: panning only lowers the far side. Pan
// 0.5 gives 128 on the left and 255 on the right; pan 0 gives 255 on both.
Uint8 panLevel(float side) {
  return static_cast<Uint8>(std::lround(255 * std::min(1.0f, side)));
}

// The error_code overload reports failures such as an unreadable directory as false instead of
// throwing.
bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library SDL loads prints its own errors on stderr (a machine with no
// sound card gets eight lines of them); what failed is said once, in our log
// line, so its printer is replaced with one that prints nothing. The library
// stays loaded, as SDL keeps it.
void silenceAlsaErrors() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&ignoreAlsaError);
}

}  // namespace

SdlMixerBackend::SdlMixerBackend() = default;

// Frees the music and chunks before Mix_CloseAudio, since they belong to the open mixer. When the
// device never opened there is nothing to undo, as ensureOpen cleans up after its own failures.
SdlMixerBackend::~SdlMixerBackend() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  freeMusic();
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::ensureOpen() {
  if (device_ != Device::Unopened) return device_ == Device::Open;
  // Set before the attempt, so that each early return below leaves the failure recorded: later
  // calls return false at once, without a retry or a second warning.
  device_ = Device::Unavailable;
  silenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(kTag, "no audio device (%s); sound stays silent", SDL_GetError());
    return false;
  }
  // Decoders that are missing only make their files unplayable, so the result is not checked.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
    log::warning(kTag, "cannot open the audio device (%s); sound stays silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Both vectors take the count the mixer really granted, so each mixer channel has exactly one
  // entry in each.
  int channels = Mix_AllocateChannels(kInitialChannels);
  channelOwner_.assign(channels, 0);
  channelGain_.assign(channels, 1.0f);
  device_ = Device::Open;
  return true;
}

void SdlMixerBackend::reportUnplayable(const std::string& file, const std::string& path,
                                       const char* reason) {
  // insert() tells whether the name is new; a name seen before ends here, which keeps a sound
  // played over and over from flooding the log.
  if (!reported_.insert(file).second) return;
  if (!fileExists(path)) {
    log::warning(kTag, "sound file not found: %s", file.c_str());
  } else {
    log::warning(kTag, "cannot play sound %s: %s", file.c_str(), reason);
  }
}

// A failed load is cached as null, so a bad file is not read again on each play. unloadEffect
// drops that entry too, and the next use then tries the file afresh.
Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& file) {
  if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
  std::string path = soundFilePath(file);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) reportUnplayable(file, path, Mix_GetError());
  chunks_.emplace(file, chunk);
  return chunk;
}

// Paused channels still count as playing in Mix_Playing, so a paused effect keeps its channel.
// When all are busy the number doubles, 16, 32, 64 and so on up to 256, and the first new channel
// has the old count as its index. Returns -1 at the limit or when the mixer grants no more.
int SdlMixerBackend::freeChannel() {
  int count = static_cast<int>(channelOwner_.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  if (count >= kMaxChannels) return -1;
  int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
  if (grown <= count) return -1;
  channelOwner_.resize(grown, 0);
  channelGain_.resize(grown, 1.0f);
  return count;
}

// Keeps channelOwner_ and channelOfId_ in step: the channel's former id is unmapped before the new
// one goes in, and id 0 just releases the channel. A sound that ends by itself stays mapped until
// its channel is reused, so channelOf also asks the mixer.
void SdlMixerBackend::bind(int channel, unsigned id) {
  if (unsigned previous = channelOwner_[channel]) channelOfId_.erase(previous);
  channelOwner_[channel] = id;
  if (id) channelOfId_[id] = channel;
}

// The mixer has one volume per channel, so the effect's gain and the overall volume are
// multiplied: 0.5 and 0.5 give 32 out of 128.
void SdlMixerBackend::applyVolume(int channel) {
  Mix_Volume(channel, static_cast<int>(
                          std::lround(channelGain_[channel] * effectsVolume_ * MIX_MAX_VOLUME)));
}

int SdlMixerBackend::channelOf(unsigned id) const {
  auto found = channelOfId_.find(id);
  if (found == channelOfId_.end()) return -1;
  // Only a channel's latest id is mapped, so a hit is this id's own sound
  // unless it has ended since.
  int channel = found->second;
  return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerBackend::playEffect(unsigned id, const std::string& file, bool loop, float pitch,
                                 float pan, float gain) {
  if (!ensureOpen()) return;
  if (pitch != 1 && !pitchReported_) {
    pitchReported_ = true;
    log::debug(kTag, "pitch %.2f asked for %s: the mixer plays sounds at their own pitch", pitch,
               file.c_str());
  }
  Mix_Chunk* chunk = chunkFor(file);
  if (!chunk) return;
  int channel = freeChannel();
  if (channel < 0) {
    log::warning(kTag, "all %d sound channels are busy; %s is dropped", kMaxChannels, file.c_str());
    return;
  }
  // Binding, volume and panning come before Mix_PlayChannel, so the sound does not start with the
  // settings left by the channel's previous one.
  bind(channel, id);
  channelGain_[channel] = clampTo(gain, 0, 1, 1);
  applyVolume(channel);
  float side = clampTo(pan, -1, 1, 0);
  Mix_SetPanning(channel, panLevel(1 - side), panLevel(1 + side));
  // The argument counts extra repeats: 0 plays once, -1 repeats without end.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    log::warning(kTag, "cannot play sound %s: %s", file.c_str(), Mix_GetError());
    bind(channel, 0);
  }
}

void SdlMixerBackend::stopEffect(unsigned id) {
  int channel = channelOf(id);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  bind(channel, 0);
}

void SdlMixerBackend::pauseEffect(unsigned id) {
  if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::resumeEffect(unsigned id) {
  if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::stopAllEffects() {
  if (!isDeviceOpen()) return;
  Mix_HaltChannel(-1);
  // The id tables are cleared along with the channels, so each id given out earlier now reads as
  // stopped.
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
  channelOfId_.clear();
}

void SdlMixerBackend::pauseAllEffects() {
  if (isDeviceOpen()) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAllEffects() {
  if (isDeviceOpen()) Mix_Resume(-1);
}

void SdlMixerBackend::preloadEffect(const std::string& file) {
  if (ensureOpen()) chunkFor(file);
}

void SdlMixerBackend::unloadEffect(const std::string& file) {
  auto found = chunks_.find(file);
  if (found == chunks_.end()) return;
  // Mix_FreeChunk halts the channels still playing it first.
  if (found->second) Mix_FreeChunk(found->second);
  chunks_.erase(found);
}

void SdlMixerBackend::setEffectsVolume(float volume) {
  effectsVolume_ = clampTo(volume, 0, 1, 0);
  if (!isDeviceOpen()) return;
  // Channel volumes already include the overall volume, so each one is computed again from its
  // stored gain.
  for (int channel = 0; channel < static_cast<int>(channelGain_.size()); ++channel)
    applyVolume(channel);
}

EffectState SdlMixerBackend::getEffectState(unsigned id) const {
  int channel = channelOf(id);
  // -1 covers an id that never started, has ended or lost its channel to a newer sound. A paused
  // sound still has its channel, so it gets past this line.
  if (channel < 0) return EffectState::Stopped;
  return Mix_Paused(channel) ? EffectState::Paused : EffectState::Playing;
}

void SdlMixerBackend::freeMusic() {
  if (music_) Mix_FreeMusic(music_);  // halts it first if it plays
  music_ = nullptr;
  musicFile_.clear();
}

// A track already loaded under the same name is reused. Any other track is freed, and so halted,
// before the new load, which means a failed load leaves no music at all.
bool SdlMixerBackend::loadMusic(const std::string& file) {
  if (!ensureOpen()) return false;
  if (music_ && musicFile_ == file) return true;
  freeMusic();
  std::string path = soundFilePath(file);
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    reportUnplayable(file, path, Mix_GetError());
    return false;
  }
  musicFile_ = file;
  return true;
}

// With a single music slot, preloading a different file also stops the track now playing.
void SdlMixerBackend::preloadMusic(const std::string& file) {
  loadMusic(file);
}

void SdlMixerBackend::playMusic(const std::string& file, bool loop) {
  if (!loadMusic(file)) return;
  // Needed on each play because setMusicVolume only stores the value while the device is closed.
  Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
  // Unlike the effect call above, this counts whole plays, so once is 1 and not 0.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    log::warning(kTag, "cannot play music %s: %s", file.c_str(), Mix_GetError());
}

void SdlMixerBackend::stopMusic(bool releaseData) {
  if (!isDeviceOpen()) return;
  Mix_HaltMusic();
  // Without releaseData the track stays loaded, and playing the same file again skips the load.
  if (releaseData) freeMusic();
}

void SdlMixerBackend::pauseMusic() {
  if (isDeviceOpen()) Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic() {
  if (isDeviceOpen()) Mix_ResumeMusic();
}

void SdlMixerBackend::rewindMusic() {
  if (isDeviceOpen() && Mix_PlayingMusic()) Mix_RewindMusic();
}

bool SdlMixerBackend::isMusicPlaying() const {
  // Mix_PlayingMusic stays true during a pause, hence the second test.
  return isDeviceOpen() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

// Answers by really opening the device, so asking has the same side effect as a first sound.
bool SdlMixerBackend::willPlayMusic() {
  return ensureOpen();
}

void SdlMixerBackend::setMusicVolume(float volume) {
  musicVolume_ = clampTo(volume, 0, 1, 0);
  if (isDeviceOpen()) Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

}  // namespace engine
