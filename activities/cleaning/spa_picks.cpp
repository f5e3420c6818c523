// The face spa's touches: picking a tool from the panel, carrying it, and
// sending it home.
#include "activities/cleaning/spa_view.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/sound_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace spa;

namespace {

bool isShower(int tool) {
  return tool == kFirstShower || tool == kSecondShower || tool == kCucumberShower;
}

}  // namespace

// --- touch start -------------------------------------------------------------------

bool SpaView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  if (popup_open) return true;
  // Page turns and the level button stop the per-frame update, so a touch start that gets this far
  // starts it again; unscheduling first keeps it registered once.
  unscheduleUpdate();
  scheduleUpdate();
  // A second finger finds the panel closed while a tool is in the first:
  // otherwise the held tool would be stranded and its loop's id lost.
  if (state_.currentTool == 0 && pickAt(touch)) return true;
  // After an ordinary pick this does nothing, because toolBegan has hidden the level button and a
  // press needs a visible one.
  pressLevelButton();
  return true;
}

// True when the pick ends the touch start at once (a cucumber).
bool SpaView::pickAt(engine::Touch* touch) {
  if (turnPage(nextArrow_, 1) || turnPage(previousArrow_, -1)) return false;
  for (int n : kPickOrder) {
    // Icons are children of their page layers, so the touch is tested in that layer's space and
    // not in the scene's.
    const Vec2 inPage = icon(n)->getParent()->convertToNodeSpace(touch->getLocation());
    if (!canPick(n, inPage)) continue;
    pick(n);
    return n == kFirstCucumber || n == kSecondCucumber;
  }
  return false;
}

// Opacity doubles as the lock: only exactly 255 can be picked, so a locked towel (150) and a
// decoration (254) both refuse. A shower must also have no action running on its icon or its tool,
// which keeps it unavailable for the 0.5 s that glideHome takes.
bool SpaView::canPick(int n, Vec2 touchInPage) const {
  Sprite* i = icon(n);
  if (!boxHolds(i, touchInPage) || i->getOpacity() != kUsable) return false;
  if (!isShower(n)) return true;
  return i->getNumberOfRunningActions() == 0 && tool(n)->getNumberOfRunningActions() == 0;
}

// The order matters: pickBefore sets a cucumber's z and starts the loops, toolBegan makes the tool
// current and puts it at the finger, and pickAfter then moves a shower above the finger,
// overriding that position.
void SpaView::pick(int n) {
  pickBefore(n);
  toolBegan(n, true);
  pickAfter(n);
}

void SpaView::ring(HintAnimation* h, Vec2 at) {
  if (h) h->RoundHint_small(at, kRingDelay);
}

void SpaView::pickBefore(int n) {
  for (const PickCue& cue : kPickCues) {
    if (cue.tool != n) continue;
    if (cue.voice) playVoice(cue.voice);
    if (cue.loop) state_.effectId = audio().playEffect(cue.loop, true);
  }
  switch (n) {
    case kFirstBrush:
      Hide_Water_Drops();
      // The matching shower opens this towel again when toolEnd sees it released high enough.
      setTowelIcon(kFirstTowel, kLocked);
      break;
    case kSecondBrush:
      Hide_Water_Drops();
      setTowelIcon(kSecondTowel, kLocked);
      break;
    case kFirstCucumber:
    case kSecondCucumber:
      ring(hint_eyemask[0], kEyeMaskRings[0]);
      ring(hint_eyemask[1], kEyeMaskRings[1]);
      CharacterEyeClose();
      reorderChild(tool(n), 50);
      audio().playEffect(kCucumberPickSound);
      break;
    case kTweezers:
      for (int brow = 0; brow < 2; ++brow) {
        for (int k = 1; k <= kHairsPerBrow; ++k) {
          // Hairs 1 to 4 belong to brow 0 and 5 to 8 to brow 1: brow 1 with k = 2 is hair 6. The
          // first hair still there rings its brow once, and the break leaves only the inner loop.
          if (hair(brow * kHairsPerBrow + k)->getTag() == kRemoved) continue;
          ring(hint_eyebrow[brow], kEyebrowRings[brow]);
          break;
        }
      }
      CharacterEyeClose();
      break;
    case kPimpleTool:
      CharacterEyeClose();
      // Pimple k rings the k-th hint layer; there are eleven, numbered from 0.
      for (int k = 1; k <= kPimpleCount; ++k) {
        Sprite* p = pimple(k);
        // A pimple that has moved from its table point gets no ring, even if it is not tagged as
        // removed.
        if (p->getTag() != kRemoved && p->getPosition() == kPimplePoints[k - 1])
          ring(hint[k - 1], kPimplePoints[k - 1]);
      }
      break;
    default:
      break;
  }
}

void SpaView::pickAfter(int n) {
  switch (n) {
    case kFirstBrush:
    case kSecondBrush:
      // The stroke starts at an offset from the finger: a touch at (400, 500) gives (320, 565).
      state_.lastStampPoint = state_.touchPoint + kStrokeStartOffset;
      mask(n == kFirstBrush ? 1 : 2)->setVisible(true);
      CharacterEyeClose();
      reset();
      if (n == kFirstBrush) playVoice(kMaskVoice);
      break;
    case kFirstShower:
    case kSecondShower:
    case kCucumberShower: {
      engine::ParticleSystem* shower = particle(Effect::Shower);
      reorderChild(shower, kZShowerParticleHeld);
      shower->resetSystem();
      shower->setPosition(state_.touchPoint + kShowerParticleOffset);
      tool(n)->setPosition(state_.touchPoint + kShowerHeld);
      if (n == kFirstShower) playVoice("WASH IT WITH SHOWER .mp3");
      break;
    }
    case kFirstCucumber:
    case kSecondCucumber:
      playVoice("PUT THE EYE MASK .mp3");
      break;
    case kPimpleTool:
      playVoice("REMOVE THE PIMPLES PLEASE .mp3");
      break;
    default:
      break;
  }
}

