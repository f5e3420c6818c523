// The eight steps of the hair treatment: what each product does on every move
// while it is in the finger, and the hand-over to the next product.
#include "activities/hair_care/hair_spa.h"

#include "activities/hair_care/hair_spa_nodes.h"
#include "engine/base/random.h"
#include "game_state/globals.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"

using engine::Sprite;
using engine::Vec2;
using namespace hair_spa;

namespace {

constexpr int kSteamHeldZ = 1000;
constexpr float kBlowerSoundGate = 3.65f;
constexpr float kBurstStopDelay = 2;
constexpr float kEndDelay = 2;
constexpr const char* kParticleStopKey = "Particle_Stop";
constexpr const char* kViewCompleteKey = "view_Complete";
constexpr const char* kToolDoneSound = "PARTICLE 1.mp3";

}  // namespace

// --- the steps, one move at a time ----------------------------------------------

// The shampoo and the conditioner: the bottle under the finger, its hit
// sprite just above it, and its loop sounding only while the hit sprite is on
// the target.
bool Hair_Spa::moveBottle(Product p, Sprite* hit, const Sprite* target, const char* loop,
                          unsigned& sound, int& soundState) {
  const Vec2 t = state_.touchPoint;
  VOKImage::applyPosition(product(p), t.x, t.y);
  VOKImage::applyPosition(hit, t.x + 20 * sx(), t.y + 75 * sy());
  if (!boxesMeet(hit, target)) {
    VOKSound::stopEffect(sound);
    soundState = 1;
    return false;
  }
  hideHint();
  if (soundState == 1) {
    sound = VOKSound::playEffect(loop, true);
    soundState = 2;
  }
  return true;
}

void Hair_Spa::moveShampoo() {
  moveBottle(Product::Shampoo, shampooHit_, hair_, "Bubbles (2).mp3", state_.bubbleSound,
             state_.bubbleSoundState);
  for (int i = 0; i < kBubbleCount; ++i) {
    Sprite* b = bubble(i);
    if (!boxesMeet(shampooHit_, b)) continue;
    state_.bubblesMade = true;
    bool& counted = state_.bubbleCounted[static_cast<size_t>(i)];
    const hair_spa::BubbleFill fill = hair_spa::fillBubble(alphaOf(b), counted);
    VOKImage::applyAlpha(b, float(fill.opacity));
    counted = fill.counted;
    if (!fill.filledNow) continue;
    ++state_.filledBubbles;
    // A second bubble filling on the same move finishes the step again; that
    // only repeats the burst and its sound.
    if (state_.filledBubbles >= kBubblesToFinish) finishStep(Step::Shampoo);
  }
}

void Hair_Spa::moveConditioner() {
  const bool overLayer =
      moveBottle(Product::Conditioner, conditionerHit_, conditionerLayer_, "conditoner spread.mp3",
                 state_.spreadSound, state_.spreadSoundState);
  if (!overLayer || state_.conditionerStage != 1) return;
  const int alpha = alphaOf(conditionerLayer_);
  if (alpha >= 255 || state_.conditionerDone) return;
  VOKImage::applyAlpha(conditionerLayer_, float(alpha + 1));
  if (alpha + 1 > kConditionerFullAbove) {
    VOKImage::applyAlpha(conditionerLayer_, 255);
    state_.conditionerDone = true;
    finishStep(Step::Condition);
  }
}

// The shower serves three steps; each move runs all of them, and only the one
// that is due can finish.
void Hair_Spa::moveShower() {
  Sprite* shower = product(Product::Shower);
  const hair_spa::ShowerPlacement before{shower->getPosition(), showerSpray_->getPosition(),
                                         showerHit_->getPosition()};
  const hair_spa::ShowerPlacement after =
      hair_spa::placeShower(state_.touchPoint, before, sx(), sy());
  VOKImage::applyPosition(shower, after.shower.x, after.shower.y);
  showerSpray_->setPosition(after.spray);
  VOKImage::applyPosition(showerHit_, after.hit.x, after.hit.y);

  wetHair();
  rinseConditioner();
  rinseBubbles();
  startDropsUnder(showerHit_);

  bool rinsed = state_.bubblesMade;
  for (Sprite* b : bubbles_) rinsed = rinsed && alphaOf(b) < kRinsedBubbleBelow;
  if (!rinsed) return;
  state_.bubblesMade = false;
  state_.bubbleRinsable.fill(kRinsable);
  state_.conditionerStage = 1;
  state_.conditionerAllowed = true;
  state_.shampooAllowed = false;
  finishStep(Step::RinseShampoo);
}

