/*
 * Runs as a timed action that leaves its target alone and appends each start and stop, and updates
 * on request, to a list borrowed from the test, which must outlive the action and its clones.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/actions/action_interval.h"

namespace engine::testing {

// A game-style custom action: logs "<name>.start", "<name>.stop" and, when
// asked, "<name>.update" with the progress, so tests see exactly which hooks ran.
class RecordingAction : public ActionInterval {
 public:
  static RecordingAction* create(std::string name, double duration, std::vector<std::string>* log,
                                 bool logUpdates = false) {
    auto* action = createInitialized<RecordingAction>(duration);
    action->name_ = std::move(name);
    action->log_ = log;
    action->logUpdates_ = logUpdates;
    return action;
  }
  bool init(double duration) { return initWithDuration(duration); }

  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    log_->push_back(name_ + ".start");
  }
  void stop() override {
    log_->push_back(name_ + ".stop");
    ActionInterval::stop();
  }
  void update(float t) override {
    lastProgress_ = t;
    // to_string writes six decimals, so the halfway point logs as "<name>.update 0.500000".
    if (logUpdates_) log_->push_back(name_ + ".update " + std::to_string(t));
  }
  // The copy writes to the same log under the same name, so its entries mix with the original's.
  RecordingAction* clone() const override { return create(name_, duration_, log_, logUpdates_); }
  RecordingAction* reverse() const override { return clone(); }

  float lastProgress() const { return lastProgress_; }

 private:
  std::string name_;
  std::vector<std::string>* log_ = nullptr;
  bool logUpdates_ = false;
  // Stays at -1 until the first update.
  float lastProgress_ = -1;
};

}  // namespace engine::testing
