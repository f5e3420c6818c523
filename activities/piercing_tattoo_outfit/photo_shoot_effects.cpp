// The photo shoot's light effects, their buttons, the sparkles, the
// background chooser and the praise.

#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease_back.h"
#include "engine/actions/move.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"

using namespace photo_shoot;
using dressed_character::numberedName;
using dressup::opacityOf;

namespace {

// As with the effects button, opacity is the state: 254 is on, 255 is off.
constexpr int kEffectOn = 254;
constexpr int kEffectOff = 255;
constexpr const char* kSparkleKey = "Photo_shoot.partical_two_method";
constexpr const char* kPraiseKey = "Photo_shoot.setVocal";
constexpr const char* kTag = "Photo_shoot";

}  // namespace

void Photo_shoot::createEffects() {
  for (int k = 1; k <= kEffectCount; ++k) {
    const Effect& effect = kEffects[static_cast<size_t>(k - 1)];
    // An effect may have at most three systems, the size of its row. Slots it does not use stay
    // null, and switchEffect skips them.
    for (int i = 0; i < effect.systems; ++i) {
      effectSystems_[static_cast<size_t>(k - 1)][static_cast<size_t>(i)] = AddParticle(
          this, effect.file, effect.positions[static_cast<size_t>(i)], true, false, kEffectZ);
    }
  }
}

// Effects count from 1 but systems from 0, so effectSystem(1, 0) is the first system of the first
// effect. The result is null for a slot the effect does not use.
engine::ParticleSystem* Photo_shoot::effectSystem(int k, int i) const {
  return effectSystems_[static_cast<size_t>(k - 1)][static_cast<size_t>(i)];
}

// Flips one effect. Button 2 at opacity 255, for example, goes to 254, takes the picture
// phase_6_partical_buttons_2S.png, plays the sound and starts its effect; the next tap undoes this
// without the sound. Touches are then locked for a moment.
void Photo_shoot::tapEffectButton(int k) {
  engine::Sprite* button = effectButton(k);
  const bool on = opacityOf(button) == kEffectOff;
  button->setOpacity(on ? kEffectOn : kEffectOff);
  dressed_character::showPicture(
      button,
      numberedName(on ? "phase_6_partical_buttons_%dS.png" : "phase_6_partical_buttons_%d.png", k));
  if (on) playEffectOnce(kEffectOnSound);
  switchEffect(k, on);
  lockTouches(kEffectLockSeconds);
}

void Photo_shoot::switchEffect(int k, bool on) {
  // Sparkles are switched by a timer instead of lasting systems. Switching them off only stops new
  // bursts, and those already in the tree finish by themselves. The early return also means that
  // sparkles bring no praise.
  if (k == kSparkles) {
    if (on)
      schedule([this](float) { partical_two_method(); }, kSparkleKey, kSparkleEvery,
               engine::Node::kRepeatForever, kFirstSparkleAfter);
    else
      unschedule(kSparkleKey);
    return;
  }
  for (engine::ParticleSystem* system : effectSystems_[static_cast<size_t>(k - 1)]) {
    if (!system) continue;
    if (on)
      system->resetSystem();
    else
      system->stopSystem();
  }
  if (on) PlayVocal();
}

// Each sparkle is a burst of its own that leaves the tree when it has died
// out, so sparkles left on for long do not pile up.
void Photo_shoot::partical_two_method() {
  // The index starts at 0 and counts from 1 after that: with four points it runs 1, 2, 3, 4 and
  // then 4 % 4 + 1 = 1 again. It moves on before the file is checked, so a refused file does not
  // keep the next one from being tried.
  sparkleIndex_ = sparkleIndex_ % static_cast<int>(kSparklePoints.size()) + 1;
  const std::string file = numberedName(kSparkleFile, sparkleIndex_);
  engine::ParticleSystem* sparkle = engine::ParticleSystem::create(file);
  if (sparkle->hasLoadFailed() || sparkle->getDuration() < 0) {
    // It would never finish, and one more would join it every half second.
    if (!sparkleRefused_)
      engine::log::error(kTag, "sparkle '%s' cannot end by itself; sparkles are not shown",
                         file.c_str());
    // The flag only keeps the message from repeating; the timer still comes back for the next
    // file.
    sparkleRefused_ = true;
    return;
  }
  sparkle->setAutoRemoveOnFinish(true);
  sparkle->setPosition(kSparklePoints[static_cast<size_t>(sparkleIndex_ - 1)]);
  sparkle->setScale(1);
  addChild(sparkle, kSparkleZ);
  sparkle->resetSystem();
}

