/*
 * Keeps playback time for a set of tracks and poses the skeleton from them. Each track holds its
 * current entry, and queued entries hang from it in a chain through next_. update() advances the
 * clocks and promotes entries that are due, while apply() writes poses from track 0 upwards, so a
 * higher track overwrites what both key. Calling update() before apply() makes a newly started
 * entry pose in the same frame.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

float TrackEntry::getAnimationTime() const {
  const float duration = animation_->duration;
  if (duration <= 0) return 0;
  // A 2-second loop at track time 5 is at 1; at exactly 2 it is back at 0.
  if (loop_) return std::fmod(trackTime_, duration);
  return std::min(trackTime_, duration);
}

bool TrackEntry::isComplete() const {
  return !loop_ && trackTime_ >= animation_->duration;
}

bool AnimationState::validTrack(int track) const {
  if (track >= 0 && track < kMaxTracks) return true;
  log::warning("Skeleton", "track %d is outside 0..%d; ignored", track, kMaxTracks - 1);
  return false;
}

TrackEntry* AnimationState::newEntry(int track, const SkeletalAnimation& animation, bool loop) {
  auto* entry = new TrackEntry();
  entry->data_ = &skeleton_.getData();
  entry->animation_ = &animation;
  entry->trackIndex_ = track;
  entry->loop_ = loop;
  // The track or the previous entry's next_ holds the lasting reference; this one ends with the
  // autorelease pool.
  entry->autorelease();
  return entry;
}

void AnimationState::startEntry(int track, TrackEntry* entry) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  if (const RefPtr<TrackEntry>& old = tracks_[track]; old && old.get() != entry)
    old->animation_->resetKeyedToSetupPose(skeleton_);
  tracks_[track] = entry;
}

TrackEntry* AnimationState::setAnimation(int track, const SkeletalAnimation& animation, bool loop) {
  if (!validTrack(track)) return nullptr;
  TrackEntry* entry = newEntry(track, animation, loop);
  startEntry(track, entry);
  return entry;
}

TrackEntry* AnimationState::addAnimation(int track, const SkeletalAnimation& animation, bool loop,
                                         float delay) {
  if (!validTrack(track)) return nullptr;
  TrackEntry* entry = newEntry(track, animation, loop);
  TrackEntry* last = getCurrent(track);
  if (!last) {
    entry->delay_ = std::max(0.0f, delay);
    startEntry(track, entry);
    return entry;
  }
  while (last->next_) last = last->next_.get();
  // Turns a delay relative to the end into one from the last entry's start. A 2-second loop at
  // track time 5 ends its pass at 6, so a delay of -0.5 stores 5.5; a one-shot already past its
  // end counts from its present time.
  if (delay <= 0) {
    const float duration = last->animation_->duration;
    if (duration <= 0) {
      delay += last->trackTime_;
    } else if (last->loop_) {
      delay += duration * (1 + std::floor(last->trackTime_ / duration));
    } else {
      delay += std::max(duration, last->trackTime_);
    }
  }
  entry->delay_ = delay;
  last->next_ = entry;
  return entry;
}

TrackEntry* AnimationState::getCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].get();
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[track].reset();
}

void AnimationState::clearTracks() {
  tracks_.clear();
}

void AnimationState::update(float dt) {
  const float delta = dt * timeScale_;
  for (size_t track = 0; track < tracks_.size(); ++track) {
    TrackEntry* current = tracks_[track].get();
    if (!current) continue;
    float step = delta * current->timeScale_;
    if (current->delay_ > 0) {
      // Waiting on an empty track: the time past the wait counts as play.
      current->delay_ -= step;
      if (current->delay_ > 0) continue;
      // With 0.1 left and a step of 0.25, the entry starts 0.15 in.
      step = -current->delay_;
      current->delay_ = 0;
    }
    current->trackTime_ += step;
    // Start every queued entry that is due; one long frame may pass several.
    while (current->next_ && current->trackTime_ >= current->next_->delay_) {
      // A local reference, since resetting next_ below could otherwise free the entry before the
      // track takes it.
      RefPtr<TrackEntry> next = current->next_;
      // The overshoot carries over: a switch due at 2.0 and reached at 2.3 starts the next entry
      // at 0.3.
      next->trackTime_ = current->trackTime_ - next->delay_;
      next->delay_ = 0;
      current->next_.reset();
      startEntry(static_cast<int>(track), next.get());
      current = next.get();
    }
  }
}

void AnimationState::apply() {
  for (const RefPtr<TrackEntry>& entry : tracks_) {
    if (!entry || entry->delay_ > 0) continue;
    entry->animation_->apply(skeleton_, entry->getAnimationTime());
  }
}

}  // namespace engine
