#pragma once

#include <string>

#include "shell/screen_layer.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

// The story before every level: the level's paragraph, spoken as a chain of
// voice clips, then the level's scene; the skip button opens it at once.
class IntroductionPopup : public shell::ScreenLayer {
 public:
  static engine::Scene* createScene();
  static IntroductionPopup* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

  // Shows the story of `touch_level` and starts its voice chain.
  void start_story();
  // Opens the scene of `touch_level`.
  void Navigation();
  void EnableKeyBack();

  const std::string& storyText() const { return storyText_; }
  engine::Label* storyLabel() const { return storyLabel_; }
  engine::Sprite* skipButton() const { return skip_; }
  engine::Sprite* background() const { return background_; }

 private:
  engine::Sprite* background_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* skip_ = nullptr;
  engine::Label* storyLabel_ = nullptr;
  std::string storyText_;
  std::string firstVoice_;
  std::string secondVoice_;
  std::string thirdVoice_;
};
