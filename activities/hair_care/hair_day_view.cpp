/*
 * Runs the hair-colouring scene: builds it, follows the finger with brush and eyes, and times the
 * blinks and voices. A touch that lands on a brush sets isBrushInHand and isTouch; moves then
 * paint, and the release sends the brush home under a timed lock that setIsTouch lifts. Touches
 * away from the home button move the eyes even without a brush. A panel switch can end a stroke
 * early through endStroke. These paths share the flags in state_, so a change to one has to be
 * checked against the others.
 */
#include "activities/hair_care/hair_day_view.h"

#include "activities/hair_care/hair_day_actions.h"
#include "activities/hair_care/hair_day_images.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/google_analytics.h"
#include "shell/level_entry.h"
#include "shell/screen_announcement.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/leaving_press.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using namespace hair_day;

namespace {

constexpr int kLevel = 1;
constexpr const char* kStartingVocalKey = "HairDayView.StartingVocal";
constexpr const char* kKeyBackKey = "HairDayView.EnabledKeyBack";
constexpr float kStartingVocalAfter = 1;
constexpr float kKeyBackAfter = 2;
constexpr float kReturnSeconds = 0.3f;
constexpr float kHandAfterReturn = 0.3f;

}  // namespace

engine::Scene* HairDayView::scene() {
  return sceneWithLayer<HairDayView>();
}

HairDayView* HairDayView::create() {
  return engine::createInitialized<HairDayView>();
}

bool HairDayView::init() {
  if (!Layer::init()) return false;
  // The covers are the one thing that can fail; make them before anything is
  // announced, so a failed set-up leaves nothing behind.
  if (!createCovers()) return false;

  shell::announceScreen(analyticsScreenName("HairDayView"));
  scheduleOnce([this](float) { StartingVocal(); }, kStartingVocalAfter, kStartingVocalKey);
  shell::enterLevel(kLevel);

  createHomeButton();
  createCharacter();
  // Works on the parts and the timer sprite that createCharacter has just made.
  setEyeBlink();
  // Remembers the rest places. Later shifts are added to these, not to the current position, so
  // the eyes do not wander off.
  for (size_t i = 0; i < eyeStart.size(); ++i)
    eyeStart[i] = parts_[static_cast<size_t>(kEyeballParts[i])]->getPosition();
  glitterOverlay = engine::Sprite::create(glitterPictureFile(2));
  glitterOverlay->setPosition(kGlitterOverlayAt);
  glitterOverlay->setOpacity(0);
  addChild(glitterOverlay, kGlitterZ);
  createPanel();
  createMenus();
  // The order matters from here: the choices scale buttons made by createMenus, the brushes tint
  // bases made by createCharacter, and the hints are placed from brushHome, which createBrushes
  // sets.
  selectFirstChoices();
  preDrawCovers();
  createBrushes();
  createHints();
  createCompletionDots();
  setCompeletionDot(1);
  applyTallLayout(*this, background_);
  // The key listener is added 2 s in; until then this view hears no keys.
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackAfter, kKeyBackKey);
  switchTouchOn();
  return true;
}

void HairDayView::switchTouchOn() {
  touchListener_ = listenToTouches(this, {.swallow = true});
  eventDispatcher().setEnabled(true);
}

void HairDayView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void HairDayView::EnabledKeyBack() {
  keyListener_ = listenToKeys(this);
}

void HairDayView::StartingVocal() {
  playEffectOnce(kOpeningVoice);
}

engine::Vec2 HairDayView::toLayer(engine::Vec2 world) const {
  return convertToNodeSpace(world);
}

// --- touches -------------------------------------------------------------------

bool HairDayView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  state_.lastTouch = toLayer(touch->getLocation());
  if (popup_open) return true;

  if (boxHolds(homeButton_, state_.lastTouch)) {
    pressLeavingButton(*this, *homeButton_, [this] { onBackToLevels(); });
    // False declines the touch, so this listener gets neither its moves nor its release.
    return false;
  }
  // True without a stroke keeps the touch, so the eyes can follow the finger while the brush is
  // locked.
  if (state_.isTouch) return true;

  for (engine::Sprite* brush : brushes) {
    if (!boxHolds(brush, state_.lastTouch)) continue;
    // The idle pulse would go on changing the scale, so it is stopped and scale 1 restored before
    // the brush follows the finger.
    brush->stopAllActions();
    brush->setRotation(kBrushAngle);
    brush->setScale(1);
    state_.isBrushInHand = true;
  }
  if (!state_.isBrushInHand) return true;

  handHint->setOpacity(0);
  roundHint->setOpacity(255);
  checkIsHairColorChang();
  playEffectOnce(kPickUpSound);
  state_.isTouch = true;
  return true;
}

