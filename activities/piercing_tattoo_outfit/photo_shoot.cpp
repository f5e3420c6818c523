/*
 * Runs the photo shoot screen: builds it, sorts its touches and drives its timers. init makes the
 * pictures, then schedules the blinking, the opening voice and the back key. A touch is converted
 * to layer and frame coordinates and then tested in a fixed order: the open photo, the level
 * button, the round buttons, the effect buttons and the chooser's icons. The effects toggle has no
 * flag of its own, since the button's opacity holds its state. Some taps switch the touch listener
 * off, and a timer switches it on again.
 */
#include "activities/piercing_tattoo_outfit/photo_shoot.h"

#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/level_entry.h"
#include "shell/screen_announcement.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using namespace photo_shoot;
using dressed_character::numberedName;
using dressup::idle;
using dressup::opacityOf;

namespace {

constexpr int kLevel = 13;
constexpr int kTallHeight = 44;
// The effects button's opacity doubles as its state: 255 while the effect buttons are out, 254
// while they are in. The step of one is too small to see, but setting this opacity for any other
// reason would upset the toggle.
constexpr int kEffectsIn = 254;
constexpr int kEffectsOut = 255;
constexpr const char* kStartVocalKey = "Photo_shoot.Start_Vocal";
constexpr const char* kKeyBackKey = "Photo_shoot.EnabledKeyBack";
constexpr const char* kEyeOpenKey = "Photo_shoot.eye_open_animation";
constexpr const char* kEyeCloseKey = "Photo_shoot.eye_close_animation";
constexpr const char* kEnableTouchKey = "Photo_shoot.EnableTouch";

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* Photo_shoot::createScene() {
  return sceneWithLayer<Photo_shoot>();
}

Photo_shoot* Photo_shoot::create() {
  return engine::createInitialized<Photo_shoot>();
}

bool Photo_shoot::init() {
  if (!Layer::init()) return false;
  shell::enterLevel(kLevel);
  I5_Height = kTallHeight;
  shell::announceScreen(kAnalyticsScreen);
  isFirstTime = false;
  // The global handle is set only when the particle layer was made, and tapChooserIcon tests it
  // before each burst.
  if (ParticleSetup* particles = ParticleSetup::create()) {
    addChild(particles, kParticleLayerZ);
    particle_tool1 = particles;
  }
  engine::AudioEngine::getInstance()->stopAllEffects();

  background_ = createBackground(this, numberedName(kBackgroundPicture, 1), "");
  levelButton_ = createSprite(this, "SettingLevel.png", kLevelButtonAt, kLevelButtonZ);
  levelButton_->setScaleY(BtnScaleY);
  characterLayer_ = engine::Layer::create();
  characterLayer_->setPosition(dressed_character::kPhotoShootLayerPosition);
  // The layer must be in place before Character_create, which builds the heroine inside it.
  addChild(characterLayer_);
  Character_create();
  createButtons();
  createEffects();
  scheduleOnce([this](float) { eye_open_animation(); }, dressed_character::kEyesClosedSeconds,
               kEyeOpenKey);
  applyTallLayout(*this, background_);
  keyListener_ = ignoreKeys(this, false);
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackAfter, kKeyBackKey);
  touchListener_ = listenToTouchPoints(this);
  eventDispatcher().setEnabled(true);
  scheduleOnce([this](float) { Start_Vocal(); }, kStartVocalAfter, kStartVocalKey);
  return true;
}

// The parent test matters when another screen has already stored its own particle layer in the
// global: that handle is then left alone.
void Photo_shoot::onExit() {
  // The handle never outlives the layer that holds its layer.
  if (particle_tool1 && particle_tool1->getParent() == this) particle_tool1 = nullptr;
  Layer::onExit();
}

void Photo_shoot::Character_create() {
  character_ =
      dressed_character::Character_create(characterLayer_, dressed_character::Policy::PhotoShoot);
}

void Photo_shoot::createButtons() {
  backgroundButton_ = createSprite(this, numberedName("btn%d.png", 1), kBackgroundButtonAt);
  effectsButton_ = createSprite(this, numberedName("btn%d.png", 2), kEffectsButtonAt);
  effectsButton_->setOpacity(kEffectsOut);
  photoButton_ = createSprite(this, numberedName("btn%d.png", 3), kPhotoButtonAt);
  // Buttons count from 1 and the array from 0, so button 1 sits in slot 0. They all wait at the
  // same spot until buttons_in spreads them out, and 255 is the opacity tapEffectButton takes for
  // off.
  for (int k = 1; k <= kEffectCount; ++k) {
    engine::Sprite* button = createSprite(this, numberedName("phase_6_partical_buttons_%d.png", k),
                                          kEffectButtonsOut, kEffectButtonZ);
    button->setOpacity(kEffectsOut);
    effectButtons_[static_cast<size_t>(k - 1)] = button;
  }
}

