#pragma once

#include <array>

#include "activities/hair_care/hair_spa_state.h"
#include "activities/hair_care/hair_spa_tables.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

// Level 4, the hair treatment: the heroine lies with her head over a wash
// basin and six products stand on the shelves. Eight fixed steps (wet,
// shampoo, rinse, condition, rinse, dry, steam, perfume) each enable the next
// product; only the product of the current step can be picked.
class Hair_Spa : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static Hair_Spa* create();
  bool init() override;
  void onExit() override;

  // --- touch ------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // The layer's own touch and keypad switches. The scene's touch listener
  // delivers every touch already, so these switch no second delivery on.
  void setTouchEnabled(bool enabled) { ownTouchEnabled_ = enabled; }
  void setKeypadEnabled(bool enabled) { ownKeypadEnabled_ = enabled; }
  bool isTouchEnabled() const { return ownTouchEnabled_; }
  bool isKeypadEnabled() const { return ownKeypadEnabled_; }

  // --- the level --------------------------------------------------------
  void Start_Vocal();
  void EnabledKeyBack();
  // Returns the product in the finger home.
  void Tool_End();
  void Tools_Order();
  void view_Complete();
  // The well-done popup over the finished level.
  void showWellDone();
  void Particle_Stop();
  // The level-menu button: cuts the sounds, once.
  void method_one(engine::Ref* sender);

  // --- what tests look at -------------------------------------------------
  const hair_spa::HairSpaState& state() const { return state_; }
  engine::Sprite* product(hair_spa::Product p) const { return products_[hair_spa::index(p)]; }
  engine::Sprite* hair() const { return hair_; }
  engine::Sprite* conditionerLayer() const { return conditionerLayer_; }
  engine::Sprite* dirtLayer() const { return dirtLayer_; }
  engine::Sprite* bubble(int i) const { return bubbles_[static_cast<size_t>(i)]; }
  engine::Sprite* drop(int i) const { return drops_[static_cast<size_t>(i)]; }
  engine::Sprite* homeButton() const { return homeButton_; }
  engine::MenuItemImage* levelMenuButton() const { return levelMenuItem_; }
  engine::Node* playLayer() const { return playLayer_; }
  engine::ParticleSystem* toolBurst() const { return toolBurst_; }

 private:
  void Create_PlayArea();
  void Character_Create();
  void Panel_buttons();
  void createProducts();
  void createBubbles();
  void createDrops();
  void createMenus();
  void putMenusBack();

  // Picking.
  bool touchesHomeButton() const;
  void leaveForLevelSelection();
  void pick(hair_spa::Product p);
  void pickShampoo();
  bool pickConditioner();
  void pickShower();
  void pickSteamer();
  void pickBlower();
  void pickPerfume();
  void bounce(engine::Sprite* product);
  void sayOnce(bool& said, const char* voice);
  void voiceGate(const char* voice, float seconds);
  void stopPerfumeSpray();
  void returnProduct(hair_spa::Product p);

  // The steps, one move at a time.
  bool moveBottle(hair_spa::Product p, engine::Sprite* hit, const engine::Sprite* target,
                  const char* loop, unsigned& sound, int& soundState);
  void moveShampoo();
  void moveConditioner();
  void moveShower();
  void rinseBubbles();
  void rinseConditioner();
  void wetHair();
  void startDropsUnder(const engine::Sprite* hit);
  void moveSteamer();
  void moveBlower();
  void shakeHair(bool overHair);
  void movePerfume();
  bool countOverHair(const engine::Sprite* tool, int& moves, int target, bool armed);
  void finishStep(hair_spa::Step step);
  void restartToolBurst(bool stopLater);
  void hideHint();
  void hideAllDrops();
  void setEnabled(hair_spa::Product p);

  hair_spa::HairSpaState state_;

  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerKeyboard> lateKeyListener_;
  bool ownTouchEnabled_ = false;
  bool ownKeypadEnabled_ = false;

  engine::Sprite* background_ = nullptr;
  engine::Layer* playLayer_ = nullptr;
  engine::Sprite* homeButton_ = nullptr;
  engine::Menu* levelMenu_ = nullptr;
  engine::MenuItemImage* levelMenuItem_ = nullptr;
  engine::Menu* offScreenMenu_ = nullptr;
  engine::MenuItemImage* offScreenItem_ = nullptr;
  engine::ParticleSystem* toolBurst_ = nullptr;

  engine::Sprite* hair_ = nullptr;
  engine::Sprite* conditionerLayer_ = nullptr;
  engine::Sprite* dirtLayer_ = nullptr;

  std::array<engine::Sprite*, hair_spa::kProductCount> products_{};
  engine::Sprite* shampooHit_ = nullptr;
  engine::Sprite* conditionerHit_ = nullptr;
  engine::Sprite* showerHit_ = nullptr;
  engine::Sprite* blowerHit_ = nullptr;
  engine::ParticleSystem* showerSpray_ = nullptr;
  engine::ParticleSystem* steam_ = nullptr;
  engine::ParticleSystem* blowerAir_ = nullptr;
  engine::ParticleSystem* perfumeBurst_ = nullptr;
  engine::ParticleSystem* perfumeMist_ = nullptr;
  std::array<engine::Sprite*, hair_spa::kBubbleCount> bubbles_{};
  std::array<engine::Sprite*, hair_spa::kDropCount> drops_{};
};
