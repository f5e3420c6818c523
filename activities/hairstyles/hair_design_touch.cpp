/*
 * Turns raw touches into progress through a design's steps. A touch start decides whether the
 * finger is tracing, holding a tool or neither; each move then feeds the trace, the drag or both,
 * and the release commits a finished stroke or sends an unplaced tool home. The passes communicate
 * only through state_, so they rely on running in start, move, end order. Finished work locks
 * input and defers the step change, which keeps further touches out in between.
 */
#include <cmath>

#include "activities/hairstyles/hair_design_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_helpers.h"

// The touch side of the step engine: the three passes of a trace, the trail,
// the tool drag and the release.
namespace hairstyles {
namespace {

constexpr Vec2 kTrailShift{-155, 0};
// Added to kTrailShift this gives (-5, 15), the stamp's real offset from the finger. A finger
// moving from (100, 200) to (110, 200) makes trail points (-55, 200) to (-45, 200), and ten stamps
// at x 95 to 104, y 215.
constexpr Vec2 kStampOffset{150, 15};
constexpr float kDragLift = 100;
constexpr float kRingDelay = 0.02f;
constexpr float kStrokeDoneSeconds = 0.9f;
constexpr float kCombGlideSeconds = 0.9f;
constexpr float kDropSeconds = 0.5f;
constexpr const char* kPencil = "pencil.mp3";
constexpr const char* kMiss = "incorrect.mp3";
constexpr const char* kPencilKey = "setIsSFX";

}  // namespace

Vec2 HairDesignScene::toLayer(engine::Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

// --- touch start ---------------------------------------------------------------

void HairDesignScene::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
  if (touches.empty()) return;
  state_.touchPoint = toLayer(touches.front());
  if (popup_open) return;
  restartIdleTimer();
  if (inputLocked()) return;
  if (pickerButton_->isVisible() && boxHolds(pickerButton_, state_.touchPoint)) pressPickerButton();
  // Starts the trail at this touch; otherwise the first stamp run would join up with the end of
  // the previous stroke.
  state_.lastTrailPoint = state_.touchPoint + kTrailShift;
  // Assigned at every start, so a lost release never lets a touch trace
  // that did not begin on the start dot.
  state_.traceStarted = boxHolds(startDot(), state_.touchPoint);
  pickTool();
}

// The first matching entry wins, so table order decides when several uses share a sprite or
// overlap. A counterIs of 0 accepts any step. The use's id is stored rather than the sprite's
// index, and ids must be nonzero because 0 means an empty hand.
void HairDesignScene::pickTool() {
  for (const ToolUse& use : data_.uses) {
    engine::Sprite* sprite = tools_[static_cast<size_t>(use.tool)];
    if (!sprite || !boxHolds(sprite, state_.touchPoint)) continue;
    if (use.counterIs != 0 && use.counterIs != state_.stepCounter) continue;
    if (use.onlyOpaque && sprite->getOpacity() != 255) continue;
    TapButtonSound();
    state_.heldTool = use.id;
    if (hints_) hints_->RoundHint(use.hintPoint, kRingDelay);
    return;
  }
}

const ToolUse* HairDesignScene::heldUse() const {
  for (const ToolUse& use : data_.uses)
    if (use.id == state_.heldTool) return &use;
  return nullptr;
}

// --- touch move ----------------------------------------------------------------

void HairDesignScene::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
  if (touches.empty()) return;
  state_.touchPoint = toLayer(touches.front());
  if (data_.idle == IdleRule::StartMoveEnd) stopIdleTimer();
  if (inputLocked()) return;
  if (state_.traceStarted) trace();
  if (state_.heldTool != 0) dragTool();
}

// An even phase waits for the start dot and an odd one is armed. With phase 2 and a bound of 3,
// touching the start dot gives 3 and traces stroke 3; with a bound of 2 it stays at 2 and nothing
// is drawn.
void HairDesignScene::trace() {
  const int bound = data_.traceBound;
  int& phase = state_.tracePhase;
  // Arming: the start dot, touched while the stroke waits.
  if (boxHolds(startDot(), state_.touchPoint) && phase % 2 == 0 && phase + 1 <= bound) ++phase;
  if (phase % 2 == 1 && phase >= 1 && phase <= bound) traceStroke(phase);
  // Ending: the end dot, once the middle one was met.
  if (state_.middleMark != 0 && boxesMeet(brush_, endDot())) {
    // Keeps the miss sound quiet if the finger runs off the strip after finishing.
    state_.missSounded = true;
    // Further moves over the end dot find strokeDone set, so one stroke counts once.
    if (!state_.strokeDone) ++state_.stepCounter;
    state_.strokeDone = true;
  }
}

void HairDesignScene::traceStroke(int k) {
  brush_->setPosition(state_.touchPoint);
  if (!state_.pencilPlaying) {
    state_.pencilId = engine::AudioEngine::getInstance()->playEffect(kPencil);
    state_.pencilPlaying = state_.pencilId != 0;
    scheduleOnce([this](float) { setIsSFX(); }, 1, kPencilKey);
  }
  state_.currentTrailPoint = state_.touchPoint + kTrailShift;
  // The strip is tested with the brush at the finger, but Draw_Line moves the brush to its last
  // stamp, so the dot tests that follow use that position.
  if (boxesMeet(brush_, strip_)) {
    Draw_Line();
    if (boxesMeet(brush_, middleDot())) state_.middleMark = k;
    return;
  }
  // Off the strip: the stroke is lost and must start again at the start dot.
  if (!state_.missSounded) {
    state_.missSounded = true;
    engine::AudioEngine::getInstance()->playEffect(kMiss);
  }
  clearTrail();
  // Back to even, say 3 to 2, so only the start dot can arm it again; with the middle mark cleared
  // too, the end dot no longer counts.
  state_.tracePhase = k - 1;
  state_.middleMark = 0;
}

