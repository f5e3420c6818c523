/*
 * Declares the salon level, the flags that record its progress and the small record kept for each
 * tool sound. Touch methods change SalonState, the methods for the single tools carry out the
 * steps, and Level_Complete reads the flags to end the level. The layer stores plain pointers to
 * the sprites it builds in init and offers them through read-only accessors. Tools are numbered
 * from 1 throughout, with 0 meaning an empty finger, whereas parts, targets and drops are numbered
 * from 0.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "activities/hair_care/hair_salon_layout.h"
#include "activities/hair_care/hair_salon_targets.h"
#include "engine/base/geometry.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItem;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class WellDonePopup;

// A sound a tool keeps going while it works, and may have to cut.
struct ToolSound {
  const char* resetKey;  // the schedule that clears `playing`
  // While set, taking up the shower again does not start its sound a second time.
  bool playing = false;
  unsigned id = 0;
};

// Everything the salon counts, readable by whoever watches the level.
struct SalonState {
  int activeTool = 0;  // 0 none, 1..6 the tool in the finger
  int panelPage = 1;   // 1 or 2; 4 from the shampoo pour until the foam is complete
  // Set by an accepted tap on a page arrow and cleared by setAllowedClick after kArrowLockSeconds;
  // taps on either arrow are ignored meanwhile.
  bool clickLock = false;

  // Step flags.
  int creamDone = 0;
  // Leaves 0 when the visible hand is pressed. The level cannot end before it reaches 2.
  int shampooStage = 0;  // 1 while rubbing, 2 foam complete
  int bigWetFlag = 0;    // 1 counters full, 2 wetting step complete
  int smallWetFlag = 0;
  // This flag and the next are separate because the level needs a rinse after the shampoo and
  // another after the cream.
  uint8_t showerAfterShampoo = 0;
  uint8_t showerAfterCream = 0;
  int sprayDone = 0;
  int cutDone = 0;
  // Decides whether taking up the scissors prepares the hair for cutting. The end of the level
  // looks at cutDone instead.
  int hairIsCut = 0;
  // Either side is enough for the level to end; blowing both is not required.
  int blowLeftDone = 0;
  int blowRightDone = 0;
  // The drying flags are not part of the test in Level_Complete, which asks for a blown side
  // instead.
  int bigDryFlag = 0;  // 1 counters at 0, 3 drying handled
  int smallDryFlag = 0;
  // Turns to 1 once, when the ending starts, and so blocks a second ending.
  int levelDone = 0;
  int dryBurstDone = 0;
  // Any value but 0 stops the stroke hint shown when the conditioner is taken up.
  int creamHintOff = 0;

  // Each key repeats the name of the Reset_ method for that sound, so renaming one means checking
  // the other.
  ToolSound shower{"Reset_shower_sound"};
  ToolSound cream{"Reset_cream_sound"};
  ToolSound rub{"Reset_Soap_Sound"};
  ToolSound blower{"Reset_blower_sound"};
  ToolSound spray{"Reset_Spray_Sound"};
  unsigned lastDripSound = 0;

  int appreciationIndex = 0;
};

// Level 3: the heroine in the salon chair, six tools on a two-page panel
// (conditioner, shampoo, shower, hair spray, scissors, blower), used in any
// order until every step is done; then praise and the well-done popup.
class HairSalon : public engine::Layer {
 public:
  static engine::Scene* createScene();
  // Gives the layer alone, without the scene that createScene puts around it.
  static HairSalon* create();
  bool init() override;

  // --- input ------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // Every key is ignored here, the back key included.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  // Ends both the lock at the start of the level and the pauses made by touchPause.
  void TouchOn();
  // Enables the listener, while EnabledKeyBack sets a flag of its own; isKeyOn is true only after
  // both have run.
  void EnableKeyBack();
  void EnabledKeyBack();
  void onClickNextPrevious(engine::Ref* sender);
  void setAllowedClick();

  // --- steps and their end ------------------------------------------------
  void Level_Complete();
  void EyeBlink();
  void move_to_original_place();
  void appreciation_sound();
  void decrease_opacity();
  void cut_hair2();
  void play_sound_spray();
  void Show_Shampoo_Drop();
  void Show_Shampoo_Drop1();
  void Reset_shower_sound();
  void Reset_cream_sound();
  void Reset_Soap_Sound();
  void Reset_blower_sound();
  void Reset_Spray_Sound();

  // --- what the level shows -------------------------------------------------
  const SalonState& state() const { return state_; }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* homeButton() const { return homeButton_; }
  engine::Layer* characterLayer() const { return characterLayer_; }
  engine::Layer* toolLayer() const { return toolLayer_; }
  // Takes an index from 0 in the order of kHeroineParts, and does not check its range.
  engine::Sprite* heroinePart(int index) const { return heroine_[index]; }
  // Turns a tool number into an array index: icon(1) reads icons_[0]. There is no check, so
  // passing activeTool while it is 0 would read before the array.
  engine::Sprite* icon(int tool) const { return icons_[tool - 1]; }
  engine::Sprite* inUse(int tool) const { return inUse_[tool - 1]; }
  // Null until a tool is first taken up, so test it before use.
  engine::Sprite* draggedTool() const { return draggedTool_; }
  engine::Sprite* brush() const { return brush_; }
  engine::Sprite* hand() const { return hand_; }
  engine::Sprite* showerHit() const { return showerHit_; }
  engine::Sprite* mist() const { return mist_; }
  engine::Sprite* air() const { return air_; }
  engine::ParticleSystem* showerSpray() const { return showerSpray_; }
  engine::Menu* arrowMenu() const { return arrowMenu_; }
  engine::MenuItem* previousArrow() const { return previousArrow_; }
  engine::MenuItem* nextArrow() const { return nextArrow_; }
  engine::Sprite* dab(int i) const { return dabs_[i]; }
  engine::Sprite* bigCounter(int i) const { return bigCounters_[i]; }
  engine::Sprite* smallCounter(int i) const { return smallCounters_[i]; }
  engine::Sprite* drop(int i) const { return drops_[i]; }
  engine::Sprite* drip(int i) const { return drips_[i]; }
  engine::Sprite* blob(int i) const { return blobs_[i]; }
  engine::Sprite* star(int i) const { return stars_[i]; }
  ParticleSetup* particles() const { return particles_; }
  HintAnimation* hints() const { return hints_; }
  // Null at the start, since init does not create the popup.
  WellDonePopup* popup() const { return popup_; }
  bool isTouchOn() const;
  bool isKeyOn() const;

 private:
  // Set-up.
  void addListeners();
  void createHomeButton();
  void view_start();
  void createCharacter();
  void createTargets();
  void createWaterDrops();
  void CreateBottomPanel();
  void createArrowMenu();
  void createInUseSprites();
  void PanelEntryEffect();
  void cut_hair_aniamtion();
  void createShowerParts();
  void applyTallLayout();

  // Touch start.
  bool pressHomeButton();
  void leaveToLevelSelection();
  // Expects the point in toolLayer_ coordinates, not the stored touchPoint_.
  void pickTool(engine::Vec2 touchInToolLayer);
  // True means that the search for a tool ends here; false lets pickTool try the remaining icons.
  bool pickFirstPageTool(int tool);
  bool pickSecondPageTool(int tool);
  void takeUp(int tool);
  // Says nothing while an earlier prompt still holds the background busy.
  void playPrompt(int tool);
  void showWellDone();

  // Touch moves, one per tool (the steps).
  void dragging();
  void moveConditioner();
  void moveShampoo();
  void pour();
  void showDrip(int drip);
  void moveRubbingHand();
  void moveShower();
  bool wetCounters();
  void rinseFoam(bool wiped);
  void rinseDabs(bool wiped);
  void moveHairSpray();
  void moveScissors();
  void moveBlower();
  void blowHair(bool leftSide);

  // Returning a tool.
  void returnNow();
  void touchPause(float seconds);
  void returnTool(int tool);
  void scheduleCheck(float delay);
  void toolBurst(engine::Vec2 point, float delay);
  using Reset = void (HairSalon::*)();
  // Callers pass the Reset_ method that belongs to the sound, as the shower does with
  // Reset_shower_sound.
  void startToolSound(ToolSound& sound, const char* file, bool loop, Reset reset,
                      float holdSeconds);
  void cutToolSound(ToolSound& sound);
  void praise(int index);

  // Last touch in this layer's coordinates; takeUp places the tool here, so it must be set before
  // a pick-up.
  engine::Vec2 touchPoint_;
  SalonState state_;
  int blownSide_ = 0;  // the side the hair is animated for: -1 left, 1 right

  // The listeners are kept in counted references because they are switched on and off long after
  // set-up.
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  bool keypadEnabled_ = false;

  // Plain pointers from here on: the nodes are held by the parents they were added to, and the
  // pointers are null until init has built them.
  engine::Sprite* background_ = nullptr;
  engine::Sprite* homeButton_ = nullptr;
  engine::Layer* characterLayer_ = nullptr;
  engine::Layer* toolLayer_ = nullptr;
  // Same order as kHeroineParts.
  std::array<engine::Sprite*, salon::kHeroinePartCount> heroine_{};
  std::array<engine::Sprite*, salon::kToolCount> icons_{};
  std::array<engine::Sprite*, salon::kToolCount> inUse_{};
  engine::Sprite* draggedTool_ = nullptr;
  engine::Sprite* brush_ = nullptr;
  engine::Sprite* bottleDrip_ = nullptr;
  engine::Sprite* mist_ = nullptr;
  engine::Sprite* air_ = nullptr;
  engine::Sprite* hand_ = nullptr;
  engine::Sprite* showerHit_ = nullptr;
  engine::ParticleSystem* showerSpray_ = nullptr;
  engine::Menu* arrowMenu_ = nullptr;
  engine::MenuItem* previousArrow_ = nullptr;
  engine::MenuItem* nextArrow_ = nullptr;
  std::array<engine::Sprite*, salon::kDabCount> dabs_{};
  std::array<engine::Sprite*, salon::kBigCounterCount> bigCounters_{};
  std::array<engine::Sprite*, salon::kSmallCounterCount> smallCounters_{};
  // One drop for each water point, numbered like the counters: those of the big counters first,
  // then those of the small ones.
  std::array<engine::Sprite*, salon::kWaterPointCount> drops_{};
  std::array<engine::Sprite*, salon::kDripCount> drips_{};
  std::array<engine::Sprite*, salon::kBlobCount> blobs_{};
  std::array<engine::Sprite*, salon::kStarCount> stars_{};
  // May stay null when creation fails, as may hints_, so both are tested before use.
  ParticleSetup* particles_ = nullptr;
  HintAnimation* hints_ = nullptr;
  WellDonePopup* popup_ = nullptr;
};
