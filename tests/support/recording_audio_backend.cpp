/*
 * Turns each audio command into a log entry, a change to a small playback model where one applies,
 * and then the same call on the wrapped backend, in that order. An entry's fields are filled in
 * before the call is passed on, so the log already holds a command while the wrapped backend runs
 * it. Queries leave no entry: a wrapped backend answers them if there is one, and the model is
 * read only without it. Clearing the log leaves the model alone, so a test can drop its set-up
 * calls and still ask what is playing.
 */
#include "tests/support/recording_audio_backend.h"

#include <ostream>
#include <sstream>

namespace engine {
namespace {

// The switch has no default label, so a compiler that checks enum switches can point out a Kind
// added without a name here.
const char* kindName(AudioCall::Kind kind) {
  using Kind = AudioCall::Kind;
  switch (kind) {
    case Kind::PlayEffect:
      return "playEffect";
    case Kind::StopEffect:
      return "stopEffect";
    case Kind::PauseEffect:
      return "pauseEffect";
    case Kind::ResumeEffect:
      return "resumeEffect";
    case Kind::StopAllEffects:
      return "stopAllEffects";
    case Kind::PauseAllEffects:
      return "pauseAllEffects";
    case Kind::ResumeAllEffects:
      return "resumeAllEffects";
    case Kind::PreloadEffect:
      return "preloadEffect";
    case Kind::UnloadEffect:
      return "unloadEffect";
    case Kind::SetEffectsVolume:
      return "setEffectsVolume";
    case Kind::PreloadMusic:
      return "preloadMusic";
    case Kind::PlayMusic:
      return "playMusic";
    case Kind::StopMusic:
      return "stopMusic";
    case Kind::PauseMusic:
      return "pauseMusic";
    case Kind::ResumeMusic:
      return "resumeMusic";
    case Kind::RewindMusic:
      return "rewindMusic";
    case Kind::SetMusicVolume:
      return "setMusicVolume";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

}  // namespace

// Prints just the parameters that belong to the kind. Flags come out as 0 or 1 because the stream
// is left without boolalpha: a StopMusic entry with releaseData true reads `stopMusic(release=1)`.
std::string AudioCall::describe() const {
  using Kind = AudioCall::Kind;
  std::ostringstream out;
  out << kindName(kind) << "(";
  switch (kind) {
    case Kind::PlayEffect:
      out << "#" << id << " \"" << file << "\" loop=" << loop << " pitch=" << pitch
          << " pan=" << pan << " gain=" << gain;
      break;
    case Kind::StopEffect:
    case Kind::PauseEffect:
    case Kind::ResumeEffect:
      out << "#" << id;
      break;
    case Kind::PreloadEffect:
    case Kind::UnloadEffect:
    case Kind::PreloadMusic:
      out << "\"" << file << "\"";
      break;
    case Kind::PlayMusic:
      out << "\"" << file << "\" loop=" << loop;
      break;
    case Kind::StopMusic:
      out << "release=" << releaseData;
      break;
    case Kind::SetEffectsVolume:
    case Kind::SetMusicVolume:
      out << volume;
      break;
    // Kinds without parameters end up with empty brackets, as in `pauseMusic()`. A new kind that
    // has parameters needs its own case, or they go missing from the text.
    default:
      break;
  }
  out << ")";
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
  return out << call.describe();
}

RecordingAudioBackend::RecordingAudioBackend(std::unique_ptr<AudioBackend> forwardTo)
    : forward_(std::move(forwardTo)) {}

RecordingAudioBackend::~RecordingAudioBackend() = default;

// Returns copies in call order, so the result outlives clear() and any later recording.
std::vector<AudioCall> RecordingAudioBackend::callsOf(AudioCall::Kind kind) const {
  std::vector<AudioCall> matching;
  for (const AudioCall& call : calls_)
    if (call.kind == kind) matching.push_back(call);
  return matching;
}

// The reference points into calls_ and holds only until the next push_back or clear(), so callers
// fill in their fields at once and don't keep it.
AudioCall& RecordingAudioBackend::record(AudioCall::Kind kind) {
  AudioCall call;
  call.kind = kind;
  calls_.push_back(std::move(call));
  return calls_.back();
}

// Changes only an id the model already holds. Pausing or resuming an effect that was stopped or
// never played therefore doesn't bring it to life: it still reads as Stopped.
void RecordingAudioBackend::setModelState(unsigned id, EffectState state) {
  if (auto found = effects_.find(id); found != effects_.end()) found->second = state;
}

void RecordingAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float pitch,
                                       float pan, float gain) {
  AudioCall& call = record(AudioCall::Kind::PlayEffect);
  call.id = id;
  call.file = file;
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  // Adds the id or overwrites it, so replaying a paused id makes it Playing again.
  effects_[id] = EffectState::Playing;
  if (forward_) forward_->playEffect(id, file, loop, pitch, pan, gain);
}

void RecordingAudioBackend::stopEffect(unsigned id) {
  record(AudioCall::Kind::StopEffect).id = id;
  // The model has no Stopped entries; a missing id stands for that state. Erasing an unknown id
  // does nothing.
  effects_.erase(id);
  if (forward_) forward_->stopEffect(id);
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
  record(AudioCall::Kind::PauseEffect).id = id;
  setModelState(id, EffectState::Paused);
  if (forward_) forward_->pauseEffect(id);
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
  record(AudioCall::Kind::ResumeEffect).id = id;
  setModelState(id, EffectState::Playing);
  if (forward_) forward_->resumeEffect(id);
}

void RecordingAudioBackend::stopAllEffects() {
  record(AudioCall::Kind::StopAllEffects);
  effects_.clear();
  if (forward_) forward_->stopAllEffects();
}

void RecordingAudioBackend::pauseAllEffects() {
  record(AudioCall::Kind::PauseAllEffects);
  // The binding is a reference, so this writes into the map itself. Effects started later are
  // still Playing.
  for (auto& [id, state] : effects_) state = EffectState::Paused;
  if (forward_) forward_->pauseAllEffects();
}

void RecordingAudioBackend::resumeAllEffects() {
  record(AudioCall::Kind::ResumeAllEffects);
  for (auto& [id, state] : effects_) state = EffectState::Playing;
  if (forward_) forward_->resumeAllEffects();
}

void RecordingAudioBackend::preloadEffect(const std::string& file) {
  record(AudioCall::Kind::PreloadEffect).file = file;
  if (forward_) forward_->preloadEffect(file);
}

void RecordingAudioBackend::unloadEffect(const std::string& file) {
  // The model keeps no file names, so unloading a file leaves the state of effects that play it as
  // it was.
  record(AudioCall::Kind::UnloadEffect).file = file;
  if (forward_) forward_->unloadEffect(file);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
  record(AudioCall::Kind::SetEffectsVolume).volume = volume;
  if (forward_) forward_->setEffectsVolume(volume);
}

EffectState RecordingAudioBackend::getEffectState(unsigned id) const {
  if (forward_) return forward_->getEffectState(id);
  auto found = effects_.find(id);
  // Uses find rather than operator[], which would insert the id and can't be called in a const
  // method.
  return found == effects_.end() ? EffectState::Stopped : found->second;
}

void RecordingAudioBackend::preloadMusic(const std::string& file) {
  record(AudioCall::Kind::PreloadMusic).file = file;
  if (forward_) forward_->preloadMusic(file);
}

void RecordingAudioBackend::playMusic(const std::string& file, bool loop) {
  AudioCall& call = record(AudioCall::Kind::PlayMusic);
  call.file = file;
  call.loop = loop;
  musicPlaying_ = true;
  // Starting music drops an earlier pause; otherwise the new track would read as not playing.
  musicPaused_ = false;
  if (forward_) forward_->playMusic(file, loop);
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
  record(AudioCall::Kind::StopMusic).releaseData = releaseData;
  musicPlaying_ = false;
  musicPaused_ = false;
  if (forward_) forward_->stopMusic(releaseData);
}

void RecordingAudioBackend::pauseMusic() {
  record(AudioCall::Kind::PauseMusic);
  // Keeps the rule that music is paused only while it counts as playing: a pause with nothing
  // playing leaves the flag false.
  musicPaused_ = musicPlaying_;
  if (forward_) forward_->pauseMusic();
}

void RecordingAudioBackend::resumeMusic() {
  record(AudioCall::Kind::ResumeMusic);
  // musicPlaying_ stays as it is, so a resume after stopMusic doesn't make isMusicPlaying() true.
  musicPaused_ = false;
  if (forward_) forward_->resumeMusic();
}

void RecordingAudioBackend::rewindMusic() {
  // Neither music flag changes, so in the model paused music stays paused after a rewind.
  record(AudioCall::Kind::RewindMusic);
  if (forward_) forward_->rewindMusic();
}

bool RecordingAudioBackend::isMusicPlaying() const {
  if (forward_) return forward_->isMusicPlaying();
  return musicPlaying_ && !musicPaused_;
}

bool RecordingAudioBackend::willPlayMusic() {
  // Without a forward target the answer is true whatever the model's state.
  return forward_ ? forward_->willPlayMusic() : true;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
  record(AudioCall::Kind::SetMusicVolume).volume = volume;
  if (forward_) forward_->setMusicVolume(volume);
}

}  // namespace engine