// --- voices and eyes ----------------------------------------------------------

void Photo_shoot::Start_Vocal() {
  engine::AudioEngine::getInstance()->playEffect(kStartVoice);
}

// Shows the blink part for kEyesClosedSeconds. eye_close_animation then hides it for
// kEyesOpenSeconds and schedules this method again, so the two keep each other going. Without a
// blink part the cycle runs on with nothing to show.
void Photo_shoot::eye_open_animation() {
  if (character_.blink) character_.blink->setVisible(true);
  scheduleOnce([this](float) { eye_close_animation(); }, dressed_character::kEyesClosedSeconds,
               kEyeCloseKey);
}

void Photo_shoot::eye_close_animation() {
  if (character_.blink) character_.blink->setVisible(false);
  scheduleOnce([this](float) { eye_open_animation(); }, dressed_character::kEyesOpenSeconds,
               kEyeOpenKey);
}

void Photo_shoot::EnabledKeyBack() {
  if (keyListener_) keyListener_->setEnabled(true);
}

void Photo_shoot::onBackToLevels() {
  dressup::openLevelSelection();
}

// --- touches ------------------------------------------------------------------

void Photo_shoot::onTouchBegan(engine::Vec2 world) {
  if (popup_open) return;
  // The close button is a child of the frame, so its hit test needs the point in the frame's own
  // coordinates, which follow the frame's scale and rotation.
  if (photoFrame_) framePoint_ = photoFrame_->convertToNodeSpace(world);
  touchPoint_ = convertToNodeSpace(world);
  if (photoFrame_ && photoShown_ && boxHolds(closeButton_, framePoint_)) {
    closePhoto();
    return;
  }
  // While a photo is up, only its close button works.
  if (photoShown_) return;
  if (boxHolds(levelButton_, touchPoint_) && levelButton_->isVisible())
    dressup::pressLevelButton(*this, *levelButton_, [this] { onBackToLevels(); });
  // Only the background button ends the touch here. Otherwise the same touch would go on to the
  // icons that its tap has just brought in.
  if (tapControls()) return;
  for (int k = 1; k <= kEffectCount; ++k)
    if (boxHolds(effectButton(k), touchPoint_)) tapEffectButton(k);
  // Until the chooser is first opened its icons are null, so the loop below must not run.
  if (!chooserPanel_) return;
  for (int k = 1; k <= static_cast<int>(chooserIcons_.size()); ++k) {
    engine::Sprite* icon = chooserIcon(k);
    if (boxHolds(icon, touchPoint_) && idle(icon) && icon->isVisible()) tapChooserIcon(k);
  }
}

void Photo_shoot::onTouchMoved(engine::Vec2 world) {
  if (photoFrame_) framePoint_ = photoFrame_->convertToNodeSpace(world);
  touchPoint_ = convertToNodeSpace(world);
}

void Photo_shoot::onTouchEnded(engine::Vec2 world) {
  onTouchMoved(world);
}

// The three round buttons; true when the touch ends with the chooser's button.
bool Photo_shoot::tapControls() {
  if (boxHolds(backgroundButton_, touchPoint_) && idle(backgroundButton_)) {
    // The count is 1 while the chooser is open. The first tap raises it from 0 to 1 and opens the
    // panel; the next makes it 2, which parks the panel and sets it back to 0. The panel therefore
    // exists whenever the other branch runs.
    ++backgroundCount_;
    ScaleInOutEffectOnce(backgroundButton_);
    TapSound();
    if (backgroundCount_ == 1) {
      create_bg_layer();
    } else {
      chooserPanel_->setPosition(kParked);
      for (engine::Sprite* icon : chooserIcons_) icon->setPosition(kParked);
      backgroundCount_ = 0;
    }
    return true;
  }
  if (boxHolds(effectsButton_, touchPoint_)) {
    // The state is read before anything changes and written back at the end. At 255 the buttons
    // slide in and the opacity becomes 254; at 254 they slide out and it returns to 255.
    const bool slideIn = opacityOf(effectsButton_) == kEffectsOut;
    ScaleInOutEffectOnce(effectsButton_);
    TapSound();
    if (slideIn)
      buttons_in();
    else
      buttons_out();
    lockTouches(kEffectsLockSeconds);
    effectsButton_->setOpacity(slideIn ? kEffectsIn : kEffectsOut);
  } else if (boxHolds(photoButton_, touchPoint_)) {
    playEffectOnce(kButtonSound);
    take_Photo();
  }
  return false;
}

// Only the touch listener is switched off; the eyes, the voices and the back key carry on. The
// timer set here is what ends the lock.
void Photo_shoot::lockTouches(float seconds) {
  touchListener_->setEnabled(false);
  scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableTouchKey);
}

void Photo_shoot::EnableTouch() {
  touchListener_->setEnabled(true);
}
