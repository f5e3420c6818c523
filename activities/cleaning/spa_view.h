#pragma once

#include <array>
#include <string>

#include "activities/cleaning/spa_tables.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class AudioEngine;
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine
class HintAnimation;
class WellDonePopup;

// Everything the face spa counts, readable by whoever watches the level.
struct SpaState {
  engine::Vec2 touchPoint;  // the last touch, in the scene layer's space
  int currentTool = 0;      // 2 to 17 while a tool is held, else 0
  int holds = 0;            // tools picked so far: a late end knows its own hold
  int washHold = 0;         // the hold the cucumber wash finished in
  int cucumberHold = 0;     // the hold that last moved the cucumbers off
  int page = 1;             // the tool page shown, 1 to 5

  // The thirteen step flags (0 or 1).
  int mask1Done = 0;
  int shower1Done = 0;
  int towel1Done = 0;
  int mask2Done = 0;
  int shower2Done = 0;
  int towel2Done = 0;
  int steamDone = 0;
  int towel3Done = 0;
  int eyeMaskDone = 0;
  int cucumberWashDone = 0;
  int towel4Done = 0;
  int tweezersDone = 0;
  int pimplesDone = 0;

  int maskDotCount = 0;     // coverage dots painted by the brush in hand
  int maskWashPending = 0;  // a full mask waits for its shower
  engine::Vec2 lastStampPoint;
  engine::Vec2 stampPoint;
  int leftCucumberPlaced = 0;  // 2 while a cucumber rests on that eye
  int rightCucumberPlaced = 0;
  bool eyeMaskPraised = false;
  int steamContacts = 0;
  int dirt1Cleared = 0;
  int dirt2Cleared = 0;
  bool hairsPraised = false;
  bool pimplesPraised = false;
  bool completed = false;
  unsigned effectId = 0;  // the shower or steam loop, or the last mask or towel sound
  unsigned voiceId = 0;

  bool allStepsDone() const;
};

