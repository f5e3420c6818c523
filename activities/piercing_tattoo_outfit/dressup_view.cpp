/*
 * Builds the dress-up screen and runs its timed parts: voices, blinking and the finishing
 * sequence. init lays out the panels, then the slider, then the character, since presenting the
 * necklace needs thumbs, buttons and slider in place. Touch handling then calls in for praise and
 * prompts, which share one voice id so that a new voice cuts the last. Blinking and the praise
 * lock run on scheduled callbacks, while the step that ends the visit is an action on the layer.
 * The open category, the choices and the particle handle are globals shared with the touch code.
 */
#include "activities/piercing_tattoo_outfit/dressup_view.h"

#include <array>

#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"
#include "activities/piercing_tattoo_outfit/dressup_tables.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/level_entry.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/sprite_with_hue.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using namespace dressed_character;
using namespace dressup;

namespace {

constexpr int kLevel = 12;
constexpr int kTallHeight = 44;
constexpr const char* kStartVocalKey = "Dressup_view_latest.Start_Vocal";
constexpr const char* kKeyBackKey = "Dressup_view_latest.EnableKeyBack";
constexpr const char* kEyeOpenKey = "Dressup_view_latest.eye_open_animation";
constexpr const char* kEyeCloseKey = "Dressup_view_latest.eye_close_animation";

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* Dressup_view_latest::createScene() {
  return sceneWithLayer<Dressup_view_latest>();
}

Dressup_view_latest* Dressup_view_latest::create() {
  return engine::createInitialized<Dressup_view_latest>();
}

bool Dressup_view_latest::init() {
  if (!Layer::init()) return false;
  shell::enterLevelKeepingPage(kLevel);
  itemPage_ = 1;
  praiseLock_ = 0;
  categoryPage_ = 1;
  I5_Height = kTallHeight;
  shell::announceScreen(kAnalyticsScreen);
  audio().stopAllEffects();

  createLayout();
  scheduleOnce([this](float) { Start_Vocal(); }, kStartVocalAfter, kStartVocalKey);
  characterLayer_ = engine::Layer::create();
  characterLayer_->setPosition(kDressUpLayerPosition);
  addChild(characterLayer_);
  // The global is set only if creation succeeds, so its users test it for null before asking for a
  // burst.
  if (ParticleSetup* particles = ParticleSetup::create()) {
    addChild(particles, kParticleZ);
    particle_tool = particles;
  }
  createSlider();
  Character_create();
  scheduleOnce([this](float) { eye_open_animation(); }, kEyesClosedSeconds, kEyeOpenKey);
  // The key listener starts disabled, and EnableKeyBack turns it on a second later.
  keyListener_ = ignoreKeys(this, false);
  scheduleOnce([this](float) { EnableKeyBack(); }, kKeyBackAfter, kKeyBackKey);
  applyTallLayout(*this, background_);
  touchListener_ = listenToTouchPoints(this);
  // Leaving through a level button switches input off for the whole dispatcher, so a new scene has
  // to switch it back on.
  eventDispatcher().setEnabled(true);
  return true;
}

// During a scene change the next view may already exist and have put its own particles in the
// global. The parent test clears the handle only if it is still this view's.
void Dressup_view_latest::onExit() {
  // The handles never outlive the layer that holds their layers.
  if (particle_tool && particle_tool->getParent() == this) particle_tool = nullptr;
  Layer::onExit();
}

void Dressup_view_latest::createLayout() {
  background_ = createBackground(this, kBackground, "");
  levelButton_ = createSprite(this, "SettingLevel.png", kLevelButtonAt, kLevelButtonZ);
  levelButton_->setScaleY(BtnScaleY);
  categoryPanel_ = createSprite(this, "dressup_panel.png", kCategoryPanelAt, kPanelZ);
  rightArrow_ = createSprite(this, "next_btn.png", kRightArrowAt, kPanelZ);
  // Both arrows use the same picture, and the half turn makes this one point the other way.
  rightArrow_->setRotation(180);
  rightArrow_->setOpacity(kUsable);
  leftArrow_ = createSprite(this, "next_btn.png", kLeftArrowAt, kPanelZ);
  leftArrow_->setOpacity(kDimmed);
  doneButton_ = createSprite(this, "Setting_Done.png", kDoneAt, kPanelZ);
  doneButton_->setScaleY(BtnScaleY);
  // Two pages of buttons lie over the same four spots: button 6 gets index (6 - 1) % 4 = 1 and so
  // x 296, like button 2. Only the first page starts visible.
  for (int k = 1; k <= kCategoryCount; ++k) {
    const engine::Vec2 at{kCategoryButtonX[static_cast<size_t>((k - 1) % kButtonsPerPage)],
                          kCategoryButtonY};
    engine::Sprite* button =
        createSprite(this, numberedName("dressup_%d_ButtonON.png", k), at, kPanelZ);
    button->setVisible(k <= kButtonsPerPage);
    categoryButtons_[static_cast<size_t>(k)] = button;
  }
  itemPanel_ = createSprite(this, "verticle_panel.png", kItemPanelAt, kPanelZ);
  // Thumb 10 gets index 9 % 4 = 1 and stands at y 694 with thumbs 2, 6 and 14. The necklace
  // pictures match the category that Character_create opens; tapCategory swaps them for the
  // others.
  for (int j = 1; j <= kItemCount; ++j) {
    const engine::Vec2 at{kThumbX, kThumbY[static_cast<size_t>((j - 1) % kButtonsPerPage)]};
    engine::Sprite* thumb =
        createSprite(this, numberedName(rules(kNecklace).thumbFormat, j), at, kPanelZ);
    thumb->setVisible(j <= kButtonsPerPage);
    thumbs_[static_cast<size_t>(j)] = thumb;
  }
  downArrow_ = createSprite(this, "dress_down.png", kDownArrowAt, kPanelZ);
  downArrow_->setOpacity(kUsable);
  upArrow_ = createSprite(this, "dress_up.png", kUpArrowAt, kPanelZ);
  upArrow_->setOpacity(kDimmed);
}

// The change handler goes on last: the value set here belongs to no category.
void Dressup_view_latest::createSlider() {
  slider_ = engine::ControlSlider::create("hue_slider.png", "hue_slider.png",
                                          "hue_slider_scroll_btn_sel.png");
  slider_->setMinimumValue(kSliderMinimum);
  slider_->setMaximumValue(kSliderMaximum);
  slider_->setValue(kFreshHue);
  // The allowed range, 0.2 to 6.5, lies inside the full scale of 0 to 6.8, so dragging stops short
  // of both ends.
  slider_->setMinimumAllowedValue(kSliderLowest);
  slider_->setMaximumAllowedValue(kSliderHighest);
  slider_->setAnchorPoint({0.5f, 1});
  // The quarter turn makes the horizontal slider stand upright.
  slider_->setRotation(90);
  slider_->setPosition(kSliderAt);
  slider_->setVisible(false);
  slider_->setValueChangedCallback(
      [this](engine::Ref* sender, engine::ControlSlider::EventType event) {
        valueChanged(sender, event);
      });
  addChild(slider_, kSliderZ);
}

void Dressup_view_latest::Character_create() {
  character_ = dressed_character::Character_create(characterLayer_, Policy::DressUp);
  // The necklace is presented as the open category. It is open before the
  // slider is set, so the set value lands on the necklace alone and not on
  // the category open at the last visit: no stored hue changes.
  panel_tool_touch = kNecklace;
  const int necklace = Maintain_bottom_tool[kNecklace];
  // Item 1 is the plain necklace choice and has no hue to set. A stored 5 shows the slider at its
  // saved hue and rocks thumb 5, a stored 1 only rocks thumb 1, and a value outside 1 to 16 does
  // neither.
  if (necklace >= 2 && necklace <= kItemCount) {
    slider_->setVisible(true);
    slider_->setValue(ColorPicker[kNecklace]);
  }
  if (necklace >= 1 && necklace <= kItemCount) wobble(thumb(necklace));
  ScaleInOutEffect(categoryButton(kNecklace));
}

// --- voices and eyes ----------------------------------------------------------

void Dressup_view_latest::Start_Vocal() {
  voiceId_ = audio().playEffect(kStartVoice);
}

// Cuts off the current voice before starting a praise, so the two do not overlap. The nine slots
// hold seven voices; the first two fill two slots each and come up about twice as often as the
// others.
void Dressup_view_latest::random_vocal() {
  audio().stopEffect(voiceId_);
  const uint32_t draw = engine::Random::shared().next() % kPraiseByDraw.size();
  voiceId_ = audio().playEffect(kPraiseByDraw[draw]);
}

void Dressup_view_latest::is_vocal() {
  praiseLock_ = 0;
}

// Praise asked for within 2.5 seconds of the last one is dropped, not queued. The lock runs on its
// own timer, so a prompt that cuts the praise short does not release it early.
void Dressup_view_latest::tryPraise() {
  if (praiseLock_) return;
  praiseLock_ = 1;
  scheduleOnce([this](float) { is_vocal(); }, kPraiseLockSeconds, "Dressup_view_latest.is_vocal");
  random_vocal();
}

void Dressup_view_latest::playPrompt(const char* voice) {
  audio().stopEffect(voiceId_);
  voiceId_ = audio().playEffect(voice);
}

// Shows the blink overlay, which is the closed-eyes part of the cycle despite the method's name.
// This and eye_close_animation schedule each other, 0.09 s shown and 1.5 s hidden, so a blink
// comes about every 1.59 s until the layer's callbacks are unscheduled.
void Dressup_view_latest::eye_open_animation() {
  if (character_.blink) character_.blink->setVisible(true);
  scheduleOnce([this](float) { eye_close_animation(); }, kEyesClosedSeconds, kEyeCloseKey);
}

void Dressup_view_latest::eye_close_animation() {
  if (character_.blink) character_.blink->setVisible(false);
  scheduleOnce([this](float) { eye_open_animation(); }, kEyesOpenSeconds, kEyeOpenKey);
}

void Dressup_view_latest::EnableKeyBack() {
  if (keyListener_) keyListener_->setEnabled(true);
}

// --- the way out --------------------------------------------------------------

void Dressup_view_latest::onBackToLevels() {
  openLevelSelection();
}

// Clears the screen for the finished outfit. Controls are moved far away as well as out of sight
// because a touch is tested against a node's box, so a parked node can no longer be hit. The
// character and the level button stay where they are.
void Dressup_view_latest::runDoneSequence() {
  TapSound();
  audio().playEffect(kDoneVoice);
  ScaleInOutEffectOnce(doneButton_);
  doneButton_->setVisible(false);
  for (int k = 1; k <= kCategoryCount; ++k) categoryButton(k)->setPosition(kParked);
  for (int j = 1; j <= kItemCount; ++j) thumb(j)->setPosition(kParked);
  // Queued as an action on this layer, so pressing the level button within the two seconds cancels
  // the popup.
  runLater(*this, kWellDoneAfter, [this] { onShowWellDone(); });
  slider_->setPosition(kParked);
  if (particle_tool) particle_tool->ResetParticle(true, kCentre, kPhaseBurstDelay);
  const std::array<engine::Node*, 6> panels{categoryPanel_, itemPanel_,  downArrow_,
                                            upArrow_,       rightArrow_, leftArrow_};
  for (engine::Node* node : panels) node->setPosition(kParked);
}

void Dressup_view_latest::onShowWellDone() {
  WellDonePopup* popup = WellDonePopup::create();
  // Without a popup the view stays as runDoneSequence left it, with the level button still there
  // as a way out.
  if (!popup) {
    engine::log::error("Dressup_view_latest", "no well-done popup could be made");
    return;
  }
  popup->holdIn(&WD_Obj12);
  addChild(popup, kPopupZ);
}
