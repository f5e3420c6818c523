/*
 * Runs one tattoo level as a chain of touch steps: rubbing with the cotton unlocks the strip, and
 * sticking and then peeling the strip unlocks the design tool. A touch puts the picked tool in
 * state_.currentTool, moves drive that tool, and lifting the finger sends it home. An icon's
 * opacity doubles as its lock, kUsable taking taps and kLocked refusing them. The level completes
 * when the cotton, strip and colour flags are all set, in whatever order. Positions, pictures and
 * hints come from config_, which must be set before init runs.
 */
#include "activities/piercing_tattoo_outfit/tattoo_scene.h"

#include "activities/piercing_tattoo_outfit/tattoo_picture.h"
#include "activities/piercing_tattoo_outfit/tattoo_rules.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/animate.h"
#include "engine/actions/animation.h"
#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/move.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/design_space.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace tattoo;

namespace {

constexpr int kButtonZ = 100;
constexpr int kDoneTag = 10;
constexpr int kPanelLayerZ = 5;
constexpr int kPanelZ = 1;
constexpr int kStripCompanionZ = 100;
constexpr int kDirtZ = 10;
// Far above kButtonZ, so bursts draw over the buttons and the panel.
constexpr int kParticleLayerZ = 10000000;
constexpr int kPhaseParticleZ = 9990;
constexpr int kPeelMarkerZ = -1;
constexpr int kEndlessHint = 20000;
constexpr int kHintStrokeSeconds = 2;
constexpr float kStripCompanionScale = 0.7f;
constexpr float kKeyBackDelay = 1;
constexpr float kStartVocalDelay = 1;
constexpr const char* kRubSound = "cotton rub.mp3";
constexpr const char* kStickSound = "wax tape apply.mp3";
constexpr const char* kReleaseSound = "wax tape release.mp3";
constexpr const char* kCompletionSound = "PARTICLE.mp3";
constexpr const char* kPhaseParticle = "PhaseCompleteParticle.plist";

// The tool hides only after the glide has ended. While it glides it is not idle, so toolPick
// refuses to pick it up again until it is home.
void glideHomeAndHide(Sprite* tool, Vec2 home) {
  tool->runAction(engine::Sequence::create(engine::MoveTo::create(kGlideHomeSeconds, home),
                                           engine::Hide::create()));
}

}  // namespace

// --- set-up -------------------------------------------------------------------

bool TattooScene::init() {
  if (!Layer::init()) return false;
  const TattooConfig& c = *config_;
  shell::announceScreen(c.screenName);

  shell::enterLevel(c.level);
  // Slots count from 1, and at most one ends up true: a viewSlot of 2 sets which_view[2] and
  // clears the other four.
  for (int slot = 1; slot <= 5; ++slot) which_view[slot] = slot == c.viewSlot;

  // The picker's input block belongs to one visit; a block left by another
  // would leave this one deaf to every touch.
  isPopupOpen = false;
  engine::EventDispatcher* dispatcher = &eventDispatcher();
  dispatcher->setEnabled(false);
  later(c.enableInputDelay, [this] { onEnableInput(); });

  nodes_.background = createSprite(this, c.background, 384, 512);
  if (!c.backgroundScaled) nodes_.background->setScale(1);
  buildButtons();
  // A handle left by another visit must not stand in for a layer that failed.
  *c.hintGlobal = nullptr;
  *c.particleGlobal = nullptr;
  // The level can run without a hint layer: hints() then gives null, and its users here test for
  // that before each use.
  if (HintAnimation* hint = HintAnimation::create()) {
    addChild(hint, c.hintZ);
    *c.hintGlobal = hint;
  }
  buildPanel();
  buildColourPage();
  // buildHeroine puts its sprites into this layer, so the layer has to exist first.
  nodes_.heroineLayer = engine::Layer::create();
  addChild(nodes_.heroineLayer);
  if (ParticleSetup* particles = ParticleSetup::create()) {
    addChild(particles, kParticleLayerZ);
    *c.particleGlobal = particles;
  }
  buildHeroine();
  buildTattooClip();
  addHeroineExtras();

  if (HintAnimation* hint = hints())
    hint->OneWayHintAnimation(c.firstHint.delay, c.firstHint.from.x, c.firstHint.from.y,
                              c.firstHint.to.x, c.firstHint.to.y, kEndlessHint, kHintStrokeSeconds);
  listen();
  dispatcher->setEnabled(true);
  // Comes after the building steps because it moves and re-dresses the background, heroine and
  // stencil sprites they made.
  if (isIphone5) tallLayout();
  scheduleOnce([this](float) { Start_Vocal(); }, kStartVocalDelay, "Start_Vocal");
  return true;
}

