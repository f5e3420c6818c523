/*
 * Builds the heroine from sprites on one parts layer and brings her to life with timers. The
 * sprites come first in init, because breathing and blinking work on parts_, eyelid_ and eyebrow_.
 * Breathing moves the whole layer, while blinks and faces touch single sprites, so they can run at
 * the same time.
 */
#include "activities/cleaning/face_rig.h"

#include "activities/cleaning/cleanup_common.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "toolkit/key_listening.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/touch_listening.h"

namespace {

constexpr int kPartsZ = 5;
constexpr float kBreathEvery = 5;
constexpr float kHalfBreath = 2;
constexpr float kBreathRise = 3;
constexpr float kBreathScaleY = 1.01f;
constexpr float kBlinkEvery = 3;
constexpr engine::Vec2 kBrowRaised{383, 892};
constexpr const char* kBreathKey = "Character_Breathing";
constexpr const char* kBlinkKey = "BlinkingEyeExpression";

}  // namespace

Character* Character::create() {
  return engine::createInitialized<Character>();
}

bool Character::init() {
  if (!Layer::init()) return false;
  keypadListener_ = listenToKeys(this);

  parts_ = engine::Layer::create();
  addChild(parts_, kPartsZ);
  body_ = createSprite(parts_, "dressup_character_body.png", cleanup::kBodyAt, 3);
  shadow_ = createSprite(parts_, "dressup_character_shadow.png", cleanup::kShadowAt, 2);
  frontHair_ = createSprite(parts_, "dressup_char_hair_front1.png", cleanup::kFrontHairAt, 6);
  photoHairLeft_ = createSprite(parts_, "photohair_1.png", {295, 793}, 2);
  photoHairRight_ = createSprite(parts_, "photohair_2.png", {450, 811}, 2);
  eyebrow_ = createSprite(parts_, cleanup::kNormalFace.eyebrow, cleanup::kBrowAt, 5);
  face_ = createSprite(parts_, cleanup::kSadFace.face, cleanup::kFaceAt, 4);
  eyeWhite_ = createSprite(parts_, "dressup_char_white_part_L.png", cleanup::kEyeWhiteAt, 3);
  eyeball_ = createSprite(parts_, "dressup_char_eyeball_L.png", cleanup::kEyeAt, 3);
  eyelid_ = createSprite(parts_, cleanup::kEyeOpen, cleanup::kEyeAt, 4);
  // The rig does not show these two itself; the owner reaches them through their getters.
  photoHairLeft_->setVisible(false);
  photoHairRight_->setVisible(false);

  schedule([this](float) { Character_Breathing(); }, kBreathKey, kBreathEvery);
  BlinkingEyeExpression();

  keyListener_ = listenToKeys(this, false);
  scheduleOnce([this](float) { EnableKeyBack(); }, 1, "EnableKeyBack");

  touchListener_ = listenToTouches(this);
  return true;
}

// A breath takes 2 s up and 2 s down, so its 4 s end before the 5 s timer starts another. The
// moves cancel out (+3, then -3), so the layer does not drift. With kHalfBreath above 2.5, breaths
// would overlap.
void Character::Character_Breathing() {
  parts_->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(kHalfBreath, {0, kBreathRise}),
                            engine::ScaleTo::create(kHalfBreath, 1, kBreathScaleY)),
      engine::Spawn::create(engine::MoveBy::create(kHalfBreath, {0, -kBreathRise}),
                            engine::ScaleTo::create(kHalfBreath, 1, 1))));
}

// The brow returns to kBrowAt, then rises by 2 to kBrowRaised and rests there until the next
// blink.
void Character::BlinkingEyeExpression() {
  blink_ = cleanup::blinkEyelid(eyelid_);
  eyebrow_->runAction(engine::Sequence::create(engine::MoveTo::create(0.1, cleanup::kBrowAt),
                                               engine::DelayTime::create(0.01),
                                               engine::MoveTo::create(0.1, kBrowRaised)));
  schedule([this](float) { BlinkingEyeExpression(); }, kBlinkKey, kBlinkEvery);
}

// The timer has to go first, or the next blink would open the eyes again.
void Character::EyeClose() {
  unschedule(kBlinkKey);
  cleanup::showPicture(eyelid_, cleanup::kEyeClosed);
}

void Character::sad_expression() {
  cleanup::showExpression(face_, eyebrow_, cleanup::kSadFace);
}

void Character::normal_expression() {
  cleanup::showExpression(face_, eyebrow_, cleanup::kNormalFace);
}

void Character::final_happy() {
  cleanup::showExpression(face_, eyebrow_, cleanup::kFinalHappyFace);
}

void Character::EnableKeyBack() {
  keyListener_->setEnabled(true);
}

// One release can arrive through both key listeners; stopping the effects a second time changes
// nothing.
void Character::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
  if (key == engine::KeyCode::Back) engine::AudioEngine::getInstance()->stopAllEffects();
}
