#pragma once

#include <string>

#include "shell/screen_layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The reward that ends a level: rays, the level's praise spoken aloud, a
// level button back to level selection and a replay button. The finished
// activity adds it over its own layer; while it shows, it claims and swallows
// every new touch, so nothing of the activity below answers, and
// `popup_open` tells the activity that it is finished.
class WellDonePopup : public shell::ScreenLayer {
 public:
  ~WellDonePopup() override;
  static WellDonePopup* create();
  bool init() override;
  void update(float dt) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  // However the popup leaves its scene (a button, or a back key of the scene
  // below), it takes `popup_open` with it, so the next scene is not locked.
  void onExit() override;

  // The level's global that names this popup: set now, and cleared when the
  // popup leaves its scene or is destroyed, so it never points at a dead one.
  void holdIn(WellDonePopup** global);

  // Shows the praise of `touch_level` and starts its voice.
  void start_story();

  const std::string& praiseText() const { return praiseText_; }
  engine::Label* praiseLabel() const { return praiseLabel_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* replayButton() const { return replayButton_; }
  engine::Sprite* panel() const { return panel_; }

 private:
  void leave(engine::Sprite* pressed, void (WellDonePopup::*then)());
  void openLevelSelection();
  void replay();
  void releasePopupLock();
  void releaseGlobal();

  engine::Sprite* levelButton_ = nullptr;
  engine::Sprite* replayButton_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* rays_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Label* praiseLabel_ = nullptr;
  std::string praiseText_;
  std::string firstVoice_;
  std::string secondVoice_;
  WellDonePopup** global_ = nullptr;
};
