#pragma once

#include <array>

#include "shell/screen_layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Level 10's hairstyle picker: four thumbnails a page on three pages (designs
// 1 to 4, 5 to 8, 9 and 10), page buttons that turn the thumbnails over like
// cards, and a level button back to level selection. The page lives in
// `click_cnt`, which nothing resets, so the picker reopens where it was left;
// a thumbnail stores its design in `WhichHairStyle` and opens it.
class HairSelection : public shell::ScreenLayer {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kPages = 3;

  static engine::Scene* createScene();
  static HairSelection* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void Start_Vocal();
  void idleVocal();
  // Deferred work of the card moves, the thumbnails and the level button.
  void onPageSwap(int slot, int design);
  void onDesignChosen(int slot);
  void onBackToLevels();

  // The design slot `slot` (1 to 4) offers on page `page`; 0 when none.
  static int designAt(int page, int slot);

  engine::Sprite* background() const { return background_; }
  engine::Sprite* nextButton() const { return nextButton_; }
  engine::Sprite* previousButton() const { return previousButton_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* slot(int k) const { return slots_[static_cast<size_t>(k - 1)]; }

 private:
  void turnSlotsTo(int page);
  void tapPageButton(engine::Sprite* button, int step);
  void tapSlot(int k);
  void tapLevelButton();
  bool inputLocked() const;
  void restartIdleTimer();
  void stopIdleTimer();

  unsigned idleVoiceId_ = 0;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* overlay_ = nullptr;
  engine::Sprite* nextButton_ = nullptr;
  engine::Sprite* previousButton_ = nullptr;
  std::array<engine::Sprite*, kSlots> slots_{};
  engine::Sprite* levelButton_ = nullptr;
};
