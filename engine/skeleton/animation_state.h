#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Skeleton;

// One animation playing (or queued) on a track. Entries are counted objects:
// the state drops its reference when an entry ends or its track is cleared,
// so keep a RefPtr to use one past that.
class TrackEntry : public Ref {
 public:
  const SkeletalAnimation& getAnimation() const { return *animation_; }
  const std::string& getAnimationName() const { return animation_->name; }
  int getTrackIndex() const { return trackIndex_; }
  bool getLoop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  // Seconds this entry has played (before its time scale: track time).
  float getTrackTime() const { return trackTime_; }
  // Where in the animation it is: wrapped when looping, held at the end otherwise.
  float getAnimationTime() const;
  // Queued: seconds after the previous entry's start; current: seconds until it starts.
  float getDelay() const { return delay_; }
  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  // A non-looping entry that has reached its end (it holds its last pose).
  bool isComplete() const;
  TrackEntry* getNext() const { return next_.get(); }

 private:
  friend class AnimationState;
  TrackEntry() = default;

  RefPtr<SkeletonData> data_;  // keeps the animation alive with the entry
  const SkeletalAnimation* animation_ = nullptr;
  int trackIndex_ = 0;
  bool loop_ = false;
  float delay_ = 0;
  float trackTime_ = 0;
  float timeScale_ = 1;
  RefPtr<TrackEntry> next_;
};

// Plays animations on numbered tracks; higher tracks pose over lower ones.
// A new animation replaces the old one at once (no cross-fade): what the old
// one keyed goes back to the set-up pose, then the new one poses.
class AnimationState {
 public:
  // Tracks beyond this are refused: a track number is an index, not a budget.
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Plays the animation now, dropping whatever the track held or queued.
  TrackEntry* setAnimation(int track, const SkeletalAnimation& animation, bool loop);
  // Queues the animation after the track's last entry: `delay` seconds after
  // that entry's start, or, for delay <= 0, when it ends (a looping entry at
  // the end of its current loop) plus delay. An empty track starts it after
  // max(delay, 0).
  TrackEntry* addAnimation(int track, const SkeletalAnimation& animation, bool loop, float delay);
  TrackEntry* getCurrent(int track) const;
  // Stops the track; the skeleton keeps its present pose.
  void clearTrack(int track);
  void clearTracks();

  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // Moves time on and starts queued entries that are due.
  void update(float dt);
  // Poses the skeleton's local values from every track.
  void apply();

 private:
  bool validTrack(int track) const;
  TrackEntry* newEntry(int track, const SkeletalAnimation& animation, bool loop);
  // Makes `entry` the track's current one, undoing what the old one keyed.
  void startEntry(int track, TrackEntry* entry);

  Skeleton& skeleton_;
  std::vector<RefPtr<TrackEntry>> tracks_;
  float timeScale_ = 1;
};

}  // namespace engine
