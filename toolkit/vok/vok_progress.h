#pragma once

#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

// A progress timer that changes its picture with the percentage: each state
// is a picture for a range of percentages. States are numbered from 0 in the
// order they are added; with none, the state is -1 and its range (-1, -1).
class VOKProgressTimerMulti : public engine::ProgressTimer {
 public:
  struct State {
    engine::RefPtr<engine::Sprite> sprite;
    float from = 0;
    float to = 0;
  };

  static VOKProgressTimerMulti* create();
  bool init() override;

  // A picture for [from, to], at the given opacity; returns its number.
  int addState(float from, float to, const std::string& file, float opacity = 255);
  // Takes the picture of the first state whose range holds `percentage`
  // (keeping the current one when none does), then shows that percentage.
  void setPercentage(float percentage);

  int getCurrentState() const { return current_; }
  engine::Vec2 getCurrentRange() const { return range_; }
  size_t getStateCount() const { return states_.size(); }

 private:
  std::map<int, State> states_;
  int current_ = -1;
  engine::Vec2 range_{-1, -1};
};

class VOKProgressBar {
 public:
  VOKProgressBar() = delete;
  // A bar of the picture that fills left to right, turned 90 degrees and
  // scaled by the mean design factor, at `position`. It shows `percentage`
  // held within [from, to].
  static engine::ProgressTimer* addProgressBar(const std::string& file, float from, float to,
                                               float percentage, const engine::Vec2& position);
};
