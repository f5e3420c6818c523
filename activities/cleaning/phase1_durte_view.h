#pragma once

#include <array>

#include "activities/cleaning/phase1_tables.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Menu;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine
class ParticleCommon;

// What the first phase counts; tests read it.
struct Phase1State {
  phase1::Step step = phase1::kIntro;
  phase1::Tool currentTool = phase1::kNoTool;
  bool toolHeld = false;
  // Set by every pick, cleared 0.7 s after the touch end: one tool per touch.
  bool touchGuard = false;
  bool dressPicked = false;
  int brushStrokes = 0;
  bool holdingPiece = false;
  bool plateBusy = false;
  int heldPiece = -1;
  // Every splinter in the tweezers: one move may pluck several, and all of
  // them go to the plate or fall together.
  std::array<bool, phase1::kSplinterCount> heldPieces{};
  int piecesPlucked = 0;
  std::array<engine::Vec2, phase1::kSplinterCount> spotPoints = phase1::kSpotPoints;
  int soapFoamShown = 0;
  int dropsShown = 0;
  engine::Rect waterRect;
  engine::Vec2 touchPoint;
  unsigned brushSoundId = 0;
  unsigned drinkSoundId = 0;
  unsigned scrubSoundId = 0;
  unsigned showerSoundId = 0;
  unsigned towelSoundId = 0;
  unsigned bubblesSoundId = 0;
};

// Level 5, first phase: the heroine in a dirty dress. The dress goes into a
// bin, then brush, glass, tweezers, soap, shower and towel in a fixed order;
// after the last drop is wiped the second phase takes over without a
// transition.
class Phase1_DurteView : public engine::Layer {
 public:
  static engine::Scene* scene();
  static Phase1_DurteView* create();
  bool init() override;
  // The back key does nothing here.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // --- the steps' scheduled work -------------------------------------------
  // The names are the game's own; each line says what the call does.
  void All_Vocal();          // keys on; the current step's voice once
  void StartPhase();         // the intro over: the dress step and its marker
  void EnableKeyBack();      // the back key may act
  void ClothPlaced();        // 1 s after the dress is let go: it may be picked again
  void Cloth_Complate();     // the dress binned: the tool panel in, the brush offered
  void BrushTime();          // a happy face with yellow teeth, ready to brush
  void GlassAnimation();     // the glass at the mouth: drinking, then the spit stream
  void StopDrikVoice();      // the drinking loop stops
  void spriteAndnext();      // the spit: teeth clean, foam gone, the stream fades
  void ComplateSprite();     // the gargle done: its tick, the tweezers offered
  void StatusBarParticle();  // the status burst of a finished step
  void PlacedTray();         // 1.3 s after a splinter is laid: the plate takes another
  void ManageMultiTouch();   // 0.7 s after a touch end: the one-touch guard lifts
  void Level_Complate();     // the towel done: keys off, the second phase in 2 s
  void Next_phase();         // the second phase replaces this scene
  void onBackToLevels();

  // --- faces ------------------------------------------------------------------
  void Happy();
  void sad_expression();
  void normal_expression();
  void final_happy();
  void BlinkingEyeExpression();

  // --- what tests look at -------------------------------------------------------
  const Phase1State& state() const { return state_; }
  engine::Sprite* levelButton() const { return levelButton_; }
  engine::Layer* toolPanel() const { return toolPanel_; }
  engine::Sprite* brushIcon() const { return brushIcon_; }
  engine::Sprite* tweezersIcon() const { return tweezersIcon_; }
  engine::Sprite* soapIcon() const { return soapIcon_; }
  engine::Sprite* showerIcon() const { return showerIcon_; }
  engine::Sprite* towelIcon() const { return towelIcon_; }
  engine::Sprite* glass() const { return glass_; }
  engine::Sprite* trayHand() const { return trayHand_; }
  engine::Sprite* traySplinter(int i) const { return traySplinters_[static_cast<size_t>(i)]; }
  engine::Sprite* heldSplinter(int i) const { return heldSplinters_[static_cast<size_t>(i)]; }
  engine::Sprite* splinter(int i) const { return splinters_[static_cast<size_t>(i)]; }
  engine::Sprite* foam(int i) const { return foam_[static_cast<size_t>(i)]; }
  engine::Sprite* teethFoam(int i) const { return teethFoam_[static_cast<size_t>(i)]; }
  engine::Sprite* drop(int i) const { return drops_[static_cast<size_t>(i)]; }
  engine::Sprite* mud(int i) const { return mud_[static_cast<size_t>(i)]; }
  engine::Node* tick(int i) const { return ticks_[static_cast<size_t>(i)]; }
  engine::Sprite* face() const { return face_; }
  engine::Sprite* eyebrow() const { return eyebrow_; }
  engine::Sprite* eyelid() const { return eyelid_; }
  engine::Sprite* dress() const { return dress_; }
  engine::Sprite* binBack() const { return binBack_; }
  engine::Sprite* binFront() const { return binFront_; }
  engine::Sprite* yellowTeeth() const { return yellowTeeth_; }
  engine::Sprite* showerBar() const { return showerBar_; }
  engine::Layer* statusPanel() const { return statusPanel_; }
  ParticleCommon* markers() const { return markers_; }