void Hair_Spa::wetHair() {
  if (!boxesMeet(product(Product::Shower), hair_)) return;
  hideHint();
  ++state_.wetMoves;
  if (state_.wetMoves != kWetMovesToFinish || !state_.wetAllowed) return;
  VOKImage::imageChange(hair_, "character_hair_wet.png");
  state_.wetMoves = 0;
  state_.wetAllowed = false;
  finishStep(Step::Wet);
}

// Only a move that lowers the layer can finish the rinse: the layer stands at
// 0 through the earlier shower steps.
void Hair_Spa::rinseConditioner() {
  if (!boxesMeet(showerHit_, conditionerLayer_)) return;
  hideHint();
  const int alpha = alphaOf(conditionerLayer_);
  if (alpha <= 5 || state_.conditionerRinsed) return;
  VOKImage::applyAlpha(conditionerLayer_, float(alpha - 1));
  if (alpha - 1 >= kConditionerRinsedBelow) return;
  VOKImage::applyAlpha(conditionerLayer_, 0);
  state_.conditionerRinsed = true;
  state_.conditionerStage = 2;
  state_.conditionerAllowed = false;
  state_.shampooAllowed = true;
  finishStep(Step::RinseConditioner);
}

void Hair_Spa::rinseBubbles() {
  for (int i = 0; i < kBubbleCount; ++i) {
    Sprite* b = bubble(i);
    if (!boxesMeet(showerHit_, b)) continue;
    hideHint();
    const size_t k = static_cast<size_t>(i);
    const hair_spa::BubbleRinse rinse = hair_spa::rinseBubble(
        alphaOf(b), state_.bubbleRinsable[k], state_.bubbleCounted[k], alphaOf(dirtLayer_));
    if (!rinse.lowered) continue;
    VOKImage::applyAlpha(dirtLayer_, float(rinse.dirt));
    VOKImage::applyAlpha(b, float(rinse.bubble));
    state_.bubbleRinsable[k] = rinse.rinsable;
    state_.bubbleCounted[k] = rinse.counted;
    if (hair_spa::dirtCleared(rinse.dirt)) {
      state_.dryerMoves = 0;
      VOKImage::applyAlpha(dirtLayer_, 0);
      VOKImage::applyPosition(dirtLayer_, kParked.x, kParked.y);
    }
  }
}

// A hidden drop under the spray starts falling, again and again, after a
// random wait.
void Hair_Spa::startDropsUnder(const Sprite* hit) {
  for (int i = 0; i < kDropCount; ++i) {
    Sprite* drop = this->drop(i);
    if (!VOKImage::fetchHidden(drop) || !boxesMeet(hit, drop)) continue;
    hideHint();
    state_.dryerMoves = 0;
    drop->stopAllActions();
    const Vec2 at = kDrops[static_cast<size_t>(i)];
    const float wait = 1 + 3 * engine::Random::shared().uniformReal(0, 1);
    VOKImage::applyAction(
        drop,
        VOKRepeatForever::applyRepeatForever(VOKSequence::applySequence(
            VOKDelayTime::applyDelayTime(wait), VOKShow::create(),
            VOKSpawn::applySpawn(VOKMoveTo::applyMove(1, at.x, at.y - 40 * sy()),
                                 VOKFadeOut::applyFadeOut(1)),
            VOKHide::create(),
            VOKSpawn::applySpawn(VOKMoveTo::applyMove(0, at.x, at.y), VOKFadeIn::applyFadeIn(1)))));
  }
}

void Hair_Spa::moveSteamer() {
  const Vec2 t = state_.touchPoint;
  Sprite* steamer = product(Product::Steamer);
  VOKImage::applyPosition(steamer, t.x, t.y + kCarriedAbove);
  reorderChild(steam_, kSteamHeldZ);
  steam_->setPosition(t.x - 33 * sx(), t.y + 48 * sy() + kCarriedAbove);

  if (!countOverHair(steamer, state_.steamMoves, kSteamMovesToFinish, state_.steamArmed)) return;
  state_.steamArmed = false;
  VOKSound::stopAllEffects();
  finishStep(Step::Steam);
}

void Hair_Spa::moveBlower() {
  const Vec2 t = state_.touchPoint;
  Sprite* blower = product(Product::Blower);
  // A new loop joins the others every gate; the blower's return, at the
  // release or the step's end, stops them all.
  if (background_->getNumberOfRunningActions() == 0) {
    state_.blowerSound = VOKSound::playEffect(kDryerLoop, true);
    VOKImage::applyAction(background_, VOKDelayTime::applyDelayTime(kBlowerSoundGate));
  }
  if (t.y < 685) {
    VOKImage::applyAnchorPoint(blower, 0.88f, 0.8f);
    VOKImage::applyPositionY(blower, t.y);
    VOKImage::applyPositionY(blowerHit_, t.y + kBlowerHitOffset.y * sy());
  }
  VOKImage::applyPositionX(blower, t.x);
  blowerAir_->setPosition(t.x + 130 * sx(), t.y + 95 * sy());
  VOKImage::applyPositionX(blowerHit_, t.x + kBlowerHitOffset.x * sx());

  const bool overHair = boxesMeet(blowerHit_, hair_);
  if (overHair) hideHint();
  shakeHair(overHair);
  for (Sprite* drop : drops_) {
    if (boxesMeet(blowerHit_, drop)) stopAndHide(drop);
  }

  if (state_.dryerMoves < kDryerMovesToFinish) ++state_.dryerMoves;
  if (state_.dryerMoves != kDryerMovesToFinish) return;
  hideAllDrops();
  state_.dryerMoves = kDryerIdle;
  VOKImage::imageChange(hair_, "character_hair_final.png");
  finishStep(Step::Dry);
}

