#pragma once

#include <string>

#include "shell/screen_layer.h"

namespace engine {
class Sprite;
}

// The cross-promotion image of the home and level screens: hidden until the
// host allows it and its picture has really loaded; a tap on it is reported
// to the host, and the owner screen still sees the touch.
class MoreAppBTNCommon : public shell::ScreenLayer {
 public:
  static MoreAppBTNCommon* create();
  bool init() override;
  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  // The image sprite (the owner places it).
  engine::Sprite* image() const { return image_; }

 private:
  bool tryShowImage();

  engine::Sprite* image_ = nullptr;
  std::string failedPath_;  // the last file that would not load
  float retryIn_ = 0;       // seconds until that file is tried again
};
