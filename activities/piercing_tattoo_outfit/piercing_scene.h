#pragma once

#include <array>
#include <cstdint>

#include "activities/piercing_tattoo_outfit/piercing_config.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {
class Sprite;
}  // namespace engine

class HintAnimation;
class ParticleSetup;
class WellDonePopup;

namespace piercing {

// What the procedure has reached. A new visit starts from these values.
struct PiercingState {
  int32_t ringChoice = 0;    // 1..6; 0 none yet
  int32_t tattooChoice = 0;  // the stud, 1..6
  unsigned voiceId = 0;      // the last voice; each new voice stops it first
  int32_t ringChosen = 0;
  int32_t tattooChosen = 0;
  bool phaseDone = false;
  bool doneTapped = false;  // Done acts once: one popup, whatever is tapped later
  bool cottonSoaked = false;
  int32_t rubCount = 0;
  std::array<int32_t, kStepCount> stepDone{};
  Vec2 gunOrigin;
  Vec2 touchEndPoint;
  int32_t selectedTool = kMarker;
  bool toolHeld = false;
  bool gunPlaced = false;
  Vec2 touchPoint;
  bool ringTabActive = false;
  bool studTabActive = false;
};

}  // namespace piercing

// The piercing procedure both piercing levels play: five tools from a panel
// on the left (marker, cotton, gun, wipe, jewellery), each unlocked by the
// one before, then a ring and a stud from the jewellery panel, a Done button
// and the well-done popup. A scene is this layer with its own table (the ear,
// the nose) and its own heroine.
//
// The background's running actions are the input lock: while it runs any,
// touch starts are refused (not claimed), and every accepted start runs a
// 1.5 s delay on it. Points are in the scene layer's space (the design space;
// the layer is squashed in the tall layout and touches are converted).
class PiercingScene : public engine::Layer {
 public:
  bool init() override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // The back key has no effect in these scenes.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void create_panel();
  void EnableKeyBack();
  void Start_Vocal();
  // The completion; scheduled 0.9 s after a touch end, it works the first time only.
  void phase_cmplt();
  void onCottonSoaked();
  void onBackToLevels();
  void onShowWellDone();

  // --- what tests look at -----------------------------------------------
  const piercing::PiercingConfig& config() const { return config_; }
  const piercing::PiercingState& state() const { return state_; }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* icon(int tool) const { return icons_[static_cast<size_t>(tool)]; }
  engine::Sprite* panelButton(int tool) const { return panelButtons_[static_cast<size_t>(tool)]; }
  engine::Sprite* ring(int i) const { return rings_[static_cast<size_t>(i - 1)]; }
  engine::Sprite* stud(int i) const { return studs_[static_cast<size_t>(i - 1)]; }
  engine::Sprite* ringTab() const { return ringTab_; }
  engine::Sprite* studTab() const { return studTab_; }
  engine::Sprite* marker() const { return marker_; }
  engine::Sprite* cotton() const { return cotton_; }
  engine::Sprite* gun() const { return gun_; }
  engine::Sprite* gunPart() const { return gunPart_; }
  engine::Sprite* wipe() const { return wipe_; }
  engine::Sprite* bowl() const { return bowl_; }
  engine::Sprite* blood() const { return blood_; }
  engine::Sprite* markSign() const { return markSign_; }
  engine::Sprite* drillMark() const { return drillMark_; }
  engine::Sprite* heroineRing() const { return heroineRing_; }
  engine::Sprite* heroineStud() const { return heroineStud_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Sprite* doneButton() const { return doneButton_; }
  engine::Layer* toolPanel() const { return toolPanel_; }
  engine::Layer* jewelleryPanel() const { return jewelleryPanel_; }
  engine::Layer* heroineLayer() const { return heroineLayer_; }
  HintAnimation* hints() const { return hint_; }
  ParticleSetup* particles() const { return particles_; }
  WellDonePopup* popup() const { return popup_; }

 protected:
  explicit PiercingScene(const piercing::PiercingConfig& config) : config_(config) {}

  // The heroine's sprites on the heroine layer.
  virtual void createHeroine() = 0;
  // A moment of the procedure passed; the nose's face reacts.
  virtual void reachMoment(piercing::Moment /*moment*/) {}
  // Called at set-up, at each move with a tool and at each touch end.
  virtual void eyeblink() {}
  // Where the popup goes: the level's well-done global.
  virtual WellDonePopup*& wellDoneGlobal() = 0;

 private:
  // --- set-up -----------------------------------------------------------
  void createListeners();
  void createButtons();
  void createScenery();
  void createJewelleryPanel();

  // --- voices -------------------------------------------------------------
  // Stops the last voice and plays `file` as the new one.
  void sayVoice(const char* file);
  // Stops the last voice and plays `file`; nothing cuts it.
  void sayOnce(const char* file);
  void stopVoice();

  // --- touch start ----------------------------------------------------------
  void pressDone();
  bool pickIcon(engine::Vec2 world);
  void pickTool(int tool);
  void pickJewellery();
  void pickUpSoakedCotton();
  void chooseItems(engine::Vec2 world);
  void chooseItem(bool ring, int n);
  void switchTabs(engine::Vec2 world);
  void showKind(bool rings);

  // --- tool work and touch end -----------------------------------------------
  void holdInFinger(engine::Sprite* tool);
  void workMarker();
  void workCotton();
  void workSoakedCotton();
  void workGun();
  void workWipe();
  void hintFromRestingCotton();
  void playRubSound();
  void fireGun();
  void returnUnfinishedTool();
  void returnHome(engine::Sprite* tool, int icon);
  void setRoundButtons(bool visible);

  // --- small steps -------------------------------------------------------
  void markDone(int tool);
  void unlock(int tool);
  void setHintZ(int z);
  void handHint(float delay, engine::Vec2 from, float seconds);
  void toolBurst();
  bool stepsDone(int count) const;
  engine::Vec2 toLayer(const engine::Touch* touch) const;

  const piercing::PiercingConfig& config_;
  piercing::PiercingState state_;

  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;

  ParticleSetup* particles_ = nullptr;
  HintAnimation* hint_ = nullptr;
  WellDonePopup* popup_ = nullptr;
  engine::Sprite* levelButton_ = nullptr;
  engine::Sprite* nextButton_ = nullptr;
  engine::Sprite* previousButton_ = nullptr;
  engine::Sprite* doneButton_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Layer* heroineLayer_ = nullptr;
  engine::Layer* jewelleryPanel_ = nullptr;
  engine::Sprite* ringTab_ = nullptr;
  engine::Sprite* studTab_ = nullptr;
  std::array<engine::Sprite*, piercing::kItemCount> rings_{};
  std::array<engine::Sprite*, piercing::kItemCount> studs_{};
  engine::Layer* toolPanel_ = nullptr;
  std::array<engine::Sprite*, piercing::kToolCount> panelButtons_{};
  std::array<engine::Sprite*, piercing::kToolCount> icons_{};
  engine::Sprite* marker_ = nullptr;
  engine::Sprite* cotton_ = nullptr;
  engine::Sprite* gun_ = nullptr;
  engine::Sprite* gunPart_ = nullptr;
  engine::Sprite* wipe_ = nullptr;
  engine::Sprite* bowl_ = nullptr;
  engine::Sprite* blood_ = nullptr;
  engine::Sprite* markSign_ = nullptr;
  engine::Sprite* drillMark_ = nullptr;
  engine::Sprite* toolProbe_ = nullptr;
  engine::Sprite* targetProbe_ = nullptr;
  engine::Sprite* heroineRing_ = nullptr;
  engine::Sprite* heroineStud_ = nullptr;
};
