#pragma once

#include "shell/screen_layer.h"

namespace engine {
class Label;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class ParticleSetup;

// The home screen: the heroine, the bouncing title, the play button that
// leads to level selection, the music and voice switches and the privacy link.
class Main_Screen : public shell::ScreenLayer {
 public:
  static engine::Scene* scene();
  static Main_Screen* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  // Every 4 s the heroine switches between her two idle animations.
  void othercharacterAnimation();
  // Every 2.5 s the switches and the play button pulse, in one of three rhythms.
  void Button_Effects();
  void sound_action();
  void vocal_action();
  void title_active();
  void active();
  void next_action();
  void EnableKeyBack();
  void startMenuMusic();
  void showPromotion();

 private:
  void buildTitle();
  void buildPlayButton();
  engine::Sprite* buildSwitch(const char* file, float restY, float riseExtra);
  void tapHeroine();
  void tapTitle();
  void tapPlay();
  void tapSwitch(void (Main_Screen::*toggle)());

  engine::Label* privacyLabel_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::SkeletonAnimation* heroine_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* play_ = nullptr;
  engine::Sprite* soundSwitch_ = nullptr;
  engine::Sprite* voiceSwitch_ = nullptr;
  ParticleSetup* particles_ = nullptr;
  int titleTapArmed_ = 0;
  int playTapArmed_ = 0;
  int lastCharacterPick_ = 0;
};
