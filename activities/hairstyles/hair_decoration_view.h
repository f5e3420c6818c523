#pragma once

#include <array>
#include <vector>

#include "activities/hairstyles/hair_decoration_state.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class HairDecorationSticker;

// Level 11: the heroine wears the hairstyle chosen in level 10 and the player
// decorates it with accessory stickers from a side panel: flowery ones, pins
// and traditional ones. One sticker of each of the three kinds finishes the
// level. Stickers are dragged with one finger, turned and resized with two,
// and deleted through their close marks.
class HairDecorationView : public engine::Layer {
 public:
  static constexpr float kPinchMin = 0.5f;
  static constexpr float kPinchMax = 1.2f;

  static engine::Scene* createScene();
  // Null when the set-up fails.
  static HairDecorationView* create();

  ~HairDecorationView() override;
  bool init() override;
  void onExit() override;
  // Every frame: the sticker hint and the delete icon show while a sticker exists.
  void update(float dt) override;

  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // --- the level --------------------------------------------------------------
  void Start_Vocal();
  void idleVocal();
  // Shows the page of the current category that starts at the page start.
  void Work_Next_Prv();
  void CheckDone();
  void EnableTouch();
  void EnabledKeyBack();
  // The release of a held sticker.
  void ToolTouchEnd();
  void StickerAppreciation();

  // --- what tests look at -------------------------------------------------------
  const hair_decoration::DecorationState& state() const { return state_; }
  int design() const { return design_; }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Layer* categoryPanel() const { return categoryPanel_; }
  engine::Layer* itemPanel() const { return itemPanel_; }
  engine::Sprite* categoryTab() const { return categoryTab_; }
  engine::Sprite* itemTab() const { return itemTab_; }
  engine::Sprite* categoryButton(int category) const {
    return categoryButtons_[static_cast<size_t>(category)];
  }
  engine::Sprite* icon(int category, int item) const {
    return icons_[static_cast<size_t>(category)][static_cast<size_t>(item - 1)];
  }
  engine::Sprite* backArrow() const { return backArrow_; }
  engine::Sprite* forwardArrow() const { return forwardArrow_; }
  engine::Sprite* deleteIcon() const { return deleteIcon_; }
  engine::Sprite* stickerHint() const { return stickerHint_; }
  const std::vector<engine::Sprite*>& hairPieces() const { return hairPieces_; }
  const std::vector<engine::Sprite*>& hairPins() const { return hairPins_; }
  // Every sticker, the highest tag (the topmost for touches) first.
  std::vector<HairDecorationSticker*> stickers() const;
  bool touchEnabled() const { return touchListener_ && touchListener_->isEnabled(); }

 private:
  void buildLayout();
  void buildPanels();
  void buildHair();
  void startTimers();
  engine::EventListenerKeyboard* addKeyListener();
  void restartIdleTimer();
  void stopIdleVoice();
  engine::Vec2 layerPoint(const engine::Touch* touch) const;

  // The steps of a touch start, in the order a touch reaches them.
  void leaveForLevelSelection();
  bool deleteSteps();
  void categoryTabStep(engine::Vec2 panelPoint);
  void chooseCategory(int category);
  void itemTabStep(engine::Vec2 itemPoint);
  // True when an item was taken.
  bool itemSteps(engine::Vec2 itemPoint);
  bool backArrowStep(engine::Vec2 itemPoint);
  void forwardArrowStep(engine::Vec2 itemPoint);
  void showPage();
  void selectSticker();

  // The stickers.
  void takeItem(int category, int item);
  void setDeleteMode(bool on);
  void deleteSticker(HairDecorationSticker* sticker);
  void stickerGestures(const std::vector<engine::Touch*>& touches);
  void turnAndPinch(const engine::Touch& first, const engine::Touch& second);
  void clearSelection();
  void showWellDone();

  hair_decoration::DecorationState state_;
  int design_ = 1;

  engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerKeyboard> lateKeyListener_;

  engine::Sprite* background_ = nullptr;
  engine::Sprite* levelButton_ = nullptr;
  engine::Layer* characterLayer_ = nullptr;
  engine::Layer* categoryPanel_ = nullptr;
  engine::Layer* itemPanel_ = nullptr;
  engine::Sprite* categoryTab_ = nullptr;
  engine::Sprite* itemTab_ = nullptr;
  std::array<engine::Sprite*, kAccessoryCategories> categoryButtons_{};
  std::array<std::vector<engine::Sprite*>, kAccessoryCategories> icons_;
  engine::Sprite* backArrow_ = nullptr;
  engine::Sprite* forwardArrow_ = nullptr;
  engine::Sprite* deleteIcon_ = nullptr;
  engine::Sprite* stickerHint_ = nullptr;
  std::vector<engine::Sprite*> hairPieces_;
  std::vector<engine::Sprite*> hairPins_;
};
