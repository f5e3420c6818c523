/*
 * Plays one hairstyle from its data table. Set-up builds the nodes and shows step 1; after that
 * HairComb puts each step on screen, and onStrokeDone and onToolPlaced clear the old guide and
 * call it again for the next. The step counter, trace phase and sound ids are shared through
 * state_. Actions running on the background double as the input lock, while delayed work runs as
 * actions on the layer itself, so stopping the layer's actions cancels that work without lifting
 * the lock.
 */
#include "activities/hairstyles/hair_design_scene.h"

#include <string>

#include "activities/hairstyles/hair_selection.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/level_entry.h"
#include "shell/loading_scene.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"
#include "toolkit/transition_round_fade.h"

namespace hairstyles {
namespace {

constexpr const char* kTag = "HairDesign";

constexpr int kHelperLayerZ = 1000;
// Equal to the helper layers' z, so the popup covers them only because it is added later.
constexpr int kPopupZ = 1000;
constexpr int kPickerButtonZ = 12;
constexpr int kToolZ = 2;
constexpr int kGhostZ = 10;
constexpr int kBrushZ = -1;  // under the background: only its stamps are seen
constexpr int kDotZ = 1;
constexpr int kGuideDots = 3;  // start, middle and end

constexpr float kDesignTallLayerScaleY = 0.85f;  // the designs squash less than other scenes
constexpr float kDotScale = 1.2f;
constexpr float kStartDotScale = 2;
constexpr float kGhostScale = 1.2f;
constexpr float kCombRotation = 25;
constexpr Vec2 kPlateIn{109.45f, 416.16f};
// 300 to the left of the resting place, at x -190.55.
constexpr Vec2 kPlateOut{109.45f - 300, 416.16f};
constexpr Vec2 kBackgroundAt{384, 512};
constexpr int kTrailWidth = 768;
constexpr int kTrailHeight = 1024;

// Used three times for the same second: the input lock on entry, the delay of the opening voice
// and the delay before the back key is enabled.
constexpr float kEntryLock = 1;
constexpr float kOfferSeconds = 0.3f;
constexpr float kIdleSeconds = 15;
constexpr float kPickerSeconds = 0.5f;
constexpr float kBackKeySeconds = 1.0f;
constexpr float kPopupDelay = 2;
constexpr float kFinishBurstDelay = 0.02f;

// Named keys let the reminder be unscheduled and restarted without touching the other two
// callbacks.
constexpr const char* kIdleKey = "idleVocal";
constexpr const char* kStartVocalKey = "Start_Vocal";
constexpr const char* kKeyBackKey = "EnabledKeyBack";

constexpr const char* kOpeningVoice = "A good hair style can change complete look.mp3";
constexpr const char* kFinishVoice = "Wow! a wonderful hairstyle is ready.mp3";
// The praise lines by odd draw 1, 3, ..., 13; an even draw is silent.
constexpr const char* kPraise[] = {
    "Hey, you are going great.mp3",
    "It's an easy one.mp3",
    "Make a braid.mp3",
    "Some turns.mp3",
    "Some twists.mp3",
    "You are doing good.mp3",
    "You have got nice skills.mp3",
};
constexpr const char* kReminders[] = {
    "Hey she is waiting, where are you_.mp3",
    "Hey, she is getting late,hurry up. where are you_.mp3",
    "Hey, we are not done yet ,where are you_.mp3",
};

// Writes position, rotation and scale each time, so nothing is left over from an earlier step: an
// arrow turned by 40 goes back to 0 when the next placement gives no rotation.
void apply(engine::Node* node, const Placement& at) {
  node->setPosition(at.position);
  node->setRotation(at.rotation);
  node->setScale(at.scale.x, at.scale.y);
}

// Clears a design global that still points at a layer of this scene.
template <typename T>
void forget(T** global, const T* mine) {
  // The comparison matters when the next scene is built before this one is destroyed. If that
  // scene has already put its own layer in the same global, the pointer differs and is left alone.
  if (global && mine && *global == mine) *global = nullptr;
}

}  // namespace

// --- set-up -------------------------------------------------------------------

HairDesignScene::~HairDesignScene() {
  // The globals are plain handles; none may outlive the layer it names.
  forget(data_.particleGlobal, particles_);
  forget(data_.hintGlobal, hints_);
}

bool HairDesignScene::init() {
  if (!Layer::init()) return false;
  shell::announceScreen(data_.screenName);

  shell::enterLevel(kLevel);
  state_ = TraceState{};

  // Has to come first: the layout takes the background, and HairComb(1) writes to the hair, dots,
  // strip and comb without checking them for null.
  buildNodes();
  applyTallLayout(*this, background_, kDesignTallLayerScaleY);
  HairComb(1);

  schedule([this](float) { idleVocal(); }, kIdleKey, kIdleSeconds);
  scheduleOnce([this](float) { Start_Vocal(); }, kEntryLock, kStartVocalKey);
  scheduleOnce([this](float) { EnabledKeyBack(); }, kEntryLock, kKeyBackKey);
  addListeners();
  // leave() switches the dispatcher off for the whole program, not just for its own scene, so a
  // scene that is entered has to switch it on again.
  eventDispatcher().setEnabled(true);
  return true;
}

void HairDesignScene::buildNodes() {
  particles_ = ParticleSetup::create();
  if (particles_) addChild(particles_, kHelperLayerZ);
  // Stored even when create gave null, so the global does not go on naming the layer of an earlier
  // visit.
  if (data_.particleGlobal) *data_.particleGlobal = particles_;
  hints_ = HintAnimation::create();
  if (hints_) addChild(hints_, kHelperLayerZ);
  if (data_.hintGlobal) *data_.hintGlobal = hints_;

  background_ = createSprite(this, "HS_BG.png", kBackgroundAt, 0);
  // The delay does nothing but run: while it does, inputLocked() is true, which keeps input locked
  // for the first second.
  background_->runAction(engine::DelayTime::create(kEntryLock));
  pickerButton_ =
      createSprite(this, "SettingLevel.png", {50, static_cast<float>(I5_Height) * 1.8f + 970 - 20},
                   kPickerButtonZ);
  pickerButton_->setScaleY(BtnScaleY);

  buildCharacter();
  // The slots are sized and set to null before any is filled, because sceneOrder may list items in
  // any order and buildSceneItem writes by index. A tool that sceneOrder leaves out stays null,
  // which offerTool checks for.
  tools_.assign(data_.tools.size(), nullptr);
  targets_.assign(data_.targets.size(), nullptr);
  ghosts_.assign(data_.ghosts.size(), nullptr);
  for (const SceneItem& item : data_.sceneOrder) buildSceneItem(item);
}

void HairDesignScene::buildCharacter() {
  characterLayer_ = engine::Layer::create();
  addChild(characterLayer_, 0);
  body_ = createSprite(characterLayer_, "HD_CharacterBody.png", data_.bodyPosition, 0);
  body_->setScaleX(data_.bodyScaleX);
  hair_ = createSprite(characterLayer_, data_.hairPicture(1), data_.hairPosition, 0);
  // Arrow k, then guide dot k: start, middle, end (and a fourth never placed).
  for (int k = 1; k <= data_.arrows; ++k) {
    arrows_.push_back(
        createSprite(characterLayer_, getFormatedString("HD_Arrow%d.png", k), kParked, 0));
    // The loop counts arrows, so dots are made only up to that number. With 4 arrows and 3 dots
    // the last pass makes an arrow alone. A table needs at least three of each, as showStroke
    // moves three dots unconditionally.
    if (k > data_.dots) continue;
    engine::Sprite* dot = createSprite(characterLayer_, "HD_Dot.png", kParked, kDotZ);
    dot->setScale(k == 1 ? kStartDotScale : kDotScale);
    // Dots 1 to 3 start hidden, and showStroke only moves them without changing their visibility.
    dot->setVisible(k > kGuideDots);  // the spare fourth dot is only ever parked
    dots_.push_back(dot);
  }
  strip_ = createSprite(characterLayer_, "HD_ArrowIntersect.png", kParked, 0);
  strip_->setVisible(false);
  comb_ = createSprite(characterLayer_, "HD_Comb.png", kParked, 0);
  comb_->setRotation(kCombRotation);
}

void HairDesignScene::buildSceneItem(const SceneItem& item) {
  // Must lie within the table's list for tools, targets and ghosts; the other kinds leave it at 0
  // and do not use it.
  const auto at = static_cast<size_t>(item.index);
  switch (item.kind) {
    case ItemKind::Tool:
      tools_[at] = createSprite(this, data_.tools[at].file, kParked, kToolZ);
      break;
    case ItemKind::Target:
      targets_[at] = createSprite(this, data_.targets[at].file, data_.targets[at].position, 0);
      targets_[at]->setVisible(false);
      break;
    case ItemKind::Ghost:
      ghosts_[at] = createSprite(this, "HS_Pin5.png", data_.ghosts[at].position, kGhostZ);
      ghosts_[at]->setScale(kGhostScale);
      ghosts_[at]->setRotation(data_.ghosts[at].rotation);
      ghosts_[at]->setOpacity(0);
      break;
    case ItemKind::Brush:
      brush_ = createSprite(this, "HD_RenderDot.png", data_.brushStart, kBrushZ);
      break;
    case ItemKind::Trail:
      trail_ = engine::RenderTexture::create(kTrailWidth, kTrailHeight);
      // Without a texture the design can still be played, and clearTrail makes the same check.
      if (trail_) {
        trail_->setPosition(kBackgroundAt);
        addChild(trail_, 0);
      } else {
        engine::log::warning(kTag, "no trail texture; strokes leave no trail");
      }
      break;
    case ItemKind::Plate:
      plate_ = createSprite(this, "HS_PlateWithHand.png", kPlateOut, 0);
      break;
  }
}

void HairDesignScene::addListeners() {
  keyListener_ = listenToKeys(this, false);

  // A lost touch ends like a lifted one, so no trace state outlives it.
  touchListener_ = listenToAllTouches(this);
}

// --- the step driver -----------------------------------------------------------

void HairDesignScene::HairComb(int step) {
  // A step number outside the table gives null and changes nothing: the picture, phase and guide
  // all stay as they were.
  const HairStep* s = data_.step(step);
  if (!s) return;
  // Each picture replaces the one before, so only the last is seen; with an empty list the hair
  // keeps its present picture.
  for (int picture : s->images) hair_->setTexture(data_.hairPicture(picture));
  // Only the trace phase is set here. The step counter is left to the callers, and onStrokeDone
  // relies on it already naming the step to show.
  state_.tracePhase = step;
  if (s->praise) Appreciation();
  switch (s->kind) {
    case StepKind::Stroke:
      showStroke(s->guide, step == 1);
      break;
    case StepKind::Tool:
      offerTool(s->tool);
      break;
    case StepKind::Finish:
      finish();
      break;
  }
}

void HairDesignScene::showStroke(const StrokeGuide& guide, bool first) {
  // Arrows are numbered from 1. A number outside the range moves no arrow, though the dots and the
  // strip are still placed. Arrows of other numbers are not parked here, so the callers run
  // Hide_Intersection beforehand.
  if (guide.arrow >= 1 && guide.arrow <= static_cast<int>(arrows_.size()))
    apply(arrow(guide.arrow), guide.arrowAt);
  startDot()->setPosition(guide.start);
  middleDot()->setPosition(guide.middle);
  endDot()->setPosition(guide.end);
  apply(strip_, guide.strip);
  if (first) apply(comb_, data_.comb);
}

void HairDesignScene::offerTool(int tool) {
  // The plate slides in before the index is checked, so it appears even when the table names no
  // valid tool.
  HandPlateEntry();
  if (tool < 0 || tool >= static_cast<int>(tools_.size()) || !tools_[static_cast<size_t>(tool)])
    return;
  const auto at = static_cast<size_t>(tool);
  tools_[at]->runAction(engine::MoveTo::create(kOfferSeconds, data_.tools[at].plateSpot));
}

void HairDesignScene::finish() {
  stopIdleTimer();
  // Also cuts off any praise that HairComb started for this same step a moment ago, so the two
  // voices do not overlap.
  stopVoice(state_.voiceId);
  state_.voiceId = audio().playEffect(kFinishVoice);
  // Nothing deferred earlier may run after the finish.
  stopAllActions();
  if (particles_) particles_->ResetParticle(true, Vec2(0, 0), kFinishBurstDelay);
  // Has to follow stopAllActions, since the delay is itself an action on this layer and would be
  // cancelled with the rest.
  later(kPopupDelay, [this] { onShowWellDone(); });
}

void HairDesignScene::HandPlateEntry() {
  if (!plate_) return;
  // Ends a slide still under way; otherwise two moves would pull the plate towards different
  // places at once.
  plate_->stopAllActions();
  plate_->runAction(engine::MoveTo::create(kOfferSeconds, kPlateIn));
}

void HairDesignScene::HandPlateExit() {
  if (!plate_) return;
  plate_->stopAllActions();
  plate_->runAction(engine::MoveTo::create(kOfferSeconds, kPlateOut));
}

void HairDesignScene::Hide_Intersection() {
  // Hides by moving nodes far away and leaves their visible flags alone, so the next showStroke
  // only has to give them positions.
  strip_->setPosition(kParked);
  comb_->setPosition(kParked);
  for (engine::Sprite* a : arrows_) a->setPosition(kParked);
  for (engine::Sprite* d : dots_) d->setPosition(kParked);
}

void HairDesignScene::parkArrows() {
  for (engine::Sprite* a : arrows_) a->setPosition(kParked);
}

void HairDesignScene::later(float seconds, std::function<void()> work) {
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                     engine::CallFunc::create(std::move(work))));
}

