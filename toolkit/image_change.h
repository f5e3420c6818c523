#pragma once

#include <string>

#include "engine/actions/action_interval.h"

// Swaps the picture of the sprite it runs on, frame size included, once its
// delay has passed; the new picture stays. The action itself lasts the delay,
// so inside a sequence the next step starts at the moment of the swap. The
// swap runs as a separate action of the target: stopping only the outer
// sequence does not cancel a swap already under way, stopping all of the
// target's actions does. An image that cannot be loaded, or a target that is
// not a sprite, leaves the picture as it was (logged).
class ImageChange : public engine::ActionInterval {
 public:
  static ImageChange* create(const std::string& file, float delay);
  // No delay: the swap comes within a frame of the start.
  static ImageChange* create(const std::string& file);

  ~ImageChange() override;
  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float) override {}

  virtual const std::string& getFileName() const { return fileName_; }
  virtual bool init(const std::string& file, float delay);
  virtual bool init(const std::string& file);
  ImageChange* clone() const override;

 private:
  std::string fileName_;
};
