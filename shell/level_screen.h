#pragma once

#include <array>

#include "shell/screen_layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Level selection: fourteen level thumbs on four pages with page arrows and a
// home button. It opens on the page `NextPrevCount` names, which the last
// activity left on its own level's page.
class Level_screen : public shell::ScreenLayer {
 public:
  static engine::Scene* createScene();
  static Level_screen* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  // Shows page `NextPrevCount`: its thumbs wiggle, the others shrink to nothing.
  void NextPrev();
  void Start_Vocal();
  void EnableKeyBack();
  void onBackHome();
  void onLevelChosen();

  engine::Sprite* thumb(int level) const { return thumbs_[static_cast<size_t>(level - 1)]; }
  engine::Sprite* nextArrow() const { return next_; }
  engine::Sprite* previousArrow() const { return previous_; }
  engine::Sprite* homeButton() const { return home_; }

 private:
  bool tapArrow(engine::Sprite* arrow, engine::Vec2 point, int step);
  void chooseLevel(int level);
  void stopEverything();

  engine::Sprite* background_ = nullptr;
  engine::Sprite* next_ = nullptr;
  engine::Sprite* previous_ = nullptr;
  std::array<engine::Sprite*, 14> thumbs_{};
  engine::Sprite* home_ = nullptr;
};