void TattooScene::onExit() {
  // The shared handles never outlive the layers they point into.
  const TattooConfig& c = *config_;
  // Another scene using the same global may have stored its own layer there before this one exits.
  // The parent test clears the handle only when it still points to a child of this scene.
  if (*c.hintGlobal && (*c.hintGlobal)->getParent() == this) *c.hintGlobal = nullptr;
  if (*c.particleGlobal && (*c.particleGlobal)->getParent() == this) *c.particleGlobal = nullptr;
  isPopupOpen = false;
  Layer::onExit();
}

void TattooScene::buildButtons() {
  const TattooConfig& c = *config_;
  nodes_.levelButton = createSprite(this, "SettingLevel.png", spotOf(c.levelButton), kButtonZ);
  nodes_.levelButton->setScale(1, BtnScaleY);
  nodes_.doneButton = createSprite(this, "Setting_Done.png", spotOf(c.doneButton), kButtonZ);
  nodes_.doneButton->setScale(1, BtnScaleY);
  nodes_.doneButton->setTag(kDoneTag);
}

void TattooScene::buildPanel() {
  const TattooConfig& c = *config_;
  nodes_.panelLayer = engine::Layer::create();
  addChild(nodes_.panelLayer, kPanelLayerZ);
  engine::Layer* panel = nodes_.panelLayer;
  createSprite(panel, "back_tatoo_panel.png", 73, 548, kPanelZ);
  // Tools are numbered from 1 but the home arrays from 0: tool 2 stands at toolHomes[1], while its
  // icon is kept in toolIcons[2]. At the start only the cotton takes taps; each finished step
  // unlocks the next icon.
  for (int t = 1; t <= kToolCount; ++t) {
    Sprite* icon = createSprite(panel, getFormatedString("Back_tatoo_tool_%d.png", t),
                                toolHomes[size_t(t - 1)], kPanelZ);
    icon->setOpacity(t == kCotton ? kUsable : kLocked);
    nodes_.toolIcons[size_t(t)] = icon;
  }
  // Only the cotton and the strip have a sprite that follows the finger. It waits hidden at its
  // home until toolPick shows it.
  for (int t = kCotton; t <= kStrip; ++t) {
    Sprite* tool = createSprite(panel, getFormatedString("Back_tatoo_tool_use_%d.png", t),
                                c.inHandHomes[size_t(t - 1)], kPanelZ);
    tool->setVisible(false);
    nodes_.toolInHand[size_t(t)] = tool;
  }
  Sprite* strip = nodes_.toolInHand[kStrip];
  strip->setScaleX(strip->getScaleX() * c.stripScaleX);
  strip->setRotation(c.stripRotation);
  nodes_.stripCompanion =
      createSprite(panel, "backspa_waterDrop.png", c.stripCompanion, kStripCompanionZ);
  nodes_.stripCompanion->setScale(kStripCompanionScale);
  nodes_.stripCompanion->setVisible(false);
  // Stays invisible, as only its box matters: moveCotton counts a rub when the cotton's box meets
  // it.
  nodes_.cottonTarget = createSprite(panel, "backspa_waterDrop.png", c.cottonTarget, kPanelZ);
  nodes_.cottonTarget->setScale(1);
  nodes_.cottonTarget->setVisible(false);

  Sprite* cotton = nodes_.toolInHand[kCotton];
  const engine::Size size = cotton->getContentSize();
  // As a child of the cotton, the dirt moves and hides with it. Its position is measured from the
  // cotton's lower left corner, so a 100 by 100 cotton would put it at (60, 62). It starts fully
  // transparent, and each rub raises the opacity.
  nodes_.dirtOverlay =
      createSprite(cotton, "cotton_durt.png", size.width / 2 + 10, size.height / 2 + 12, kDirtZ);
  nodes_.dirtOverlay->setOpacity(0);
}

