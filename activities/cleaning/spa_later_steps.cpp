// Pages 3 to 5 of the face spa: the steamer, the cucumber eye masks and the
// shower that washes them off, the tweezers and the pimple tool.
#include "activities/cleaning/spa_view.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/image_change.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace spa;

namespace {

// Works the later spa tools move by move: a tool's box or a probe near the finger is tested
// against its targets, and hits are recorded in tags, counters or opacity. When a step's last
// target is done it ends the tool and gives its praise, guarded by a flag in state_ because
// further moves keep arriving. The cucumbers go round a cycle: moveCucumber lays them, the shower
// makes them fall, and CucumberDelay gives back their icons. Timers that free the hand first
// compare a saved holds count with the current one.
void hideEyeMaskRings() {
  for (HintAnimation* h : {hint_eyemask[0], hint_eyemask[1]})
    if (h) h->HideRoundHint();
}

}  // namespace

// --- steam ----------------------------------------------------------------------------

void SpaView::moveSteamer() {
  CharacterEyeClose();
  particle(Effect::Steam)->setPosition(state_.touchPoint + kSteamParticleOffset);
  Sprite* steamer = tool(kSteamer);
  if (!boxesMeet(steamer, mask(2))) return;
  // `before` is the count without this contact, so one more than the needed number is required:
  // were it 10, counts 0 to 9 return and the eleventh contact goes on.
  const int before = state_.steamContacts++;
  if (before < kSteamContactsNeeded || steamer->getOpacity() != kUsable) return;
  // 254 marks the steam as given; the count never goes back.
  steamer->setOpacity(kDecoration);
  // A zero delay puts the completion on a later scheduler tick, so the tool is not ended in the
  // middle of its own move.
  scheduleOnce([this](float) { steamComplition(); }, 0, "steamComplition");
}

void SpaView::steamComplition() {
  setTowelIcon(kThirdTowel, kUsable);
  Show_Water_Drops();
  // A repeated steaming still brings the towel and the drops; only the praise and the voice are
  // limited to the first time.
  if (!state_.steamDone) {
    CharacterEyeblink();
    state_.steamDone = 1;
    if (par) par->ResetParticle(false, kScreenCentre, kBurstDelay);
    playVoice(kSteamDoneVoice);
    RandomVocal();
  }
  toolEnd(kSteamer, true);
}

// --- cucumbers ------------------------------------------------------------------------

void SpaView::moveCucumber() {
  Sprite* cucumber = tool(state_.currentTool);
  const engine::Rect box = cucumber->getBoundingBox();
  // At most one cucumber is laid a move, and a box touching both eyes goes to the left one if that
  // is free.
  if (box.intersectsRect(kLeftEye.target) && state_.leftCucumberPlaced == 0) {
    layCucumber(cucumber, kLeftEye, state_.leftCucumberPlaced);
  } else if (box.intersectsRect(kRightEye.target) && state_.rightCucumberPlaced == 0) {
    layCucumber(cucumber, kRightEye, state_.rightCucumberPlaced);
  }
  // 2 means laid. Remove_Cucumber sets both back to 0, so eyeMaskPraised is what keeps a second
  // pair from being praised again.
  if (state_.leftCucumberPlaced == 2 && state_.rightCucumberPlaced == 2 && !state_.eyeMaskPraised) {
    state_.eyeMaskPraised = true;
    state_.eyeMaskDone = 1;
    if (par) par->ResetParticle(false, kFaceBurst, kBurstDelay);
    RandomVocal();
  }
}

// `placed` refers to the eye's own field in state_, so setting it here closes that eye to the next
// cucumber.
void SpaView::layCucumber(Sprite* cucumber, const Eye& eye, int& placed) {
  audio().playEffect(kCucumberPutSound);
  placed = 2;
  reorderChild(cucumber, kZCharacter);
  cucumber->stopAllActions();
  cucumber->runAction(engine::MoveTo::create(kCucumberLaySeconds, eye.rest));
  hideEyeMaskRings();
  cucumber->setTag(kCucumberResting);
  // Empties the hand, so later moves no longer act on the cucumber now gliding to the eye.
  state_.currentTool = 0;
  CharacterEyeClose();
}

void SpaView::moveCucumberShower() {
  particle(Effect::Shower)->setPosition(state_.touchPoint + kCucumberShowerParticleOffset);
  showerProbe_->setPosition(state_.touchPoint + kShowerProbeOffset);
  CharacterEyeClose();
  const Vec2 probe = showerProbe_->getPosition();
  if (probe.y > kCucumberZoneMinY && probe.x > kCucumberZoneMinX && probe.x < kCucumberZoneMaxX) {
    audio().playEffect(kCucumberPickSound);
    Remove_Cucumber();
    hideEyeMaskRings();
  }
  Sprite* first = tool(kFirstCucumber);
  Sprite* second = tool(kSecondCucumber);
  // Both tags read washed only just after Remove_Cucumber took laid cucumbers off. Freeing them at
  // once makes the rest run once for each wash, although moves in the zone go on.
  if (first->getTag() != kCucumberWashed || second->getTag() != kCucumberWashed) return;
  first->setTag(kCucumberFree);
  second->setTag(kCucumberFree);
  CharacterEyeblink();
  if (state_.cucumberWashDone) return;
  dirt(3)->setPosition(kParking);
  state_.cucumberWashDone = 1;
  Show_Water_Drops();
  if (par) par->ResetParticle(false, kFaceBurst, kBurstDelay);
  // Saved before the timer starts, so that Delay can tell whether the hand has picked something
  // else since.
  state_.washHold = state_.holds;
  scheduleOnce([this](float) { Delay(); }, kDelaySeconds, "Delay");
  RandomVocal();
}