void SpaView::toolBegan(int n, bool) {
  // The range test comes first, so tool(n) is asked only for 1 to 26; a number without a tool
  // leaves the current hold as it was.
  Sprite* held = n >= 1 && n <= kIconCount ? tool(n) : nullptr;
  if (!held) return;
  audio().playEffect(kPickSound);
  HideOnShare();
  state_.currentTool = n;
  ++state_.holds;
  held->setPosition(state_.touchPoint);
  reorderChild(held, held->getLocalZOrder());
  icon(n)->setScale(0);
  held->setScale(1);
}

// --- moves ---------------------------------------------------------------------------

void SpaView::onTouchMoved(engine::Touch* touch, engine::Event*) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  const Vec2 inCharacter = characterLayer_->convertToNodeSpace(touch->getLocation());
  const int n = state_.currentTool;
  if (n == 0) return;
  tool(n)->setPosition(isShower(n) ? state_.touchPoint + kShowerHeld : state_.touchPoint);
  switch (n) {
    case kFirstBrush:
    case kSecondBrush:
      return moveBrush(inCharacter);
    case kFirstShower:
    case kSecondShower:
      return moveShower(n);
    case kFirstTowel:
    case kSecondTowel:
    case kThirdTowel:
    case kFourthTowel:
      return moveTowel();
    case kSteamer:
      return moveSteamer();
    case kFirstCucumber:
    case kSecondCucumber:
      return moveCucumber();
    case kCucumberShower:
      return moveCucumberShower();
    case kTweezers:
      return moveTweezers(inCharacter);
    case kPimpleTool:
      return movePimpleTool(inCharacter);
    default:
      return;
  }
}

// --- the end of a touch, and the way home ------------------------------------------------

void SpaView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  hideRings();
  ShowOnShare();
  // With no tool held the number is 0, so nothing flies home, but the helpers are still parked.
  toolEnd(state_.currentTool, true);
}

void SpaView::hideRings() {
  for (int k = 0; k < kPimpleCount; ++k)
    if (hint[k]) hint[k]->HideRoundHint();
  for (HintAnimation* h : {hint_eyemask[0], hint_eyemask[1], hint_eyebrow[0], hint_eyebrow[1],
                           DarkHint[1], DarkHint[2]})
    if (h) h->HideRoundHint();
}

bool SpaView::cucumberResting() const {
  return tool(kFirstCucumber)->getTag() == kCucumberResting ||
         tool(kSecondCucumber)->getTag() == kCucumberResting;
}

// Sends tool n home; park says whether the hold ends too. With park false, currentTool, the loop
// and the helpers stay as they are. The shower tests read currentTool and not n, so it has to be
// set until they are done and is cleared last.
void SpaView::toolEnd(int n, bool park) {
  if (state_.currentTool != kTweezers) ShowOnShare();
  if (n >= 1 && n <= kIconCount && tool(n)) {
    if (!cucumberResting()) CharacterEyeblink();
    // The finger's height counts, not the tool's: the first shower let go at y = 401 unlocks towel
    // 3 and shows the drops, while at y = 400 it does neither.
    if (state_.touchPoint.y > kDropsShownAboveY && isShower(state_.currentTool)) {
      if (state_.currentTool == kCucumberShower) {
        icon(kFourthTowel)
            ->runAction(
                engine::Sequence::create(engine::DelayTime::create(kFourthTowelUnlockSeconds),
                                         engine::FadeTo::create(0, kUsable)));
      } else {
        setTowelIcon(state_.currentTool == kFirstShower ? kFirstTowel : kSecondTowel, kUsable);
      }
      Show_Water_Drops();
    }
    glideHome(n);
  }
  if (!park) return;
  parkHelpers();
  audio().stopEffect(state_.effectId);
  state_.currentTool = 0;
}

// Tool and icon wait out the same 0.5 s, so the icon reappears just as the tool arrives and is
// parked.
void SpaView::glideHome(int n) {
  Sprite* held = tool(n);
  Sprite* home = icon(n);
  held->runAction(engine::Sequence::create(
      engine::MoveTo::create(kReturnSeconds, home->getPosition()), engine::Place::create(kParking),
      engine::CallFunc::create([held] { held->setScale(0); })));
  home->runAction(
      engine::Sequence::create(engine::DelayTime::create(kReturnSeconds),
                               engine::CallFunc::create([home] { home->setScale(1); })));
}

// The probes, the stamp and the tool effects leave with the tool.
void SpaView::parkHelpers() {
  for (Sprite* s : {pickProbe_, maskProbe_, stamp_, showerProbe_}) s->setPosition(kParking);
  engine::ParticleSystem* shower = particle(Effect::Shower);
  shower->setPosition(kParking);
  // The shower is stopped as well as moved, and pickAfter restarts it with resetSystem. The other
  // three effects are only moved away.
  shower->stopSystem();
  reorderChild(shower, kZShowerParticleParked);
  for (Effect e : {Effect::Steam, Effect::Talc, Effect::Glow}) particle(e)->setPosition(kParking);
}
