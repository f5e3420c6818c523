#pragma once

#include <string>

#include "engine/actions/action_interval.h"

// Plays a sound effect for as long as the action lasts: the clip starts when
// the action starts and is cut when it stops (its time is up, its sequence
// moves on, or its node's actions are stopped). A voice chain is a sequence of
// these, each lasting its clip's length. Started again (inside a repeat), it
// plays again and keeps the newer effect id.
class SoundAction : public engine::ActionInterval {
 public:
  // `loop` non-zero makes the effect loop. Null if the set-up fails.
  static SoundAction* create(const std::string& file, float duration, int loop);

  ~SoundAction() override;
  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float) override {}

  virtual const std::string& getFileName() const { return fileName_; }
  // The effect id of the last start; 0 before the first.
  virtual unsigned getID() const { return soundId_; }
  // The loop flag as stored.
  virtual int getIDD() const { return loop_; }
  virtual bool init(const std::string& file, float duration, int loop);
  SoundAction* clone() const override;
  // The same clip: a sound has no reverse of its own.
  SoundAction* reverse() const override;

 private:
  std::string fileName_;
  unsigned soundId_ = 0;
  int loop_ = 0;
};
