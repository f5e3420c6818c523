/*
 * Builds the common piercing scene and supplies the small steps its touch handlers share: voices,
 * hints, tool locking, completion and the well-done popup. Set-up runs in a fixed order, because
 * the opening hint reads the target probe made with the scenery, and the scenery in turn calls
 * into the derived scene's heroine. Progress lives in state_, while icon opacity decides which
 * tools react and the background's running actions decide whether touches are accepted. At the
 * end, phase_cmplt shows the Done button, pressDone waits two seconds, and onShowWellDone puts up
 * the popup.
 */
#include "activities/piercing_tattoo_outfit/piercing_scene.h"

#include "activities/piercing_tattoo_outfit/piercing_layout.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace piercing;

namespace {

constexpr const char* kStartVocalKey = "Start_Vocal";
constexpr const char* kKeyBackKey = "EnableKeyBack";
constexpr float kLevelScreenFade = 0.1f;
constexpr int kHandHintEndless = -1;

}  // namespace

// --- set-up -------------------------------------------------------------------

bool PiercingScene::init() {
  // A failed base set-up stops here, before any listener or child is made.
  if (!Layer::init()) return false;
  shell::announceScreen(config_.screenName);
  createListeners();
  shell::enterLevel(config_.level);

  particles_ = ParticleSetup::create();
  if (particles_) addChild(particles_, kHudZ);
  hint_ = HintAnimation::create();
  // Later steps use both pointers without checking them, for instance phase_cmplt and handHint, so
  // set-up fails here instead of going on with a null one.
  if (!particles_ || !hint_) {
    engine::log::error(config_.sceneName, "the hint or particle layer could not be made");
    return false;
  }
  addChild(hint_, kHudZ);
  createButtons();
  // Reset before the scenery and panel are built, because both the SetUp moment and eyeblink can
  // reach derived code that reads the state.
  state_ = PiercingState{};
  createScenery();
  create_panel();
  eyeblink();
  scheduleOnce([this](float) { Start_Vocal(); }, kVoiceAfter, kStartVocalKey);
  toolProbe_ = createSprite(this, kProbeFile, kParked);
  toolProbe_->setVisible(false);
  // The hint leads from the marker's icon to the target probe, so createScenery must have run by
  // now. The marker is the only tool unlocked at this point.
  hint_->OneWayHintAnimation(kFirstHintDelay, kIcons[kMarker].x, kIcons[kMarker].y,
                             targetProbe_->getPositionX(), targetProbe_->getPositionY(),
                             kHandHintEndless, 2);
  applyTallLayout(*this, background_);
  return true;
}

void PiercingScene::createListeners() {
  // The key listener starts disabled, and the scheduled EnableKeyBack turns it on after one
  // second.
  keyListener_ = listenToKeys(this, false);
  scheduleOnce([this](float) { EnableKeyBack(); }, kKeyBackAfter, kKeyBackKey);

  touchListener_ = listenToTouches(this);
}

void PiercingScene::createButtons() {
  // The same extra height lifts the level button and the Done button, so both shift together when
  // I5_Height changes. With I5_Height at 10 it would be 29 points.
  const float tall = 2.9f * float(I5_Height);
  levelButton_ = createSprite(this, kLevelButtonFile, kLevelButtonAt + Vec2(0, tall), kHudZ);
  levelButton_->setScaleY(BtnScaleY);
  // There is no next or previous level here: both stay parked.
  nextButton_ = createSprite(this, kNextButtonFile, kParked, kHudZ);
  nextButton_->setScaleY(BtnScaleY);
  previousButton_ = createSprite(this, kNextButtonFile, kParked, kHudZ);
  previousButton_->setFlippedX(true);
  previousButton_->setScaleY(BtnScaleY);
  doneButton_ = createSprite(this, kDoneButtonFile,
                             Vec2(kDoneButtonX, config_.doneButtonBaseY + tall - 25), kHudZ);
  // Hidden until phase_cmplt shows it.
  doneButton_->setVisible(false);
}