void HairDayView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  state_.lastTouch = toLayer(touch->getLocation());
  if (state_.isBrushInHand) {
    homeButton_->setVisible(false);
    handHint->setOpacity(0);
    paintStroke(state_.lastTouch, toLayer(touch->getPreviousLocation()));
  }
  setEyeRotation();
}

void HairDayView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  state_.lastTouch = toLayer(touch->getLocation());
  homeButton_->setVisible(true);
  for (size_t i = 0; i < eyeStart.size(); ++i)
    parts_[static_cast<size_t>(kEyeballParts[i])]->setPosition(eyeStart[i]);
  touchEndAction();
}

void HairDayView::touchEndAction() {
  // Without a running stroke, or with the brush already on its way, the release changes nothing;
  // otherwise a second return would start.
  if (!state_.isTouch || state_.isReturning) return;
  roundHint->setOpacity(0);
  handHint->runAction(
      engine::Sequence::create(engine::DelayTime::create(kHandAfterReturn), opacityNow(255)));
  eraseStamp->setPosition(kParked);
  brushProbe->setPosition(kParked);
  engine::Sprite* brush = this->brush(state_.activeRegion);
  // Turn, move and pulse run side by side: from -40 degrees to 0 and home within 0.3 s.
  brush->runAction(engine::RotateTo::create(kReturnSeconds, 0));
  brush->runAction(engine::MoveTo::create(kReturnSeconds, brushHome));
  brush->runAction(pulseForever(kChosenScale));
  state_.isBrushInHand = false;
  state_.isReturning = true;
  scheduleOnce([this](float) { setIsTouch(); }, kReturnLock, kSetIsTouchKey);
}

void HairDayView::setIsTouch() {
  state_.isTouch = false;
  state_.isReturning = false;
}

void HairDayView::endStroke() {
  if (!state_.isBrushInHand) return;
  // The finger that held the brush may still be down: its moves must paint
  // nothing and its release must not bring a brush back.
  state_.isBrushInHand = false;
  // isTouch is still true from the pick-up; with this flag set as well, touchEndAction returns at
  // once.
  state_.isReturning = true;
  scheduleOnce([this](float) { setIsTouch(); }, kPanelLock, kSetIsTouchKey);
}

// --- eyes and voices -----------------------------------------------------------

void HairDayView::setEyeBlink() {
  // Parts 7 and 5 go clear while part 8 goes opaque, for the same 0.3 s, and then all three swap
  // back.
  for (int part : {kOpenEyesPart, kFadedLidPart})
    parts_[static_cast<size_t>(part)]->runAction(engine::Sequence::create(
        opacityNow(0), engine::DelayTime::create(kBlinkShut), opacityNow(255)));
  parts_[kClosedEyesPart]->runAction(engine::Sequence::create(
      opacityNow(255), engine::DelayTime::create(kBlinkShut), opacityNow(0)));
  // Clearing the old delay leaves one pending blink, so repeated calls don't stack up.
  blinkTimer->stopAllActions();
  blinkTimer->runAction(engine::Sequence::create(
      engine::DelayTime::create(kBlinkEvery), engine::CallFunc::create([this] { setEyeBlink(); })));
}

void HairDayView::setEyeRotation() {
  const engine::Vec2 reference =
      parts_[kEyeFrame]->convertToWorldSpace(parts_[kEyeReferencePart]->getPosition());
  // Scaled to one eightieth: a finger 400 right of and 200 below the reference shifts both
  // eyeballs by (5, -2.5).
  const engine::Vec2 shift = (state_.lastTouch - reference) * kEyeFollow;
  for (size_t i = 0; i < eyeStart.size(); ++i)
    parts_[static_cast<size_t>(kEyeballParts[i])]->setPosition(eyeStart[i] + shift);
}

void HairDayView::randAprs() {
  // Any action on the layer holds the praise back: the cooldown, or the
  // pending hand-over to the well-done popup.
  if (getNumberOfRunningActions() > 0) return;
  runAction(engine::DelayTime::create(kPraiseCooldown));
  // The remainder by the 12 voices stays within 0 to 11, so it is a valid entry for any random
  // number.
  const uint32_t r = engine::Random::shared().next() % kPraiseVoices.size();
  playEffectOnce(kPraiseVoices[r]);
}