// Level 2: the heroine's face, five pages of tools in the panel below. Two
// mask-shower-towel washes, steam and a towel, cucumber eye masks washed off
// and towelled, eyebrow plucking and (optional) pimples; then praise and the
// well-done popup.
class SpaView : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static SpaView* create();
  ~SpaView() override;
  bool init() override;
  void onExit() override;
  // The shower wash, while scheduled (each touch start schedules it again).
  void update(float dt) override;

  // --- input ----------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void Touch_Enable();
  void moreappHide();
  void Start_Vocal();
  void EnabledKeyBack();

  // --- the scene ---------------------------------------------------------------
  void CharacterEyeblink();
  void CharacterEyeClose();
  void Next_Previous_Touch();
  void resetAllInNextPrev();
  void toolBegan(int tool, bool unused);
  void toolEnd(int tool, bool park);
  void HideOnShare();
  void ShowOnShare();
  void RandomVocal();
  void viewDone();
  void onShowWellDone();
  void onBackToLevels();

  // --- masks, showers, towels -----------------------------------------------------
  void reset();
  void clear();
  void Draw_Render();
  void Show_Water_Drops();
  void Hide_Water_Drops();
  void Towel_Tool();

  // --- steam, cucumbers, tweezers, pimples -------------------------------------------
  void steamComplition();
  void Remove_Cucumber();
  void CucumberDelay();
  void Delay();

  // --- what the level shows ------------------------------------------------------
  const SpaState& state() const { return state_; }
  engine::Sprite* background() const { return background_; }
  engine::Layer* characterLayer() const { return characterLayer_; }
  engine::Sprite* heroinePart(int n) const { return parts_[n - 1]; }
  engine::Sprite* eyelidCopy() const { return eyelidCopy_; }
  engine::Sprite* dirt(int n) const { return dirt_[n - 1]; }
  engine::Sprite* mask(int n) const { return masks_[n - 1]; }
  engine::Sprite* maskTest(int n) const { return maskTests_[n - 1]; }
  engine::RenderTexture* maskTexture() const { return maskTexture_.get(); }
  engine::Sprite* stamp() const { return stamp_; }
  engine::Sprite* pimple(int n) const { return pimples_[n - 1]; }
  engine::Sprite* pimpleDot(int n) const { return pimpleDots_[n - 1]; }
  engine::Sprite* hair(int n) const { return hairs_[n - 1]; }
  engine::Sprite* coverageDot(int n) const { return dots_[n - 1]; }
  engine::Sprite* drop(int i) const { return drops_[i]; }
  engine::Sprite* icon(int n) const { return icons_[n - 1]; }
  engine::Sprite* tool(int n) const { return tools_[n - 1]; }
  engine::Layer* page(int n) const { return pages_[n - 1]; }
  engine::Sprite* nextArrow() const { return nextArrow_; }
  engine::Sprite* previousArrow() const { return previousArrow_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* parkedNext() const { return parkedNext_; }
  engine::Sprite* maskProbe() const { return maskProbe_; }
  engine::Sprite* pickProbe() const { return pickProbe_; }
  engine::Sprite* showerProbe() const { return showerProbe_; }
  engine::ParticleSystem* particle(spa::Effect e) const {
    return particles_[static_cast<size_t>(e)];
  }
  WellDonePopup* popup() const { return popup_; }

 private:
  // Set-up.
  void createButtons();
  void createCharacter();
  void createFaceDetails();
  void createHintsAndHairs();
  void createPanel();
  void createTools();
  void createDropsAndProbes();
  engine::Sprite* parked(engine::Node* parent, const std::string& file, int z);

  // Touch start.
  bool pickAt(engine::Touch* touch);
  bool turnPage(engine::Sprite* arrow, int step);
  bool canPick(int icon, engine::Vec2 touchInPage) const;
  void pick(int icon);
  void pickBefore(int icon);
  void pickAfter(int icon);
  bool pressLevelButton();
  void glideHome(int tool);

  // Touch moves, per tool.
  void moveBrush(engine::Vec2 inCharacter);
  void moveShower(int tool);
  void moveTowel();
  void finishTowel(int tool);
  void washMask(int k);
  void moveSteamer();
  void moveCucumber();
  void layCucumber(engine::Sprite* cucumber, const spa::Eye& eye, int& placed);
  void moveCucumberShower();
  void moveTweezers(engine::Vec2 inCharacter);
  void movePimpleTool(engine::Vec2 inCharacter);

  // Helpers.
  void playVoice(const char* file);
  void toolBurst(engine::Vec2 at);
  bool throttled(float seconds);
  void hideRings();
  void parkHelpers();
  void setTowelIcon(int towel, uint8_t opacity);
  int& maskDoneFlag(int k);
  int& dirtCleared(int k);
  bool cucumberResting() const;
  void ring(HintAnimation* hint, engine::Vec2 at);

  SpaState state_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::RenderTexture> maskTexture_;

  engine::Sprite* background_ = nullptr;
  engine::Layer* characterLayer_ = nullptr;
  std::array<engine::Sprite*, spa::kHeroinePartCount> parts_{};
  engine::Sprite* eyelidCopy_ = nullptr;
  std::array<engine::Sprite*, spa::kDirtCount> dirt_{};
  engine::Sprite* dirtOverlay_ = nullptr;
  std::array<engine::Sprite*, spa::kMaskCount> masks_{};
  std::array<engine::Sprite*, spa::kMaskCount> maskTests_{};
  engine::Sprite* stamp_ = nullptr;
  std::array<engine::Sprite*, spa::kPimpleCount> pimples_{};
  std::array<engine::Sprite*, spa::kPimpleCount> pimpleDots_{};
  std::array<engine::Sprite*, spa::kPimpleCount> pimpleHits_{};
  std::array<engine::Sprite*, spa::kHairCount> hairs_{};
  engine::Sprite* maskProbe_ = nullptr;
  engine::Sprite* pickProbe_ = nullptr;
  engine::Sprite* showerProbe_ = nullptr;
  std::array<engine::Sprite*, spa::kCoverageDotCount> dots_{};
  std::array<engine::Sprite*, spa::kDropCount> drops_{};
  std::array<engine::ParticleSystem*, spa::kParticleCount> particles_{};
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* nextArrow_ = nullptr;
  engine::Sprite* previousArrow_ = nullptr;
  std::array<engine::Layer*, spa::kPageCount> pages_{};
  std::array<engine::Sprite*, spa::kIconCount> icons_{};
  std::array<engine::Sprite*, spa::kIconCount> tools_{};
  engine::Sprite* levelButton_ = nullptr;
  engine::Sprite* parkedNext_ = nullptr;
  engine::Sprite* parkedPrevious_ = nullptr;
  WellDonePopup* popup_ = nullptr;
};
