// The face spa around its tools: the opening lock and voice, the blink, the
// pages and their arrows, the completion and the two ways out.
#include "activities/cleaning/spa_view.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/well_done_popup.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace spa;

namespace {

// A fade of zero seconds sets the opacity at once but is still an action, so it can stand as a
// step in a Sequence.
engine::FiniteTimeAction* opacityNow(uint8_t opacity) {
  return engine::FadeTo::create(0, opacity);
}

// One blink cycle of a picture: `open` for the open eyes, then the other.
engine::Action* blinkLoop(uint8_t open, uint8_t shut) {
  // One cycle lasts 2 + 0.3 = 2.3 s. Pictures given swapped values and started together alternate:
  // (255, 0) for the open eyes, (0, 255) for the lids.
  return engine::RepeatForever::create(
      engine::Sequence::create(opacityNow(open), engine::DelayTime::create(kBlinkOpenSeconds),
                               opacityNow(shut), engine::DelayTime::create(kBlinkShutSeconds)));
}

}  // namespace

// --- locks, voices, the host ---------------------------------------------------

void SpaView::Touch_Enable() {
  eventDispatcher().setEnabled(true);
}

void SpaView::moreappHide() {
  demoClass::VOKPromotion_HideMoreButton();
}

void SpaView::Start_Vocal() {
  // Kept as the last voice, so the next playVoice call cuts the opening line off instead of
  // talking over it.
  state_.voiceId = audio().playEffect(kOpeningVoice);
  // Re-arming the pending unlock restarts it: input returns 1.67 s from now.
  scheduleOnce([this](float) { Touch_Enable(); }, kUnlockAfterVoice, "Touch_Enable");
}

void SpaView::EnabledKeyBack() {
  keyListener_ = ignoreKeys(this);
}

// Stopping the last voice first keeps two lines from overlapping; tool loops have their own id and
// play on.
void SpaView::playVoice(const char* file) {
  audio().stopEffect(state_.voiceId);
  state_.voiceId = audio().playEffect(file);
}

void SpaView::RandomVocal() {
  // The remainder runs from 0 to 6 for the seven voices: 9 % 7 = 2 picks "THAT'S NICE .mp3".
  const uint32_t r = engine::Random::shared().next() % kPraiseVoices.size();
  playVoice(kPraiseVoices[r]);
}

// --- the eyes --------------------------------------------------------------------

void SpaView::CharacterEyeblink() {
  Sprite* open = heroinePart(kOpenEyes);
  Sprite* shut = heroinePart(kShutEyes);
  // The old loops stop before the new ones start, so the three pictures share one phase and
  // repeated calls do not stack loops.
  for (Sprite* s : {open, shut, eyelidCopy_}) s->stopAllActions();
  open->runAction(blinkLoop(255, 0));
  shut->runAction(blinkLoop(0, 255));
  eyelidCopy_->runAction(blinkLoop(0, 255));
}

void SpaView::CharacterEyeClose() {
  Sprite* open = heroinePart(kOpenEyes);
  Sprite* shut = heroinePart(kShutEyes);
  // A blink left running would overwrite the opacities set below within one cycle.
  for (Sprite* s : {open, shut, eyelidCopy_}) s->stopAllActions();
  open->setOpacity(0);
  shut->setOpacity(255);
  eyelidCopy_->setOpacity(255);
}

// --- pages ------------------------------------------------------------------------

bool SpaView::turnPage(Sprite* arrow, int step) {
  if (!boxHolds(arrow, state_.touchPoint)) return false;
  // A locked arrow (150) holds the page at either end. One that is still pulsing refuses for the
  // 0.4 s of its pulse, so a quick second tap does not skip a page.
  if (arrow->getOpacity() != kUsable || arrow->getNumberOfRunningActions() > 0) return false;
  CharacterEyeblink();
  resetAllInNextPrev();
  TapSound();
  arrow->runAction(
      engine::Sequence::create(engine::ScaleTo::create(kArrowPulseSeconds, kArrowPulseScale),
                               engine::ScaleTo::create(kArrowPulseSeconds, 1)));
  state_.page += step;
  Next_Previous_Touch();
  return true;
}