void Photo_shoot::buttons_in() {
  slideEffectButtons(true);
}

void Photo_shoot::buttons_out() {
  playEffectOnce(kEffectOnSound);
  slideEffectButtons(false);
}

void Photo_shoot::slideEffectButtons(bool in) {
  for (int i = 1; i <= kEffectCount; ++i) {
    engine::Sprite* button = effectButton(i);
    // A slide still under way must end first, or two moves would pull the button to different
    // places.
    button->stopAllActions();
    const engine::Vec2 to = in ? kEffectSlots[static_cast<size_t>(i - 1)] : kEffectButtonsOut;
    // Each button waits one stagger longer than the one before, and even the first waits one,
    // since i starts at 1. MoveTo aims at a fixed place, so a button caught halfway still lands
    // exactly in its slot.
    button->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSlideStagger * float(i)),
        engine::EaseBackInOut::create(engine::MoveTo::create(kSlideSeconds, to))));
  }
}

// The panel and its icons are made once and brought back on later openings.
void Photo_shoot::create_bg_layer() {
  if (!chooserPanel_) {
    chooserPanel_ = createSprite(this, "bg_panel.png", kChooserPanelAt);
    chooserPanel_->setLocalZOrder(kChooserZ);
    for (int k = 1; k <= static_cast<int>(chooserIcons_.size()); ++k) {
      chooserIcons_[static_cast<size_t>(k - 1)] =
          createSprite(this, numberedName("bg_icon%d.png", k),
                       kChooserIcons[static_cast<size_t>(k - 1)], kChooserZ);
    }
    return;
  }
  // Closing the chooser only moved these sprites to kParked, so opening it again is a matter of
  // putting them back in their places.
  chooserPanel_->setPosition(kChooserPanelAt);
  for (int k = 1; k <= static_cast<int>(chooserIcons_.size()); ++k)
    chooserIcon(k)->setPosition(kChooserIcons[static_cast<size_t>(k - 1)]);
}

void Photo_shoot::tapChooserIcon(int k) {
  engine::Sprite* icon = chooserIcon(k);
  ScaleInOutEffectOnce(icon);
  TapSound();
  PlayVocal();
  // The last icon bursts where it stands, the others in the middle.
  const engine::Vec2 burstAt =
      k == static_cast<int>(chooserIcons_.size()) ? icon->getPosition() : kCentre;
  if (particle_tool1) particle_tool1->ResetParticle(false, burstAt, 0);
  // Icon k stands for backdrop k, and init starts with backdrop 1. The background sprite stays the
  // same and is handed its new picture.
  dressed_character::showPicture(background_, numberedName(kBackgroundPicture, k));
}

// Plays a random praise voice unless one was started within the last kPraiseLockSeconds. Effects
// and chooser icons share this lock, so quick taps on either do not cut the praise short.
void Photo_shoot::PlayVocal() {
  if (praiseLock_) return;
  praiseLock_ = 1;
  engine::AudioEngine& audio = *engine::AudioEngine::getInstance();
  audio.stopEffect(praiseVoiceId_);
  // The remainder runs from 0 to kPraiseVoices - 1, and adding 1 gives the numbers used in the
  // file names.
  const int n = static_cast<int>(engine::Random::shared().next() % kPraiseVoices) + 1;
  praiseVoiceId_ = audio.playEffect(numberedName(kPraiseVoice, n));
  scheduleOnce([this](float) { setVocal(); }, kPraiseLockSeconds, kPraiseKey);
}

void Photo_shoot::setVocal() {
  praiseLock_ = 0;
}