void HairDesignScene::Draw_Line() {
  const Vec2 last = state_.lastTrailPoint;
  const Vec2 current = state_.currentTrailPoint;
  const float d = last.distance(current);
  if (d <= 1) return;  // slow moves add up from the older point
  // Here d is above 1, so there is at least one stamp and the division below is sound. Stamps lie
  // about one unit apart.
  const int n = static_cast<int>(d);
  if (trail_) trail_->begin();
  engine::Random& random = engine::Random::shared();
  for (int i = 0; i < n; ++i) {
    brush_->setPosition(last + (current - last) * (static_cast<float>(i) / d) + kStampOffset);
    brush_->setRotation(static_cast<float>(random.next() % 360));
    // The brush's own transform: the trail is in design space, and the
    // layer's squash is applied when the trail itself is shown.
    if (trail_)
      brush_->visit(engine::GLRenderer::getInstance(), engine::AffineTransform::identity());
  }
  if (trail_) trail_->end();
  state_.lastTrailPoint = current;
}

void HairDesignScene::dragTool() {
  const ToolUse* use = heldUse();
  if (!use) return;
  pickerButton_->setVisible(false);
  engine::Sprite* sprite = tools_[static_cast<size_t>(use->tool)];
  sprite->setPosition(state_.touchPoint + Vec2(0, kDragLift));
  // The lifted sprite, not the finger, has to reach the target; a negative targetSprite means a
  // fixed point is tested instead.
  const bool reached = use->targetSprite >= 0
                           ? boxesMeet(sprite, targets_[static_cast<size_t>(use->targetSprite)])
                           : boxHolds(sprite, use->targetPoint);
  if (reached) place(*use);
}

// Runs during the drag, as soon as the target is reached, without waiting for the release.
// Clearing heldTool stops that release from gliding the tool back to the plate.
void HairDesignScene::place(const ToolUse& use) {
  pickerButton_->setVisible(true);
  if (hints_) hints_->HideRoundHint();
  tools_[static_cast<size_t>(use.tool)]->setPosition(kParked);
  if (use.targetSprite >= 0) targets_[static_cast<size_t>(use.targetSprite)]->setPosition(kParked);
  if (use.ghost >= 0) ghosts_[static_cast<size_t>(use.ghost)]->setOpacity(255);
  ++state_.stepCounter;
  state_.strokeDone = true;
  if (state_.tracePhase % 2 == 1) --state_.tracePhase;
  HandPlateExit();
  if (particles_) particles_->ResetParticle(false, middleDot()->getPosition(), 0);
  state_.middleMark = 0;
  parkArrows();
  // The next step comes on the next frame, with input shut until then.
  lockInput(0);
  const int next = use.nextStep;
  later(0, [this, next] { onToolPlaced(next); });
  state_.heldTool = 0;
  clearTrail();
}

// --- touch end -----------------------------------------------------------------

void HairDesignScene::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
  if (touches.empty()) return;
  state_.touchPoint = toLayer(touches.front());
  if (data_.idle == IdleRule::StartMoveEnd) restartIdleTimer();
  if (inputLocked()) return;
  ToolTouchEnd();
}

void HairDesignScene::ToolTouchEnd() {
  pickerButton_->setVisible(true);
  clearTrail();
  if (state_.traceStarted) {
    const bool completed = state_.strokeDone;
    if (completed) {
      // The counter starts at 1, so 2 here means the first step was just completed.
      if (state_.stepCounter == 2) {
        comb_->stopAllActions();
        comb_->runAction(engine::MoveTo::create(kCombGlideSeconds, data_.combGlide));
      }
      if (particles_) particles_->ResetParticle(false, middleDot()->getPosition(), 0);
      state_.middleMark = 0;
      parkArrows();
      // The lock lasts as long as the delay before onStrokeDone and the comb's glide, so no new
      // trace starts in between.
      lockInput(kStrokeDoneSeconds);
      later(kStrokeDoneSeconds, [this] { onStrokeDone(); });
    }
    // Reset also discards an unfinished stroke's phase. Otherwise an unfinished one stays armed,
    // and only a completed one steps down to even.
    if (data_.release == ReleaseRule::Reset) {
      state_.tracePhase = 0;
      state_.strokeDone = false;
    } else if (completed && state_.tracePhase % 2 == 1) {
      --state_.tracePhase;
    }
    state_.traceStarted = false;
  }
  // Still set only if the tool was not placed; input stays locked while it glides back.
  if (const ToolUse* use = heldUse()) {
    if (hints_) hints_->HideRoundHint();
    lockInput(kDropSeconds);
    const auto tool = static_cast<size_t>(use->tool);
    tools_[tool]->runAction(engine::MoveTo::create(kDropSeconds, data_.tools[tool].returnSpot));
  }
  state_.heldTool = 0;
}

}  // namespace hairstyles