void SpaView::Next_Previous_Touch() {
  for (Sprite* i : icons_) {
    // Cuts off a glideHome still pending on an icon, which would scale it back to 1 on a page
    // already left.
    i->stopAllActions();
    i->setScale(0);
  }
  if (state_.page < 1 || state_.page > kLastReachablePage) return;
  const PageSpec& shown = kPages[static_cast<size_t>(state_.page - 1)];
  if (shown.next) nextArrow_->setOpacity(shown.next);
  if (shown.previous) previousArrow_->setOpacity(shown.previous);
  for (int n : shown.icons)
    if (n) icon(n)->runAction(engine::ScaleTo::create(kIconScaleSeconds, 1));
}

// A page turn throws away unfinished mask work. The texture, the dots' tags and the dot count are
// cleared together, since the count would otherwise disagree with the tags. The third and fourth
// towel icons keep their opacity.
void SpaView::resetAllInNextPrev() {
  CharacterEyeblink();
  maskTexture_->setTag(kSnapshotStale);
  state_.maskWashPending = 0;
  state_.maskDotCount = 0;
  unscheduleUpdate();
  maskTexture_->clear(0, 0, 0, 0);
  Hide_Water_Drops();
  for (Sprite* m : masks_) {
    m->setTag(0);
    m->setOpacity(0);
    m->setVisible(false);
  }
  setTowelIcon(kFirstTowel, kLocked);
  setTowelIcon(kSecondTowel, kLocked);
  for (Sprite* dot : dots_) dot->setTag(kDotUnpainted);
  for (int n : {kFirstCucumber, kSecondCucumber}) {
    // A cucumber still sliding onto an eye would slide back into view.
    tool(n)->stopAllActions();
    tool(n)->setPosition(kParking);
    tool(n)->setTag(kCucumberFree);
  }
  state_.leftCucumberPlaced = 0;
  state_.rightCucumberPlaced = 0;
}

void SpaView::setTowelIcon(int towel, uint8_t opacity) {
  icon(towel)->setOpacity(opacity);
}

// --- buttons -------------------------------------------------------------------------

void SpaView::HideOnShare() {
  // Hiding also disables the level button, since pressLevelButton ignores an invisible one.
  for (Sprite* b : {levelButton_, parkedNext_, parkedPrevious_}) b->setVisible(false);
}

void SpaView::ShowOnShare() {
  for (Sprite* b : {levelButton_, parkedNext_, parkedPrevious_}) b->setVisible(true);
}

bool SpaView::pressLevelButton() {
  if (!levelButton_->isVisible() || !boxHolds(levelButton_, state_.touchPoint)) return false;
  // Everything pending stops before the leaving sequence starts, because a later stopAllActions
  // would cancel that too; likewise the tap sound comes after stopAllEffects. A pending unlock is
  // dropped here as well, so it cannot turn input back on during the 0.5 s delay.
  unscheduleAllCallbacks();
  unscheduleUpdate();
  stopAllActions();
  audio().stopAllEffects();
  TapSound();
  eventDispatcher().setEnabled(false);
  ScaleInOutEffectOnce(levelButton_);
  runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay),
                                     engine::CallFunc::create([this] { onBackToLevels(); })));
  return true;
}

void SpaView::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLeaveFadeSeconds);
}

// --- the end -------------------------------------------------------------------------

void SpaView::viewDone() {
  // The flag makes the ending run once, however often this is called after the last step.
  if (state_.completed || !state_.allStepsDone()) return;
  state_.completed = true;
  unschedule("viewDone");
  parkedNext_->setVisible(true);
  // The wait runs on this node, so pressing the level button within these 2 s cancels the popup
  // through stopAllActions.
  runAction(engine::Sequence::create(engine::DelayTime::create(kPopupDelay),
                                     engine::CallFunc::create([this] { onShowWellDone(); })));
  if (par) par->ResetParticle(true, kScreenCentre, kPhaseBurstDelay);
  // Ends a loop that a tool in hand may still be playing, ahead of its release.
  audio().stopEffect(state_.effectId);
  playVoice(kFinishVoice);
  engine::log::debug("SpaView", "completed");
}

void SpaView::onShowWellDone() {
  popup_ = WellDonePopup::create();
  if (!popup_) {
    engine::log::error("SpaView", "the well-done popup could not be made");
    return;
  }
  popup_->holdIn(&WD_Obj2);
  addChild(popup_, kZPopup);
}