 private:
  // Set-up.
  void createLayout();
  void createToolPanel();
  void createPlateAndTray();
  void createTweezers();
  void Chatercter();
  void createRigFace();
  void createRigTargets();
  void startDrip(engine::Sprite* drop, int index);
  void CreateStatus_Bar();
  void addListeners();
  engine::Sprite* hitArea(engine::Node* parent, engine::Vec2 at, float scaleX, float scaleY, int z);

  // Deferred work: `op` once after `delay`, keyed by `key` (arming it again
  // restarts it).
  void later(float delay, const char* key, void (Phase1_DurteView::*op)());

  // Touch start.
  bool pressLevelButton();
  void pickTool();
  void pick(phase1::Tool tool, void (Phase1_DurteView::*own)());
  void pickDress();
  void pickBrush();
  void pickGlass();
  void pickTweezers();
  void pickSoap();
  void pickShower();
  void pickTowel();

  // Touch moves.
  void moveDress();
  void moveBrush();
  void finishBrush();
  void moveGlass();
  void moveTweezers();
  void layOnTray();
  void pluckSplinters();
  void finishTweezers();
  void moveSoap();
  void finishSoap();
  void moveShower();
  void finishShower();
  void moveTowel();
  void finishTowel();

  // Touch end.
  void releaseTool();
  void releaseTweezers();
  void dropHeldSplinters();

  // Shared effects.
  void setTick(int tick);
  void toolBurst(engine::Vec2 at);
  void shutEyes();
  void pulseIcon(engine::Sprite* icon);
  void glideHome(engine::Sprite* tool, engine::Vec2 home);
  void fadeIconTo(engine::Sprite* icon, int opacity);
  void sendTrayBack();
  void showButtons(bool shown);

  Phase1State state_;
  engine::RefPtr<engine::EventListenerKeyboard> keypadListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;

  engine::Sprite* levelButton_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* statusButton_ = nullptr;
  engine::Layer* toolPanel_ = nullptr;
  engine::Sprite* brushIcon_ = nullptr;
  engine::Sprite* tweezersIcon_ = nullptr;
  engine::Sprite* soapDishIcon_ = nullptr;
  engine::Sprite* soapIcon_ = nullptr;
  engine::Sprite* showerIcon_ = nullptr;
  engine::Sprite* towelIcon_ = nullptr;
  engine::Sprite* brush_ = nullptr;
  engine::Sprite* brushProbe_ = nullptr;
  engine::Sprite* teethTarget_ = nullptr;
  engine::Sprite* waterStream_ = nullptr;
  engine::Layer* plateLayer_ = nullptr;
  engine::Sprite* glass_ = nullptr;
  engine::Sprite* openTweezers_ = nullptr;
  engine::Sprite* tweezersProbe_ = nullptr;
  engine::Sprite* closedTweezers_ = nullptr;
  engine::Sprite* tweezersTip_ = nullptr;
  std::array<engine::Sprite*, phase1::kSplinterCount> heldSplinters_{};
  engine::Layer* trayLayer_ = nullptr;
  engine::Sprite* trayHand_ = nullptr;
  std::array<engine::Sprite*, phase1::kSplinterCount> traySplinters_{};
  engine::Sprite* soap_ = nullptr;
  engine::Sprite* soapProbe_ = nullptr;
  engine::Sprite* shower_ = nullptr;
  engine::ParticleSystem* spray_ = nullptr;
  engine::Sprite* showerBar_ = nullptr;
  engine::Sprite* towel_ = nullptr;
  engine::Sprite* towelProbe_ = nullptr;
  engine::Sprite* bodyArea_ = nullptr;
  engine::Layer* rig_ = nullptr;
  ParticleCommon* markers_ = nullptr;
  engine::Layer* statusPanel_ = nullptr;

  // The heroine's own copy in this scene.
  engine::Sprite* binTarget_ = nullptr;
  engine::Sprite* body_ = nullptr;
  engine::Sprite* eyebrow_ = nullptr;
  engine::Sprite* face_ = nullptr;
  engine::Sprite* eyelid_ = nullptr;
  engine::Sprite* dress_ = nullptr;
  engine::Sprite* binBack_ = nullptr;
  engine::Sprite* binFront_ = nullptr;
  engine::Sprite* yellowTeeth_ = nullptr;
  std::array<engine::Sprite*, phase1::kTeethFoamCount> teethFoam_{};
  std::array<engine::Sprite*, phase1::kMudCount> mud_{};
  std::array<engine::Sprite*, phase1::kSplinterCount> splinters_{};
  std::array<engine::Sprite*, phase1::kDropCount> drops_{};
  std::array<engine::Sprite*, phase1::kFoamCount> foam_{};
  std::array<engine::Node*, phase1::kTickCount> ticks_{};
};