void HairDesignScene::lockInput(float seconds) {
  // Locks overlap rather than replace each other: a lock of 0.3 seconds begun during one of a
  // second ends nothing early. Any other action run on the background would lock input as well.
  background_->runAction(engine::DelayTime::create(seconds));
}

bool HairDesignScene::inputLocked() const {
  return background_->getNumberOfRunningActions() > 0;
}

void HairDesignScene::clearTrail() {
  if (trail_) trail_->clear(0, 0, 0, 0);
}

// --- deferred work -------------------------------------------------------------

void HairDesignScene::onToolPlaced(int nextStep) {
  state_.strokeDone = false;
  // Clearing comes before HairComb, which places the next guide; in the reverse order the new
  // guide would be parked at once.
  Hide_Intersection();
  HairComb(nextStep);
}

void HairDesignScene::onStrokeDone() {
  state_.strokeDone = false;
  Hide_Intersection();
  HairComb(state_.stepCounter);
}

void HairDesignScene::onBackToPicker() {
  engine::Scene* next = data_.pickerTarget == PickerTarget::Loading ? LoadingScene::createScene()
                                                                    : HairSelection::createScene();
  // The next scene is created before the replacement is requested, so for a while both scenes
  // exist.
  engine::Director::getInstance()->replaceScene(TransitionRoundFade::create(kPickerSeconds, next));
}