void TattooScene::buildHeroine() {
  const TattooConfig& c = *config_;
  engine::Layer* layer = nodes_.heroineLayer;
  // Sprites at the same depth draw in the order they were added, so adding the stencil first puts
  // it beneath the heroine and adding it last puts it on top.
  auto addStencil = [&] {
    nodes_.stencilSprite = createSprite(layer, c.stencil, c.stencilPosition);
  };
  if (c.stencilBeforeHeroine) addStencil();
  nodes_.heroineSprite = createSprite(layer, c.heroine, c.heroinePosition);
  if (!c.stencilBeforeHeroine) addStencil();
}

void TattooScene::listen() {
  keyListener_ = ignoreKeys(this, false);
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackDelay, "EnabledKeyBack");

  touchListener_ = listenToTouches(this);
}

void TattooScene::tallLayout() {
  const TattooConfig& c = *config_;
  // The general layout goes first, so that the heroine and stencil values set below are the ones
  // that stand.
  applyTallLayout(*this, nodes_.background);
  showPicture(nodes_.heroineSprite, c.tallHeroine);
  nodes_.heroineSprite->setPosition(c.tallHeroinePosition);
  if (c.stencilFollowsTallLayout) {
    nodes_.stencilSprite->setScaleY(c.tallStencilScaleY);
    nodes_.stencilSprite->setPosition(c.tallStencilPosition);
  }
  tallHeroineExtras();
}

void TattooScene::EnabledKeyBack() {
  keyListener_->setEnabled(true);
}

void TattooScene::onEnableInput() {
  eventDispatcher().setEnabled(true);
}

void TattooScene::Start_Vocal() {
  audio().playEffect(config_->introVoice);
}

// The wait is an action on this layer, so stopEverything cancels it, and work that captures the
// scene cannot run after the layer is gone. Anything that must outlast a stopEverything call has
// to be queued after it.
void TattooScene::later(float seconds, std::function<void()> work) {
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                     engine::CallFunc::create(std::move(work))));
}

// --- touches ------------------------------------------------------------------

Vec2 TattooScene::layerPoint(const engine::Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

HintAnimation* TattooScene::hints() const {
  return *config_->hintGlobal;
}

// Returning true claims the touch; otherwise no move or lift would be reported for it. The point
// is offered to each handler in turn, and a press on a button does not end the round. Only a
// successful tattooGrab does, which keeps the same touch from also reaching the zoom buttons and
// the design tool.
bool TattooScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (popup_open || isPopupOpen) return true;
  const Vec2 point = layerPoint(touch);
  buttonsTouched(point);
  colourPageControls(point);
  colourThumbsTouched(point);
  toolPick(point);
  stuckStripTouched(point);
  if (tattooGrab(point)) return true;
  zoomButtons(point);
  designTool(point);
  return true;
}

void TattooScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (isPopupOpen) return;
  const Vec2 point = layerPoint(touch);
  tattooDrag(point);
  if (state_.currentTool == kCotton) moveCotton(point);
  if (state_.currentTool == kStrip) moveStrip(point);
}

void TattooScene::onTouchEnded(engine::Touch*, engine::Event*) {
  if (isPopupOpen) return;
  tattooRelease();
  const int tool = state_.currentTool;
  // Once the strip has stuck, toolFollowsFinger is false and the lift ends here. The strip then
  // stays where it stuck instead of gliding home, and currentTool keeps its value.
  if (tool == 0 || !state_.toolFollowsFinger) return;
  setButtonsShown(true);
  const TattooConfig& c = *config_;
  // An icon that is still kUsable means the step is unfinished, since completeCotton locks it. The
  // reminder hint therefore comes back only when the cotton was let go too early.
  if (tool == kCotton && nodes_.toolIcons[kCotton]->getOpacity() == kUsable) {
    if (HintAnimation* hint = hints()) {
      hint->setVisible(true);
      this->hint(c.cottonHintAgain);
    }
  }
  if (tool == kStrip && nodes_.toolIcons[kStrip]->getOpacity() == kUsable) {
    if (HintAnimation* hint = hints()) hint->HideRoundHint();
  }
  if (tool == kCotton || tool == kStrip)
    glideHomeAndHide(nodes_.toolInHand[size_t(tool)], c.inHandHomes[size_t(tool - 1)]);
  state_.currentTool = 0;
}