// The hair and its two overlays sway while the air is on them, and stand
// still again once it leaves.
void Hair_Spa::shakeHair(bool overHair) {
  Sprite* layers[] = {hair_, conditionerLayer_, dirtLayer_};
  if (!overHair) {
    for (Sprite* layer : layers) {
      layer->stopAllActions();
      VOKImage::applyRotation(layer, 0);
    }
    state_.dryerShaking = false;
    return;
  }
  if (state_.dryerShaking) return;
  for (Sprite* layer : layers) {
    layer->stopAllActions();
    VOKImage::applyAction(layer,
                          VOKRepeatForever::applyRepeatForever(VOKSequence::applySequence(
                              VOKRotateTo::applyRotate(1, 1), VOKRotateTo::applyRotate(1, -2),
                              VOKRotateTo::applyRotate(1, 1))));
  }
  state_.dryerShaking = true;
}

void Hair_Spa::movePerfume() {
  const Vec2 t = state_.touchPoint;
  Sprite* perfume = product(Product::Perfume);
  VOKImage::applyPosition(perfume, t.x, t.y + kCarriedAbove);
  perfumeMist_->setPosition(VOKImage::fetchPositionX(perfume) + kPerfumeMistOffset.x,
                            VOKImage::fetchPositionY(perfume) + kPerfumeMistOffset.y * sy());

  if (!countOverHair(perfume, state_.perfumeMoves, kPerfumeMovesToFinish, state_.perfumeArmed))
    return;
  state_.perfumeArmed = false;
  finishStep(Step::Perfume);
}

// Counts a move of the steamer or the perfume over the hair, up to `target`;
// true on the move that reaches it while the product is armed.
bool Hair_Spa::countOverHair(const Sprite* tool, int& moves, int target, bool armed) {
  if (!boxesMeet(tool, hair_)) return false;
  hideHint();
  if (moves < target) ++moves;
  return moves == target && armed;
}

// What every completion shares: the product goes home, the chain moves on, a
// burst and its sound. Praise comes after the return, which cuts sounds.
void Hair_Spa::finishStep(Step step) {
  const hair_spa::StepLink& link = hair_spa::link(step);
  Tool_End();
  VOKImage::applyAlpha(product(link.product), float(link.dimOpacity));
  if (link.dimsShampoo) VOKImage::applyAlpha(product(Product::Shampoo), float(kLocked));
  if (link.enablesNext) setEnabled(link.next);

  switch (step) {
    case Step::Wet:
    case Step::Shampoo:
    case Step::Condition:
    case Step::Steam:
      restartToolBurst(false);
      break;
    case Step::RinseShampoo:
    case Step::Dry:
      restartToolBurst(true);
      VOKSound::playEffect("Wow.mp3");
      break;
    case Step::RinseConditioner:
      state_.dryerMoves = 0;
      restartToolBurst(true);
      VOKSound::playEffect("Marvelous.mp3");
      break;
    case Step::Perfume:
      perfumeBurst_->stopSystem();
      perfumeBurst_->resetSystem();
      VOKSound::playEffect("Awesome.mp3");
      scheduleOnce([this](float) { view_Complete(); }, kEndDelay, kViewCompleteKey);
      break;
  }
  VOKSound::playEffect(kToolDoneSound);
}

void Hair_Spa::restartToolBurst(bool stopLater) {
  toolBurst_->resetSystem();
  if (stopLater)
    scheduleOnce([this](float) { Particle_Stop(); }, kBurstStopDelay, kParticleStopKey);
}

void Hair_Spa::Particle_Stop() {
  toolBurst_->stopSystem();
}

void Hair_Spa::hideHint() {
  if (hairSpaHint) hairSpaHint->HideHint();
}

void Hair_Spa::hideAllDrops() {
  for (Sprite* drop : drops_) stopAndHide(drop);
}

void Hair_Spa::setEnabled(Product p) {
  Sprite* sprite = product(p);
  VOKImage::applyAlpha(sprite, float(kEnabled));
  pulse(sprite);
}