void HairDesignScene::onShowWellDone() {
  popup_ = WellDonePopup::create();
  if (!popup_) return;
  popup_->holdIn(data_.popupGlobal);
  addChild(popup_, kPopupZ);
}

// --- voices --------------------------------------------------------------------

void HairDesignScene::Start_Vocal() {
  state_.voiceId = audio().playEffect(kOpeningVoice);
}

void HairDesignScene::Appreciation() {
  stopVoice(state_.voiceId);
  // Seven of the 13 draws are odd and speak. Integer halving turns them into indexes 0 to 6: a
  // draw of 5 plays entry 2, and 13 plays entry 6. An even draw still stops the previous voice.
  const int draw = engine::Random::shared().uniformInt(1, 13);
  if (draw % 2 == 1) state_.voiceId = audio().playEffect(kPraise[draw / 2]);
}

void HairDesignScene::idleVocal() {
  // A reminder that falls due during a lock is dropped, not postponed; the timer keeps repeating,
  // so the next chance comes 15 seconds later.
  if (inputLocked()) return;
  audio().stopAllEffects();
  stopVoice(state_.voiceId);
  stopVoice(state_.idleVoiceId);
  const int draw = engine::Random::shared().uniformInt(1, 3);
  state_.idleVoiceId = audio().playEffect(kReminders[draw - 1]);
}

