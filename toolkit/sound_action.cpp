/*
 * Ties a playing effect to an interval action: starting plays the file and stores its id, and
 * stopping uses that id to cut it. The duration comes from the caller and is not read from the
 * clip.
 */
#include "toolkit/sound_action.h"

#include "engine/audio/audio_engine.h"

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
  return engine::createInitialized<SoundAction>(file, duration, loop);
}

SoundAction::~SoundAction() = default;

bool SoundAction::init(const std::string& file, float duration, int loop) {
  if (!initWithDuration(duration)) return false;
  fileName_ = file;
  loop_ = loop;
  soundId_ = 0;
  return true;
}

void SoundAction::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  // Any non-zero loop value loops the effect; the number itself is kept for getIDD and clone.
  soundId_ = engine::AudioEngine::getInstance()->playEffect(fileName_, loop_ != 0, 1, 0, 1);
}

void SoundAction::stop() {
  ActionInterval::stop();
  // Ids are never reused, so stopping an ended clip's id cuts nothing else.
  if (soundId_ != 0) engine::AudioEngine::getInstance()->stopEffect(soundId_);
}

SoundAction* SoundAction::clone() const {
  // The copy has not started, so its effect id is 0 even while this action is playing.
  return create(fileName_, static_cast<float>(duration_), loop_);
}

SoundAction* SoundAction::reverse() const {
  return clone();
}