void SpaView::Remove_Cucumber() {
  // Read before both fields are cleared below. One laid cucumber is enough to mark the pair as
  // washed, so a wash with only one eye covered also completes.
  const bool anyPlaced = state_.leftCucumberPlaced == 2 || state_.rightCucumberPlaced == 2;
  for (int n : {kFirstCucumber, kSecondCucumber}) {
    Sprite* cucumber = tool(n);
    cucumber->setTag(anyPlaced ? kCucumberWashed : kCucumberFree);
    // Keeps x, so each falls straight down from where it lies.
    cucumber->runAction(
        engine::MoveTo::create(kCucumberFallSeconds, {cucumber->getPositionX(), kCucumberGoneY}));
    reorderChild(cucumber, kZCucumber);
  }
  // Every move in the zone pushes the return back.
  state_.cucumberHold = state_.holds;
  scheduleOnce([this](float) { CucumberDelay(); }, kCucumberDelaySeconds, "CucumberDelay");
  state_.leftCucumberPlaced = 0;
  state_.rightCucumberPlaced = 0;
}

void SpaView::CucumberDelay() {
  setTowelIcon(kFourthTowel, kUsable);
  CharacterEyeblink();
  for (int n : {kFirstCucumber, kSecondCucumber}) {
    // The fall may still be running and would pull the cucumber away from its parking place.
    tool(n)->stopAllActions();
    tool(n)->setPosition(kParking);
    tool(n)->setScale(0);
    icon(n)->setScale(1);
  }
  // The hand that washed is freed; a tool picked since is the player's.
  if (state_.holds != state_.cucumberHold) return;
  glideHome(kCucumberShower);
  parkHelpers();
  audio().stopEffect(state_.effectId);
  state_.currentTool = 0;
}

// Ends the wash's hold; a tool picked since the cucumbers' return freed the
// hand is the player's, not this timer's.
void SpaView::Delay() {
  // If the wash began at hold 7 and the count is now 8, the timer leaves the hand alone.
  if (state_.holds != state_.washHold) return;
  toolEnd(kUnpickedTool, true);
}

// --- tweezers ----------------------------------------------------------------------------

void SpaView::moveTweezers(Vec2 inCharacter) {
  pickProbe_->setPosition(inCharacter + kTweezersProbeOffset);
  const engine::Rect probe = pickProbe_->getBoundingBox();
  Sprite* tweezers = tool(kTweezers);
  for (Sprite* h : hairs_) {
    // There is no break after a hit, so one move can pluck every hair the probe touches.
    if (h->getTag() == kRemoved || !h->getBoundingBox().intersectsRect(probe)) continue;
    CharacterEyeClose();
    for (HintAnimation* ring : {hint_eyebrow[0], hint_eyebrow[1]})
      if (ring) ring->HideRoundHint();
    // A pluck while the pictures still change neither sounds nor restarts them.
    if (tweezers->getNumberOfRunningActions() == 0) {
      audio().playEffect(kHairPickSound);
      tweezers->runAction(
          engine::Sequence::create(ImageChange::create(kTweezersFrames[0], kTweezersFrameSeconds),
                                   ImageChange::create(kTweezersFrames[1], kTweezersFrameSeconds),
                                   ImageChange::create(kTweezersFrames[2], kTweezersFrameSeconds)));
    }
    // Tagged at once, while the hair is still flying, so the next move skips it and the check
    // below already counts it as gone.
    h->setTag(kRemoved);
    // The hair hops and spins one full turn together, then drops; the fall waits for both.
    h->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpBy::create(kHairJumpSeconds, {0, 0}, kHairJumpHeight, 1),
                              engine::RotateBy::create(kHairJumpSeconds, 360)),
        engine::MoveBy::create(kHairFallSeconds, {0, kHairFall})));
  }
  for (Sprite* h : hairs_)
    if (h->getTag() != kRemoved) return;
  // Once all hairs are gone, each further move gets this far, so the flag has to stop it.
  if (state_.hairsPraised) return;
  state_.hairsPraised = true;
  CharacterEyeblink();
  state_.tweezersDone = 1;
  toolEnd(kTweezers, true);
  toolBurst(mask(2)->getPosition());
  playVoice(kBrowsDoneVoice);
}

// --- the pimple tool ------------------------------------------------------------------------

void SpaView::movePimpleTool(Vec2 inCharacter) {
  pickProbe_->setPosition(inCharacter + kPimpleProbeOffset);
  const engine::Rect probe = pickProbe_->getBoundingBox();
  for (int k = 1; k <= kPimpleCount; ++k) {
    Sprite* dot = pimpleDot(k);
    // Pimples count from 1 but the hit boxes from 0, hence k - 1. The hit box, not the visible
    // dot, decides the touch.
    if (dot->getTag() == kRemoved || !pimpleHits_[k - 1]->getBoundingBox().intersectsRect(probe))
      continue;
    audio().playEffect(kPimpleSound);
    if (hint[k - 1]) hint[k - 1]->HideRoundHint();
    dot->setTag(kRemoved);
    pimple(k)->setTag(kRemoved);
    // The burst takes the dot's position, so it has to come before the dot is parked.
    AddParticle(this, kParticles[static_cast<size_t>(Effect::Pimple)].file, dot->getPosition(),
                false, false, kZPimpleBurst);
    dot->setPosition(kParking);
    pimple(k)->setPosition(kParking);
  }
  for (Sprite* dot : pimpleDots_)
    if (dot->getTag() != kRemoved) return;
  // The hit boxes never move, so only the flag keeps this from running again.
  if (state_.pimplesPraised) return;
  state_.pimplesPraised = true;
  state_.pimplesDone = 1;
  toolEnd(kPimpleTool, true);
  toolBurst(mask(2)->getPosition());
  playVoice(kPimplesDoneVoice);
}