void PiercingScene::createScenery() {
  background_ = createSprite(this, config_.background, kScreenCentre, 0);
  // The delay changes nothing on screen; it only keeps an action running on the background, which
  // makes touch starts refused for the first 6.5 seconds.
  background_->runAction(engine::DelayTime::create(kIntroLock));
  heroineLayer_ = engine::Layer::create();
  addChild(heroineLayer_, 0);
  // The heroine layer is already attached here, so a derived scene can add its sprites to it
  // straight away.
  createHeroine();
  targetProbe_ = createSprite(this, kProbeFile, config_.target, 0);
  targetProbe_->setVisible(false);
  markSign_ = createSprite(this, kMarkSignFile, config_.target, 0);
  markSign_->setVisible(false);
  bowl_ = createSprite(this, kBowlFile, kBowlAway, 0);
  drillMark_ = createSprite(this, kDrillMarkFile, config_.drillMark, 0);
  drillMark_->setVisible(false);
  blood_ = createSprite(this, kBloodFile, config_.blood, 0);
  blood_->setVisible(false);
  blood_->setOpacity(255);
  // Sent once all scenery exists but before create_panel, so a derived scene reacting to SetUp
  // finds the tool sprites, tabs and heroine jewellery still null.
  reachMoment(Moment::SetUp);
}

void PiercingScene::create_panel() {
  toolPanel_ = engine::Layer::create();
  addChild(toolPanel_, 0);
  createSprite(toolPanel_, kPanelArtFile, kPanelArtAt);
  for (int t = 0; t < kToolCount; ++t) {
    const auto i = static_cast<size_t>(t);
    panelButtons_[i] = createSprite(toolPanel_, kPanelButtonFile, kPanelButtons[i]);
    icons_[i] = createSprite(toolPanel_, numberedFile(kIconPattern, t), kIcons[i]);
    // The marker keeps its full opacity and is therefore pickable from the start. The others get
    // the scene's locked values until unlock raises them to 255.
    if (t != kMarker) {
      panelButtons_[i]->setOpacity(config_.lockedButtonOpacity);
      icons_[i]->setOpacity(config_.lockedIconOpacity);
    }
  }
  marker_ = createSprite(this, kMarkerFile, kParked, kHeldToolZ);
  cotton_ = createSprite(this, kDryCottonFile, kParked, kHeldToolZ);
  gun_ = createSprite(this, kGunFile, kParked, kHeldToolZ);
  gun_->setFlippedX(config_.gunMirrored);
  // A child of the gun, so it follows every move of the gun, and kGunPartAt is measured in the
  // gun's own space. The z of -1 draws it behind the gun, and both pictures take the same mirror
  // flag so that they face the same way.
  gunPart_ = createSprite(gun_, kGunPartFile, kGunPartAt, -1);
  gunPart_->setFlippedX(config_.gunMirrored);
  wipe_ = createSprite(this, kWipeFile, kParked, kHeldToolZ);
  createJewelleryPanel();
  heroineStud_ = createSprite(this, config_.firstStudFile, config_.studAt, 0);
  // Scale 0 hides the heroine's stud, and the ring below, while the sprites already exist at their
  // final places.
  heroineStud_->setScale(0);
  heroineRing_ = createSprite(this, config_.firstRingFile, config_.ringAt, 0);
  heroineRing_->setScale(0);
}

void PiercingScene::createJewelleryPanel() {
  jewelleryPanel_ = engine::Layer::create();
  jewelleryPanel_->setPosition(kJewelleryPanelAway);
  // Besides standing 1000 points to the right, the panel is shrunk to nothing, so showing it takes
  // both a move and a scale change.
  jewelleryPanel_->setScale(0);
  addChild(jewelleryPanel_, config_.jewelleryPanelZ);
  ringTab_ = createSprite(jewelleryPanel_, kRingTabFile, kRingTabAt, 0);
  studTab_ = createSprite(jewelleryPanel_, kStudTabFile, kStudTabAt, 0);
  for (int n = 1; n <= kItemCount; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    // Ring n and stud n share one place, and the scales decide which row is seen: rings start at
    // 1, studs at 0. File numbers run from 1 to 6 while the arrays run from 0 to 5, hence n - 1.
    const Vec2 at{kFirstItemX + kItemStep * float(n - 1), kItemY};
    rings_[i] = createSprite(jewelleryPanel_, numberedFile(kRingPattern, n), at, config_.itemZ);
    rings_[i]->setScale(1);
    studs_[i] = createSprite(jewelleryPanel_, numberedFile(kStudPattern, n), at, config_.itemZ);
    studs_[i]->setScale(0);
  }
}

void PiercingScene::EnableKeyBack() {
  keyListener_->setEnabled(true);
}

void PiercingScene::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void PiercingScene::Start_Vocal() {
  // A kept voice has its id stored, so the next spoken line cuts it off. Otherwise it plays on
  // under whatever is said next.
  if (config_.openingVoiceKept) {
    sayVoice(config_.openingVoice);
  } else {
    playEffectOnce(config_.openingVoice);
  }
}

// --- voices -------------------------------------------------------------------