// Drops the callbacks and actions of the layer itself, including work queued by later(). Actions
// on child sprites go on, so a running peel still reaches its final callback.
void TattooScene::stopEverything() {
  unscheduleAllCallbacks();
  stopAllActions();
  audio().stopAllEffects();
}

bool TattooScene::buttonsTouched(Vec2 point) {
  Sprite* done = nodes_.doneButton;
  Sprite* level = nodes_.levelButton;
  bool pressed = false;
  // Buttons are hidden while a tool is dragged, and the visibility test makes a hidden one refuse
  // taps.
  if (boxHolds(done, point) && done->isVisible()) {
    // Has to come before the later() call below, which it would otherwise cancel. It also drops a
    // completion that is still waiting.
    stopEverything();
    TapSound();
    ScaleInOutEffectOnce(done);
    state_.wellDonePending = true;
    later(kWellDoneDelay, [this] { onShowWellDone(); });
    pressed = true;
  }
  if (boxHolds(level, point) && level->isVisible()) {
    // Also cancels an onEnableInput still waiting from init, which would otherwise switch input
    // back on during the leave delay.
    stopEverything();
    TapSound();
    ScaleInOutEffectOnce(level);
    // Leaving: input stays off until level selection switches it on.
    eventDispatcher().setEnabled(false);
    later(kLevelsDelay, [this] { onBackToLevels(); });
    pressed = true;
  }
  return pressed;
}

void TattooScene::toolPick(Vec2 point) {
  for (int t = kCotton; t <= kStrip; ++t) {
    Sprite* icon = nodes_.toolIcons[size_t(t)];
    Sprite* tool = nodes_.toolInHand[size_t(t)];
    // An icon answers only when it is unlocked and visible, its tool is neither gliding nor
    // peeling, and the background is idle.
    if (!boxHolds(icon, point) || !idle(tool) || icon->getOpacity() != kUsable ||
        !icon->isVisible() || !idle(nodes_.background))
      continue;
    // The empty delay serves as a timer: until it runs out the background is not idle, and the
    // test above refuses a further pick.
    nodes_.background->runAction(engine::DelayTime::create(kBusySeconds));
    // Set before play_vocal and call_hint, as both choose what to do by currentTool.
    state_.currentTool = t;
    play_vocal();
    // play_vocal begins by stopping all effects, so the tap sound must follow it or be cut off at
    // once.
    TapSound();
    if (HintAnimation* hint = hints()) {
      hint->stopAllActions();
      hint->setVisible(false);
    }
    call_hint();
    ScaleInOutEffectOnce(icon);
    tool->setVisible(true);
    return;
  }
}

// A touch on the strip where it stuck arms the peel: a marker beneath the
// background, one for the scene, placed again by each such touch.
void TattooScene::stuckStripTouched(Vec2 point) {
  Sprite* strip = nodes_.toolInHand[kStrip];
  // The exact comparison works because moveStrip assigns this very value when the strip sticks.
  // Anywhere else, at home or in the hand, the strip does not arm the peel.
  if (!boxHolds(strip, point) || strip->getPosition() != config_->stuckStrip || !strip->isVisible())
    return;
  TapSound();
  if (config_->stripTouchHidesHint)
    if (HintAnimation* hint = hints()) hint->setVisible(false);
  if (!nodes_.peelMarker)
    nodes_.peelMarker = createSprite(this, "backspa_waterDrop.png", kPeelMarker, kPeelMarkerZ);
  nodes_.peelMarker->setPosition(kPeelMarker);
  // Sends the coming moves to moveStrip. The strip itself stays put, since toolFollowsFinger has
  // been false from the moment it stuck.
  state_.currentTool = kStrip;
}

// --- tools 1 and 2 ------------------------------------------------------------

