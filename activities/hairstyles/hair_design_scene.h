#pragma once

#include <functional>
#include <vector>

#include "activities/hairstyles/hair_design_data.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Layer;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

namespace hairstyles {

// What the step engine counts while a design plays.
struct TraceState {
  int stepCounter = 1;        // the next step; +1 per completed stroke and placed tool
  int tracePhase = 0;         // set to the step by HairComb; the stroke is armed while odd
  int middleMark = 0;         // the armed phase at which the middle dot was met; 0 none
  bool traceStarted = false;  // the current touch began on the start dot
  bool strokeDone = false;    // the step's stroke or tool is complete
  bool missSounded = false;   // "incorrect.mp3" has played or a stroke was completed
  bool pencilPlaying = false;
  unsigned pencilId = 0;
  int heldTool = 0;  // the id of the tool in the finger; 0 none
  Vec2 touchPoint;
  Vec2 lastTrailPoint;  // where the previous stamp run ended (finger - (155, 0))
  Vec2 currentTrailPoint;
  unsigned voiceId = 0;
  unsigned idleVoiceId = 0;
};

// One traced hairstyle: a fixed list of steps, each showing the next hair
// picture, where the player combs along a guide (start dot, strip, middle
// dot, end dot), drags a band or a pin from the hand plate onto the hair, or
// is shown the finished style and the well-done popup. Everything that tells
// the designs apart is in the design's table; HairDesign1 to HairDesign10 are
// this class on their tables.
class HairDesignScene : public engine::Layer {
 public:
  ~HairDesignScene() override;
  bool init() override;

  const HairDesignData& data() const { return data_; }
  const TraceState& state() const { return state_; }

  // --- input ------------------------------------------------------------
  // Only the first touch of each list counts; a cancel is taken as an end.
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // --- the steps ----------------------------------------------------------
  // Shows step `step`: its pictures, its praise, then its guide, its tool on
  // the plate, or the finish. A step beyond the table does nothing.
  void HairComb(int step);
  // Stamps the trail from the last to the current trail point.
  void Draw_Line();
  // The release of a touch: a completed stroke leads to the next step.
  void ToolTouchEnd();
  void HandPlateEntry();
  void HandPlateExit();
  // Parks the strip, the comb, every arrow and every dot.
  void Hide_Intersection();

  // --- voices -------------------------------------------------------------
  void Start_Vocal();
  void Appreciation();
  void idleVocal();
  void EnabledKeyBack();
  void setIsSFX();

  // --- deferred work, run by action sequences on this layer ---------------
  void onToolPlaced(int nextStep);
  void onStrokeDone();
  void onBackToPicker();
  void onShowWellDone();

  // --- what tests look at -------------------------------------------------
  engine::Sprite* background() const { return background_; }
  engine::Sprite* pickerButton() const { return pickerButton_; }
  engine::Layer* characterLayer() const { return characterLayer_; }
  engine::Sprite* hair() const { return hair_; }
  engine::Sprite* comb() const { return comb_; }
  engine::Sprite* strip() const { return strip_; }
  engine::Sprite* arrow(int k) const { return arrows_[static_cast<size_t>(k - 1)]; }
  engine::Sprite* startDot() const { return dots_[0]; }
  engine::Sprite* middleDot() const { return dots_[1]; }
  engine::Sprite* endDot() const { return dots_[2]; }
  engine::Sprite* brush() const { return brush_; }
  engine::Sprite* plate() const { return plate_; }
  engine::Sprite* tool(int index) const { return tools_[static_cast<size_t>(index)]; }
  engine::Sprite* target(int index) const { return targets_[static_cast<size_t>(index)]; }
  engine::Sprite* ghost(int index) const { return ghosts_[static_cast<size_t>(index)]; }
  // Null without a GL context (headless logic runs).
  engine::RenderTexture* trail() const { return trail_; }
  ParticleSetup* particles() const { return particles_; }
  HintAnimation* hints() const { return hints_; }
  WellDonePopup* popup() const { return popup_; }

 protected:
  explicit HairDesignScene(const HairDesignData& data) : data_(data) {}

 private:
  void buildNodes();
  void buildCharacter();
  void buildSceneItem(const SceneItem& item);
  void addListeners();

  // Touch passes.
  Vec2 toLayer(engine::Touch* touch) const;
  bool inputLocked() const;
  void pressPickerButton();
  void pickTool();
  void trace();
  void traceStroke(int k);
  void dragTool();
  void place(const ToolUse& use);
  const ToolUse* heldUse() const;
  void lockInput(float seconds);
  void later(float seconds, std::function<void()> work);
  void clearTrail();
  void parkArrows();
  void showStroke(const StrokeGuide& guide, bool first);
  void offerTool(int tool);
  void finish();

  // The reminder voice's timer.
  void restartIdleTimer();
  void stopIdleTimer();
  void stopVoice(unsigned& id);
  void leave();

  const HairDesignData& data_;
  TraceState state_;

  engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchListener_;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;

  ParticleSetup* particles_ = nullptr;
  HintAnimation* hints_ = nullptr;
  WellDonePopup* popup_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* pickerButton_ = nullptr;
  engine::Layer* characterLayer_ = nullptr;
  engine::Sprite* body_ = nullptr;
  engine::Sprite* hair_ = nullptr;
  std::vector<engine::Sprite*> arrows_;
  std::vector<engine::Sprite*> dots_;
  engine::Sprite* strip_ = nullptr;
  engine::Sprite* comb_ = nullptr;
  std::vector<engine::Sprite*> tools_;
  std::vector<engine::Sprite*> targets_;
  std::vector<engine::Sprite*> ghosts_;
  engine::Sprite* brush_ = nullptr;
  engine::RenderTexture* trail_ = nullptr;
  engine::Sprite* plate_ = nullptr;
};

}  // namespace hairstyles