void PiercingScene::stopVoice() {
  // An id of 0 means nothing has been stored yet. The id is not cleared after the stop, so a later
  // call may pass one that has already ended.
  if (state_.voiceId) engine::AudioEngine::getInstance()->stopEffect(state_.voiceId);
}

void PiercingScene::sayVoice(const char* file) {
  stopVoice();
  state_.voiceId = engine::AudioEngine::getInstance()->playEffect(file);
}

// The new sound's id is not stored, so a later stopVoice cannot reach it; state_.voiceId still
// names the voice before it.
void PiercingScene::sayOnce(const char* file) {
  stopVoice();
  playEffectOnce(file);
}

// --- the end ------------------------------------------------------------------

void PiercingScene::phase_cmplt() {
  // Touch ends can schedule this more than once. The flag lets the first call through, so the
  // burst, the pulse and the closing voice are not repeated.
  if (state_.phaseDone) return;
  state_.phaseDone = true;
  // Uses the same background lock as the opening; a scene with 0 here adds no extra wait.
  if (config_.completionLock > 0)
    background_->runAction(engine::DelayTime::create(config_.completionLock));
  particles_->ResetParticle(true, kScreenCentre, config_.completionBurstDelay);
  doneButton_->setVisible(true);
  ScaleInOutEffect(doneButton_);
  stopVoice();
  // Must come before the completion voice, which would otherwise be silenced along with everything
  // else.
  if (config_.completionStopsAllEffects) engine::AudioEngine::getInstance()->stopAllEffects();
  playEffectOnce(config_.completionVoice);
}

void PiercingScene::pressDone() {
  // A second tap before the popup arrives would open a second one.
  state_.doneTapped = true;
  TapSound();
  // Ends the pulse that phase_cmplt started on the button.
  doneButton_->stopAllActions();
  runAction(engine::Sequence::create(engine::DelayTime::create(kPopupAfterDone),
                                     engine::CallFunc::create([this] { onShowWellDone(); })));
  // Happens at once, not after the two-second wait, so no ring or stud can be tapped while the
  // popup is on its way.
  jewelleryPanel_->setPosition(kParked);
}

void PiercingScene::onShowWellDone() {
  WellDonePopup* popup = WellDonePopup::create();
  if (!popup) {
    engine::log::error(config_.sceneName, "the well-done popup could not be made");
    return;
  }
  popup_ = popup;
  // wellDoneGlobal returns a reference to the pointer, so this passes the address of the level's
  // own global and not of a local copy.
  popup->holdIn(&wellDoneGlobal());
  addChild(popup, kPopupZ);
}

void PiercingScene::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelScreenFade);
}

// --- small steps ----------------------------------------------------------------

void PiercingScene::markDone(int tool) {
  const auto i = static_cast<size_t>(tool);
  // stepDone has entries for the first four tools only, so the jewellery, index 4, must skip this
  // write. The tool must be 0 to 4: kSoakedCotton, 100, would run past the panel arrays.
  if (tool < kStepCount) state_.stepDone[i] = 1;
  panelButtons_[i]->setOpacity(kDone);
  // 200 is not the exact 255 that makes an icon react, so a finished tool cannot be picked again
  // until unlock is called for it.
  icons_[i]->setOpacity(kDone);
}

void PiercingScene::unlock(int tool) {
  const auto i = static_cast<size_t>(tool);
  panelButtons_[i]->setOpacity(kPickable);
  icons_[i]->setOpacity(kPickable);
}

void PiercingScene::setHintZ(int z) {
  reorderChild(hint_, z);
}

// Reads the target probe at the moment of the call. Only the whole part of `seconds` is passed on,
// so 1.5 becomes 1.
void PiercingScene::handHint(float delay, Vec2 from, float seconds) {
  const Vec2 to = targetProbe_->getPosition();
  hint_->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, kHandHintEndless,
                             static_cast<int>(seconds));
}

void PiercingScene::toolBurst() {
  particles_->ResetParticle(false, targetProbe_->getPosition(), 0.3f);
}

// Checks the first `count` steps in tool order: stepsDone(2) needs the marker and the cotton. A
// count of 0 gives true, and more than kStepCount would read past the array.
bool PiercingScene::stepsDone(int count) const {
  for (int s = 0; s < count; ++s)
    if (state_.stepDone[static_cast<size_t>(s)] != 1) return false;
  return true;
}

// The tall layout squashes this layer, so a raw touch location would miss sprites placed in design
// points; this brings it into the space of the probes and tools.
Vec2 PiercingScene::toLayer(const engine::Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}
