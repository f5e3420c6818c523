#pragma once

#include "shell/screen_layer.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

// Level 14, the rating screen: a spoken request for a review, a rate button
// that opens the game's store page (as often as tapped) and a levels button
// back to level selection.
class Email_Popup : public shell::ScreenLayer {
 public:
  static engine::Scene* createScene();
  static Email_Popup* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

  void EnabledKeyBack();
  void onBackToLevels();

  engine::Sprite* rateButton() const { return rate_; }
  engine::Sprite* levelsButton() const { return levels_; }
  engine::Label* textLabel() const { return label_; }

 private:
  void silence();

  float heightOffset_ = 0;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* rate_ = nullptr;
  engine::Sprite* levels_ = nullptr;
  engine::Label* label_ = nullptr;
};
