#pragma once

#include <array>

#include "activities/hair_care/hair_day_state.h"
#include "activities/hair_care/hair_day_tables.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItemSprite;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

class ParticleSetup;

// Level 1: the player recolours the heroine's hair in three regions with a
// brush, then adds a glitter. Each region is a tinted base under a cover the
// brush erases; the region counts as coloured once the brush has passed over
// all of its completion dots.
class HairDayView : public engine::Layer {
 public:
  // Completion dots per region.
  static constexpr int dotCount = hair_day::kDotCount;

  // A new scene holding a new level; empty (logged) when the set-up fails.
  static engine::Scene* scene();
  // Null when the set-up fails.
  static HairDayView* create();

  bool init() override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // --- voices, eyes, brush return -------------------------------------------
  void StartingVocal();
  void setEyeBlink();
  void setEyeRotation();
  void randAprs();
  void touchEndAction();
  void setIsTouch();
  void EnabledKeyBack();
  void onBackToLevels();
  void onShowWellDone();

  // --- buttons ----------------------------------------------------------------
  void PanelMenuAction(engine::Ref* sender);
  void ColorPanelRightMenuAction(engine::Ref* sender);
  void ColorPanelLeftMenuAction(engine::Ref* sender);
  void ColorPanelFrontMenuAction(engine::Ref* sender);
  void GlitterPanelMenuAction(engine::Ref* sender);

  // --- colouring --------------------------------------------------------------
  // Puts the ring and the completion dots on region 1 to 3 (others: nothing).
  void setCompeletionDot(int region);
  // Applies the colours chosen since the last pick-up.
  void checkIsHairColorChang();
  void checkLevelCompeletion();
  void setIsSFX();

  // --- what tests read --------------------------------------------------------
  const hair_day::HairDayState& state() const { return state_; }
  engine::RenderTexture* regionTexture(int region) const {
    return state_.region(region).regionTexture;
  }
  engine::Sprite* brush(int region) const { return brushes[static_cast<size_t>(region - 1)]; }
  engine::Sprite* characterPart(int n) const { return parts_[static_cast<size_t>(n)]; }
  engine::Sprite* completionDot(int i) const { return completionDots[static_cast<size_t>(i)]; }
  engine::Vec2 getBrushHome() const { return brushHome; }
  engine::Sprite* homeButton() const { return homeButton_; }
  engine::Sprite* getHandHint() const { return handHint; }
  engine::Sprite* getRoundHint() const { return roundHint; }
  engine::Sprite* getGlitterOverlay() const { return glitterOverlay; }
  engine::Menu* panelMenu() const { return panelMenu_; }
  engine::Menu* colourMenu(int region) const {
    return colourMenus_[static_cast<size_t>(region - 1)];
  }
  engine::Menu* glitterMenu() const { return glitterMenu_; }
  engine::MenuItemSprite* panelButton(int panel) const {
    return panelButtons_[static_cast<size_t>(panel - 1)];
  }
  engine::MenuItemSprite* colourButton(int region, int colour) const {
    return colourButtons_[static_cast<size_t>(region - 1)][static_cast<size_t>(colour - 1)];
  }
  engine::MenuItemSprite* glitterButton(int glitter) const {
    return glitterButtons_[static_cast<size_t>(glitter - 1)];
  }
  ParticleSetup* glitterBurst() const { return glitterBurst_; }

 private:
  static constexpr const char* kSetIsTouchKey = "HairDayView.setIsTouch";

  // Set-up pieces, in the order the set-up runs them.
  bool createCovers();
  void createHomeButton();
  void createCharacter();
  void createPanel();
  void createMenus();
  void selectFirstChoices();
  void preDrawCovers();
  void createBrushes();
  void createHints();
  void createCompletionDots();
  void switchTouchOn();

  void showPanelButtonImages();
  void bringBrushIn(int region);
  // Drops a held brush: the stroke is over, whatever the finger does next.
  void endStroke();
  void chooseColour(int region, engine::Ref* sender);
  void showGlitter(int glitter);
  void burstGlitter();

  // The paint step of one move with a brush in hand.
  void paintStroke(engine::Vec2 current, engine::Vec2 previous);
  void markDotsUnderProbe();
  void checkRegionCompletion();
  void applyColour(int region);

  engine::Vec2 toLayer(engine::Vec2 world) const;
  engine::Sprite* basePart(int region) const;
  engine::Sprite* shadePart(int region) const;

  hair_day::HairDayState state_;
  std::array<engine::Sprite*, hair_day::kCharacterParts> parts_{};
  std::array<engine::Sprite*, hair_day::kRegionCount> brushes{};
  engine::Vec2 brushHome{105.58f, 339.06f};
  engine::Sprite* handHint = nullptr;
  engine::Sprite* roundHint = nullptr;
  engine::Sprite* glitterOverlay = nullptr;
  engine::Node* blinkTimer = nullptr;
  std::array<engine::Vec2, 2> eyeStart{};
  std::array<engine::Sprite*, dotCount> completionDots{};
  engine::Sprite* brushProbe = nullptr;
  engine::Sprite* eraseStamp = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* homeButton_ = nullptr;
  engine::Menu* panelMenu_ = nullptr;
  std::array<engine::Menu*, hair_day::kRegionCount> colourMenus_{};
  engine::Menu* glitterMenu_ = nullptr;
  std::array<engine::MenuItemSprite*, 4> panelButtons_{};
  std::array<std::array<engine::MenuItemSprite*, hair_day::kColourCount>, hair_day::kRegionCount>
      colourButtons_{};
  std::array<engine::MenuItemSprite*, hair_day::kGlitterCount> glitterButtons_{};
  // One burst layer serves every glitter tap.
  ParticleSetup* glitterBurst_ = nullptr;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