void TattooScene::moveCotton(Vec2 point) {
  state_.toolFollowsFinger = true;
  if (HintAnimation* hint = hints()) {
    hint->setVisible(false);
    hint->stopAllActions();
  }
  Sprite* cotton = nodes_.toolInHand[kCotton];
  // The cotton rides 50 above the finger, so a touch at (200, 300) puts it at (200, 350). The rub
  // test below uses the cotton's box, not the finger.
  cotton->setPosition(point + Vec2(0, 50));
  setButtonsShown(false);
  if (!boxesMeet(cotton, nodes_.cottonTarget)) return;
  // effectPlaying lets one rub sound run at a time, although moves arrive far more often. setIsSFX
  // ends the sound and reopens the gate after kRubSoundSeconds.
  if (!state_.effectPlaying && cotton->isVisible()) {
    state_.effectPlaying = true;
    state_.effectId = audio().playEffect(kRubSound);
    scheduleOnce([this](float) { setIsSFX(); }, kRubSoundSeconds, "setIsSFX");
  }
  // Each move event that overlaps the target adds one step, however short the move.
  const DirtRub rub = rubDirt(nodes_.dirtOverlay->getOpacity());
  nodes_.dirtOverlay->setOpacity(rub.opacity);
  // The result stays clean on every later rub, so cottonDone is what keeps the step from
  // completing again.
  if (rub.clean && !state_.cottonDone) completeCotton();
}

void TattooScene::completeCotton() {
  toolBurst(config_->toolBurst, kBurstDelay);
  setButtonsShown(true);
  // Must be set before phase_Done, which reads it.
  state_.cottonDone = true;
  phase_Done();
  glideHomeAndHide(nodes_.toolInHand[kCotton], config_->inHandHomes[kCotton - 1]);
  // Locking the icon refuses further picks and also tells onTouchEnded to leave the reminder hint
  // out.
  nodes_.toolIcons[kCotton]->setOpacity(kLocked);
  nodes_.toolIcons[kStrip]->setOpacity(kUsable);
  restartPulse(nodes_.toolIcons[kStrip]);
}

// Covers the strip's whole life by state: it follows the finger until it sticks, and once stuck it
// stays still while moves are watched for the peel.
void TattooScene::moveStrip(Vec2 point) {
  const TattooConfig& c = *config_;
  Sprite* strip = nodes_.toolInHand[kStrip];
  if (state_.toolFollowsFinger) {
    strip->setPosition(point + Vec2(0, 50));
    nodes_.stripCompanion->setPosition(point + Vec2(0, 50));
    setButtonsShown(false);
  }
  // The marker exists only after a touch on the stuck strip, so the first drag cannot peel. The
  // finger must then pass it both to the right and upwards: with a marker at (300, 400), a move to
  // (301, 401) starts the peel and one to (301, 400) does not.
  if (nodes_.peelMarker && point.x > nodes_.peelMarker->getPositionX() &&
      point.y > nodes_.peelMarker->getPositionY())
    startPeel();
  HintAnimation* hint = hints();
  // Sticking goes by the finger's point, not by the strip 50 above it.
  if (hint && isObjectIntersect(point, hint->roundMarker, this)) {
    state_.toolFollowsFinger = false;
    setButtonsShown(true);
    hint->HideRoundHint();
    this->hint(c.afterStickHint);
    // Overrides the position set from the finger above, and gives stuckStripTouched the exact spot
    // it compares with.
    strip->setPosition(c.stuckStrip);
    audio().playEffect(kStickSound);
  }
}

// One peel at a time and none once peeled: each started peel would end in
// another hand-over to the design tool.
void TattooScene::startPeel() {
  Sprite* strip = nodes_.toolInHand[kStrip];
  // stripDone is set only when the animation has ended; until then the running action makes the
  // strip not idle, which covers the time between.
  if (state_.stripDone || !idle(strip)) return;
  if (config_->peelHidesHint)
    if (HintAnimation* hint = hints()) hint->setVisible(false);
  engine::log::debug("TattooScene", "getting bounding box");
  auto* animation = engine::Animation::create();
  for (const char* frame : kPeelFrames) animation->addSpriteFrameWithFile(frame);
  animation->setDelayPerUnit(kPeelFrameSeconds);
  // The sequence calls onWaxStripPeeled only after the last frame, so the strip stays visible
  // throughout its peel.
  strip->runAction(
      engine::Sequence::create(engine::Animate::create(animation),
                               engine::CallFunc::create([this] { onWaxStripPeeled(); })));
  if (!state_.effectPlaying) {
    state_.effectPlaying = true;
    state_.effectId = audio().playEffect(kReleaseSound);
  }
}