void HairDesignScene::EnabledKeyBack() {
  keyListener_->setEnabled(true);
}

void HairDesignScene::setIsSFX() {
  audio().stopEffect(state_.pencilId);
  state_.pencilPlaying = false;
}

void HairDesignScene::stopVoice(unsigned& id) {
  // An id of 0 means nothing has been played yet. The id is not cleared here, so it may name a
  // sound that has already ended.
  if (id != 0) audio().stopEffect(id);
}

void HairDesignScene::restartIdleTimer() {
  stopVoice(state_.idleVoiceId);
  // Removing the old schedule first makes the full 15 seconds count from this moment.
  unschedule(kIdleKey);
  schedule([this](float) { idleVocal(); }, kIdleKey, kIdleSeconds);
}

void HairDesignScene::stopIdleTimer() {
  stopVoice(state_.idleVoiceId);
  unschedule(kIdleKey);
}

// --- leaving -------------------------------------------------------------------

// Everything the scene had pending stops and input goes off until the next
// scene is shown, so nothing of this visit can run in the one that follows.
void HairDesignScene::leave() {
  unscheduleAllCallbacks();
  // Cancels everything queued through later(), so a caller that wants delayed work of its own has
  // to queue it after leave().
  stopAllActions();
  audio().stopAllEffects();
  eventDispatcher().setEnabled(false);
}

void HairDesignScene::pressPickerButton() {
  // Comes first because it stops all sounds and actions: the tap sound, the button's effect and
  // the delayed change of scene below would otherwise be cut off.
  leave();
  TapSound();
  ScaleInOutEffectOnce(pickerButton_);
  // Still fires with the dispatcher off, since that stops input and not actions.
  later(kPickerSeconds, [this] { onBackToPicker(); });
}

void HairDesignScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  // Both listeners go off before the change of scene begins, so a second press or a touch cannot
  // start it again.
  touchListener_->setEnabled(false);
  keyListener_->setEnabled(false);
  // A popup of this visit goes with it; the picker must not inherit its lock.
  popup_open = false;
  leave();
  engine::Director::getInstance()->replaceScene(
      TransitionRoundFade::create(kBackKeySeconds, HairSelection::createScene()));
}

}  // namespace hairstyles
