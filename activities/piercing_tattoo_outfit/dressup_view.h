#pragma once

#include <array>

#include "activities/piercing_tattoo_outfit/dressed_character.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/slider.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Level 12, the dress-up: eight garment categories on two pages of buttons,
// sixteen items each on four pages of thumbs, a hue slider for the open
// category's part, and Done, which leads to the well-done popup. The choices
// are the dressed character's globals, which the photo shoot shows next.
class Dressup_view_latest : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static Dressup_view_latest* create();
  bool init() override;
  void onExit() override;

  void onTouchBegan(engine::Vec2 world);
  void onTouchMoved(engine::Vec2 world);
  void onTouchEnded(engine::Vec2 world);

  // Builds the heroine and presents the necklace category.
  void Character_create();
  // The slider's change handler: the open category's part takes the value.
  void valueChanged(engine::Ref* sender, engine::ControlSlider::EventType event);
  // Puts on the stored item of the open category.
  void Bottom_panel_touch();
  // Shows the item page; main_nxt_pre_action the category page.
  void Next_prev_btn();
  void main_nxt_pre_action();
  void random_vocal();
  void is_vocal();
  void Start_Vocal();
  void eye_open_animation();
  void eye_close_animation();
  void EnableKeyBack();
  void onBackToLevels();
  void onShowWellDone();

  // --- what tests look at -------------------------------------------------
  const dressed_character::DressedCharacter& character() const { return character_; }
  engine::ControlSlider* slider() const { return slider_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* doneButton() const { return doneButton_; }
  engine::Sprite* categoryButton(int k) const { return categoryButtons_[static_cast<size_t>(k)]; }
  engine::Sprite* thumb(int j) const { return thumbs_[static_cast<size_t>(j)]; }
  engine::Sprite* rightArrow() const { return rightArrow_; }
  engine::Sprite* leftArrow() const { return leftArrow_; }
  engine::Sprite* downArrow() const { return downArrow_; }
  engine::Sprite* upArrow() const { return upArrow_; }
  engine::Node* characterLayer() const { return characterLayer_; }
  int itemPage() const { return itemPage_; }
  int categoryPage() const { return categoryPage_; }
  bool doneFlag(int k) const { return doneFlags_[static_cast<size_t>(k)] != 0; }
  bool praiseLocked() const { return praiseLock_ != 0; }

 private:
  void createLayout();
  void createSlider();
  void tapArrowOrDone();
  void tapCategory(int k);
  void tapItem(int j);
  void markStoredItem(int k);
  void runDoneSequence();
  void tryPraise();
  void wobble(engine::Sprite* thumb);
  void stopThumbs();
  void showSliderAfterCategoryTap(int k);
  void playPrompt(const char* voice);

  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::ControlSlider* slider_ = nullptr;
  engine::Sprite* levelButton_ = nullptr;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  int praiseLock_ = 0;
  int firstItemQuiet_ = 0;
  unsigned voiceId_ = 0;
  engine::Node* characterLayer_ = nullptr;
  dressed_character::DressedCharacter character_;
  engine::Sprite* doneButton_ = nullptr;
  engine::Sprite* rightArrow_ = nullptr;
  engine::Sprite* leftArrow_ = nullptr;
  int categoryPage_ = 1;
  int itemPage_ = 1;
  std::array<int, dressed_character::kCategoryCount + 1> doneFlags_{};
  int donePulsing_ = 0;
  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, dressed_character::kCategoryCount + 1> categoryButtons_{};
  engine::Sprite* categoryPanel_ = nullptr;
  engine::Sprite* itemPanel_ = nullptr;
  std::array<engine::Sprite*, dressed_character::kItemCount + 1> thumbs_{};
  engine::Sprite* downArrow_ = nullptr;
  engine::Sprite* upArrow_ = nullptr;
  engine::Vec2 touchPoint_;
};