void TattooScene::onWaxStripPeeled() {
  nodes_.toolInHand[kStrip]->setVisible(false);
  Sprite* stripIcon = nodes_.toolIcons[kStrip];
  // Tested before the icon is locked below, as the opacity tells whether this step was still open.
  if (stripIcon->getOpacity() == kUsable) toolBurst(config_->toolBurst, kBurstDelay);
  state_.stripDone = true;
  phase_Done();
  stripIcon->setOpacity(kLocked);
  // Ends the endless pulse that completeCotton started on this icon.
  stripIcon->stopAllActions();
  nodes_.toolIcons[kDesign]->setOpacity(kUsable);
  restartPulse(nodes_.toolIcons[kDesign]);
}

// Stops the effect whose id was stored last and lets moveCotton or startPeel play the next one.
void TattooScene::setIsSFX() {
  audio().stopEffect(state_.effectId);
  state_.effectPlaying = false;
}

void TattooScene::play_vocal() {
  audio().stopAllEffects();
  const int tool = state_.currentTool;
  // A currentTool of 0 means no tool and gives no voice. Tool 1 plays kToolVoices[0].
  if (tool >= 1 && tool <= kToolCount) audio().playEffect(kToolVoices[size_t(tool - 1)]);
}

// toolPick has just hidden the hint layer, so each branch must make it visible again before giving
// its own hint.
void TattooScene::call_hint() {
  HintAnimation* hint = hints();
  if (!hint) return;
  const TattooConfig& c = *config_;
  if (state_.currentTool == kCotton) {
    hint->HideHint();
    hint->setVisible(true);
    this->hint(c.cottonHint);
  } else if (state_.currentTool == kStrip) {
    hint->HideHint();
    hint->setVisible(true);
    hint->RoundHint(c.ringPoint, c.ringDelay);
  }
}

// Several methods have a local variable called hint that hides this method, which is why they call
// it through this->.
void TattooScene::hint(const HintStroke& stroke) {
  if (HintAnimation* layer = hints())
    layer->OneWayHintAnimation(stroke.delay, stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y,
                               kEndlessHint, kHintStrokeSeconds);
}

void TattooScene::setButtonsShown(bool shown) {
  nodes_.levelButton->setVisible(shown);
  nodes_.doneButton->setVisible(shown);
}

void TattooScene::toolBurst(Vec2 at, float delay) {
  // Without a particle layer the burst is left out and the step goes on as usual.
  if (ParticleSetup* particles = *config_->particleGlobal)
    particles->ResetParticle(false, at, delay);
}

// --- the end ------------------------------------------------------------------

void TattooScene::phase_Done() {
  // Called as steps finish, and does nothing until the last of the three flags is set.
  // completionScheduled then lets the ending be queued once, even if a later step calls again.
  if (!state_.cottonDone || !state_.stripDone || !state_.colourDone || state_.completionScheduled)
    return;
  state_.completionScheduled = true;
  later(kCompletionDelay, [this] { onTattooComplete(); });
}

void TattooScene::onTattooComplete() {
  audio().playEffect(kCompletionSound);
  audio().playEffect(config_->completionVoice);
  // A burst that could not be made is skipped; the sounds and the Done button do not depend on it.
  if (engine::ParticleSystem* burst =
          AddParticle(this, kPhaseParticle, Vec2(384, 512), false, true, kPhaseParticleZ))
    burst->setScale(designScaleX(), designScaleY());
  // A drag may have hidden the button, and a hidden Done button takes no taps.
  nodes_.doneButton->setVisible(true);
}

void TattooScene::onShowWellDone() {
  // The popup ends the level: a picker still open under it (opened in the
  // same event as the Done tap) goes, and its block with it.
  closePicker();
  if (WellDonePopup* popup = WellDonePopup::create()) {
    popup->holdIn(config_->popupGlobal);
    addChild(popup, kPickerZ);
  }
}

// Runs kLevelsDelay after the level button was pressed, with input still off from buttonsTouched.
void TattooScene::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelsFadeSeconds);
}
