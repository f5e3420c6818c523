/*
 * Builds and runs a play scene in which the player drags hair products from shelves to a
 * character's hair. The set-up resets state_ before it makes the sprites. A touch then runs a
 * fixed course: its start hands at most one product to pick, its moves drive whichever product
 * state_ marks as in use, and its end sends that product home through returnProduct. The pick
 * methods and returnProduct are counterparts: sounds, particles and images switched on by the
 * first are put back by the second. view_Complete closes the round with a burst, a voice and a
 * delayed popup.
 */
#include "activities/hair_care/hair_spa.h"

#include <algorithm>

#include "activities/hair_care/hair_spa_nodes.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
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
#include "toolkit/scene_with_layer.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace hair_spa;

namespace {

constexpr int kLevel = 4;

// These depths interleave with those given to the particles in createProducts. The held shower at
// 498 lies under its spray at 499, and the blower at 502 lies over its air at 501. The other held
// products at 500 cover the steam at 499 but stay under the perfume mist at 600. Changing one
// number can flip a pair.
constexpr int kProductZ = 10;
constexpr int kHeldZ = 500;
constexpr int kHeldShowerZ = 498;
constexpr int kHeldBlowerZ = 502;
constexpr int kHomeButtonZ = 100;
constexpr int kHintZ = 10000;
constexpr int kPopupZ = 1000;
constexpr float kPopupDelay = 2;

// Used both for the glide home and for the delay before Tools_Order, so a product keeps its raised
// depth until it has arrived.
constexpr float kReturnSeconds = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kShowerVoiceGate = 1.33f;

// The keys of the scene's one-shot callbacks: arming one again restarts it.
constexpr const char* kPopupKey = "WellDonePopup";
constexpr const char* kStartVocalKey = "Start_Vocal";
constexpr const char* kKeyBackKey = "EnabledKeyBack";

constexpr const char* kTapButton = "Tap Button.mp3";

constexpr int kLevelMenuTag = 1001;
constexpr int kOffScreenTag = 1002;

// Both menus share this height. An I5_Width of 0 gives 970, and each further unit adds 1.5.
float levelMenuY() {
  return 1.5f * float(I5_Width) + 970;
}

// The two axes are scaled apart, as sx() and sy() may differ. Products start this way but take the
// uniform mean() once returnProduct has run for them.
void setScaled(Sprite* sprite) {
  VOKImage::applyScaleX(sprite, sx());
  VOKImage::applyScaleY(sprite, sy());
}

// AddParticle wants the stopped flag before the depth, with another flag between them; the wrapper
// fixes that one to false and takes the depth first.
engine::ParticleSystem* addParticle(engine::Node* parent, const char* file, Vec2 at, int z,
                                    bool stopped) {
  return AddParticle(parent, file, at, stopped, false, z);
}

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* Hair_Spa::createScene() {
  return sceneWithLayer<Hair_Spa>();
}

Hair_Spa* Hair_Spa::create() {
  return engine::createInitialized<Hair_Spa>();
}

bool Hair_Spa::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : Hair_Spa");

  engine::EventDispatcher* dispatcher = &eventDispatcher();
  // The back key does nothing here, before or after the first second.
  keyListener_ = ignoreKeys(this, false);

  touchListener_ = listenToTouches(this);

  shell::enterLevel(kLevel);
  // Both one-second callbacks belong to this layer, so leaving by the home button within that
  // second cancels them along with everything else scheduled here.
  scheduleOnce([this](float) { Start_Vocal(); }, 1, kStartVocalKey);
  scheduleOnce([this](float) { EnabledKeyBack(); }, 1, kKeyBackKey);

  homeButton_ = VOKImage::imageAdd(this, "SettingLevel.png", kHomeButtonX,
                                   2.9f * float(I5_Height) + 960 - 10);
  reorderChild(homeButton_, kHomeButtonZ);
  // BtnScaleY is the button's resting height scale. The press animation in leaveForLevelSelection
  // has to end on the same value, or the button would change shape.
  VOKImage::applyScaleY(homeButton_, BtnScaleY);
  for (bool flipped : {false, true}) {
    Sprite* next = VOKImage::imageAdd(this, "SettingNext.png", kParked.x, kParked.y);
    reorderChild(next, 50);
    VOKImage::applyFlipX(next, flipped);
    VOKImage::applyScaleY(next, BtnScaleY);
  }
  // The global hint is set only when creation succeeds, which is why pick tests the pointer before
  // using it.
  if (HintAnimation* hint = HintAnimation::create()) {
    addChild(hint, kHintZ);
    hairSpaHint = hint;
  }

  Create_PlayArea();

  // Needs background_, so it has to come after Create_PlayArea.
  applyTallLayout(*this, background_);
  // Input opens last, when the sprites that the touch handlers read exist. It also undoes the
  // switch-off that leaveForLevelSelection makes on the way out of the scene.
  dispatcher->setEnabled(true);
  return true;
}

// hairSpaHint is global and may already point to the hint of another layer. Comparing the parent
// clears it only when the hint is this layer's own child.
void Hair_Spa::onExit() {
  // The handles never outlive the layer that holds their layers.
  if (hairSpaHint && hairSpaHint->getParent() == this) hairSpaHint = nullptr;
  Layer::onExit();
}

void Hair_Spa::Create_PlayArea() {
  setKeypadEnabled(true);
  demoClass::VOKPromotion_ShowHomeScreenPopup(false);
  demoClass::VOKPromotion_HideMoreButton();
  // Clears the in-use flags and move counters and lets the sayOnce voices be heard again. It must
  // come before anything that reads or fills state_.
  state_ = hair_spa::HairSpaState{};

  // Besides being the backdrop, this sprite acts as the timer for voiceGate, so any other action
  // run on it would hold voices back.
  background_ =
      VOKImage::imageAdd(this, "new_background.png", kBackgroundPosition.x, kBackgroundPosition.y);
  setScaled(background_);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  playLayer_ = VOKLayer::layerAdd(this);
  VOKLayer::applyAnchorPoint(playLayer_, 0.5f, 0.5f);
  VOKLayer::applyContentSize(playLayer_, window.width / 2, window.height / 2);
  toolBurst_ = addParticle(this, "ToolCompleteParticle.plist", kToolBurstPosition, 500, true);

  Character_Create();
  Panel_buttons();
  createProducts();
  createMenus();
  setTouchEnabled(true);
}

void Hair_Spa::Character_Create() {
  auto part = [this](const hair_spa::CharacterPart& spec) {
    Sprite* sprite = VOKImage::imageAdd(playLayer_, spec.file, spec.position.x, spec.position.y);
    setScaled(sprite);
    return sprite;
  };
  part(kChair);
  Sprite* basinBack = part(kBasinBack);
  // part() has already set the y scale, so the tall-screen value must be applied afterwards to
  // take effect.
  if (isIphone5) VOKImage::applyScaleY(basinBack, kTallBackgroundScaleY);
  part(kCloth);
  part(kBasin);
  part(kHead);
  hair_ = part(kHair);
  conditionerLayer_ = part(kConditionerLayer);
  // Conditioner starts fully transparent and dirt fully opaque. These two layers and the hair are
  // kept in fields, while the other parts are only placed.
  VOKImage::applyAlpha(conditionerLayer_, 0);
  dirtLayer_ = part(kDirtLayer);
  VOKImage::applyAlpha(dirtLayer_, 255);
}

void Hair_Spa::Panel_buttons() {
  for (const hair_spa::ShelfSpec& shelf : kShelves) {
    Sprite* sprite =
        VOKImage::imageAdd(this, "spaproducts_panel.png", shelf.position.x, shelf.position.y);
    setScaled(sprite);
    VOKImage::applyFlipX(sprite, shelf.flipped);
  }
}

// Makes each product together with its helpers: hit sprites, particles, bubbles or drops. Every
// slot of products_ that Tools_Order walks has to be filled here, since it reorders the sprites
// without a null check.
void Hair_Spa::createProducts() {
  for (Product p : kProducts) {
    const hair_spa::ProductSpec& spec = hair_spa::spec(p);
    Sprite* sprite = VOKImage::imageAdd(this, spec.file, spec.created.x, spec.created.y);
    setScaled(sprite);
    VOKImage::applyAnchorPoint(sprite, spec.anchor.x, spec.anchor.y);
    // Opacity doubles as a lock: onTouchBegan accepts a product only when its alpha equals
    // kEnabled, so startOpacity decides which ones can be taken from the beginning.
    VOKImage::applyAlpha(sprite, float(spec.startOpacity));
    products_[index(p)] = sprite;

    switch (p) {
      case Product::Shampoo:
        shampooHit_ = VOKImage::imageAdd(this, "spa_shampoo_intersect.png", kShampooHitStart.x,
                                         kShampooHitStart.y);
        // The hit sprites stay hidden and serve as positions and boxes only. returnProduct parks
        // this one so that it does not linger over the hair.
        VOKImage::applyHidden(shampooHit_, true);
        createBubbles();
        break;
      case Product::Conditioner:
        conditionerHit_ = VOKImage::imageAdd(this, "spa_shampoo_intersect.png",
                                             kConditionerHitStart.x, kConditionerHitStart.y);
        VOKImage::applyHidden(conditionerHit_, true);
        break;
      case Product::Shower:
        pulse(sprite);
        // Spray and steam are created running and are put out of sight by position alone. Blower
        // air and perfume mist are created stopped instead, and are switched with resetSystem and
        // stopSystem.
        showerSpray_ =
            addParticle(this, "shower_view1_particle.plist", kParkedParticle, 499, false);
        showerHit_ =
            VOKImage::imageAdd(this, "shower_intersect.png", kShowerHitStart.x, kShowerHitStart.y);
        VOKImage::applyHidden(showerHit_, true);
        createDrops();
        break;
      case Product::Steamer:
        steam_ = addParticle(this, "steam_particle.plist", kParkedParticle, 499, false);
        break;
      case Product::Blower:
        blowerAir_ = addParticle(this, "Dryer_Spa.plist", spec.created, 501, true);
        blowerAir_->setRotation(kBlowerAirRotation);
        // The hit sprite is placed relative to the blower's own starting point, so moving that
        // point in the product's spec moves both.
        blowerHit_ =
            VOKImage::imageAdd(this, "dryer_intersect.png", spec.created.x + kBlowerHitOffset.x,
                               spec.created.y + kBlowerHitOffset.y);
        VOKImage::applyRotation(blowerHit_, kBlowerHitRotation);
        VOKImage::applyHidden(blowerHit_, true);
        break;
      case Product::Perfume:
        perfumeBurst_ =
            addParticle(this, "ToolCompleteParticle.plist", kPerfumeBurstPosition, 499, true);
        perfumeMist_ = addParticle(this, "perfume_particle1.plist", spec.created, 600, true);
        break;
    }
  }
}

// The bubbles swell and shrink from the start but have alpha 0, so nothing shows until their
// opacity is raised. pickShower later reads that opacity to tell which ones can be rinsed.
void Hair_Spa::createBubbles() {
  const float m = mean();
  for (int i = 0; i < kBubbleCount; ++i) {
    const Vec2 at = kBubbles[static_cast<size_t>(i)];
    Sprite* bubble = VOKImage::imageAdd(playLayer_, "spa_shampoo_bubbles.png", at.x, at.y);
    playLayer_->reorderChild(bubble, 1);
    VOKImage::applyScale(bubble, 1.2f * m);
    VOKImage::applyAlpha(bubble, 0);
    // Each bubble gets its own half-cycle of 0.6 to 1.2 seconds, which keeps them out of step. A
    // random value of 0.5 gives 0.9 seconds up and 0.9 down.
    const float seconds = 0.6f + 0.6f * engine::Random::shared().uniformReal(0, 1);
    VOKImage::applyAction(bubble, VOKRepeatForever::applyRepeatForever(VOKSequence::applySequence(
                                      VOKScaleTo::applyScale(seconds, 1.3f * m),
                                      VOKScaleTo::applyScale(seconds, 1.2f * m))));
    bubbles_[static_cast<size_t>(i)] = bubble;
  }
}

// Unlike the bubbles, the drops are children of this layer and not of playLayer_, so kDrops holds
// positions in this layer's coordinates.
void Hair_Spa::createDrops() {
  for (int i = 0; i < kDropCount; ++i) {
    const Vec2 at = kDrops[static_cast<size_t>(i)];
    Sprite* drop = VOKImage::imageAdd(this, "WaterDrops.png", at.x, at.y);
    VOKImage::applyScale(drop, mean());
    VOKImage::applyHidden(drop, true);
    drops_[static_cast<size_t>(i)] = drop;
  }
}

// The level-menu button, and a second item kept off the screen; moves of a
// product in the finger take both away, and every touch end brings them back.
void Hair_Spa::createMenus() {
  levelMenuItem_ =
      VOKButtonImage::imageAdd("Menu_Level.png", "Menu_Level.png", this, &Hair_Spa::method_one);
  VOKButtonImage::applyTag(levelMenuItem_, kLevelMenuTag);
  VOKButtonImage::applyScale(levelMenuItem_, sx());
  // applyScale sets both axes, so the y scale has to follow it or it would be overwritten.
  VOKButtonImage::applyScaleY(levelMenuItem_, sy());
  levelMenu_ = VOKButton::btnAdd(levelMenuItem_, this, 0, 0);
  VOKButton::applyReorder(levelMenu_, kHomeButtonZ);

  offScreenItem_ = VOKButtonImage::imageAdd("Menu_Next.png", "Menu_Next.png");
  VOKButtonImage::applyTag(offScreenItem_, kOffScreenTag);
  offScreenMenu_ = VOKButton::btnAdd(offScreenItem_, this, 0, 0);
  // Both menus were added at 0, 0; this gives them their real places.
  putMenusBack();
}

void Hair_Spa::putMenusBack() {
  const float y = levelMenuY();
  VOKButton::applyPosition(levelMenu_, kLevelMenuX, y);
  VOKButton::applyPosition(offScreenMenu_, kOffScreenMenuX, y);
}

void Hair_Spa::Start_Vocal() {
  VOKSound::playEffect("need to visit the hair spa.mp3");
}

void Hair_Spa::EnabledKeyBack() {
  lateKeyListener_ = ignoreKeys(this);
}

// --- touch --------------------------------------------------------------------

bool Hair_Spa::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // While the popup is open the touch is still claimed but picks nothing, so no product is marked
  // as in use and the later moves drag nothing.
  if (popup_open) return true;
  if (touchesHomeButton()) {
    leaveForLevelSelection();
    return true;
  }
  // The first match in kProducts order wins where boxes overlap. A product whose alpha is not
  // kEnabled is skipped, so one behind it can still be reached. Once pick is called the search
  // ends, even if pick declines.
  for (Product p : kProducts) {
    Sprite* sprite = product(p);
    if (!boxHolds(sprite, state_.touchPoint)) continue;
    if (alphaOf(sprite) != kEnabled) continue;
    pick(p);
    return true;
  }
  return true;
}

void Hair_Spa::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // The menus are moved away only while something is held; a finger sliding over empty space
  // leaves them where they are.
  if (std::ranges::any_of(state_.toolInUse, [](bool held) { return held; })) {
    VOKButton::applyPosition(levelMenu_, kParkedFar.x, kParkedFar.y);
    VOKButton::applyPosition(offScreenMenu_, kParkedFar.x, kParkedFar.y);
  }
  if (state_.inUse(Product::Shampoo)) moveShampoo();
  if (state_.inUse(Product::Conditioner)) moveConditioner();
  if (state_.inUse(Product::Shower)) moveShower();
  if (state_.inUse(Product::Steamer)) moveSteamer();
  if (state_.inUse(Product::Blower)) moveBlower();
  if (state_.inUse(Product::Perfume)) movePerfume();
}

// Runs for every finished touch, whether or not a product was held. Tool_End comes last and does
// nothing when no in-use flag is set.
void Hair_Spa::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  putMenusBack();
  VOKSound::stopEffect(state_.blowerSound);
  hideHint();
  Tool_End();
}

bool Hair_Spa::touchesHomeButton() const {
  return boxHolds(homeButton_, state_.touchPoint);
}

// The order matters. Pending callbacks go first, so that no voice or popup fires during the button
// animation, and old sounds are cut before the button's own sound starts. Input is then switched
// off so that a second tap cannot start another scene change.
void Hair_Spa::leaveForLevelSelection() {
  unscheduleAllCallbacks();
  unscheduleUpdate();
  stopAllActions();
  VOKSound::stopAllEffects();
  VOKSound::playEffect("Other button.mp3");
  eventDispatcher().setEnabled(false);
  // The scene changes only after the press animation, 0.2 seconds down and 0.2 back, about 0.4
  // seconds after the tap.
  VOKImage::applyAction(
      homeButton_,
      VOKSequence::applySequence(VOKScaleTo::applyScale(0.2, 0.9f, 0.9f * BtnScaleY),
                                 VOKScaleTo::applyScale(0.2, 1, BtnScaleY), VOKCallFunc::create([] {
                                   demoClass::ShowFullScreenAd();
                                   shell::changeScene(Level_screen::createScene(),
                                                      shell::TransitionKind::Fade, 0.1f);
                                 })));
}

// --- picking ------------------------------------------------------------------

void Hair_Spa::pick(Product p) {
  // A refused shampoo leaves here with nothing changed. A refused conditioner gets further: the
  // hint is called, its actions are stopped and the drops are hidden before pickConditioner
  // returns false.
  if (p == Product::Shampoo && !state_.shampooAllowed) return;
  if (hairSpaHint) hairSpaHint->RoundHint(kPickHintPosition, 0);
  product(p)->stopAllActions();
  if (p == Product::Conditioner && !pickConditioner()) return;

  VOKImage::applyHidden(homeButton_, true);
  // Cancels the depth reset left by an earlier return. If a product were put down and another
  // taken 0.1 seconds later, the pending Tools_Order would drop the new one from its held depth to
  // 10 while still in the finger.
  unschedule(kToolsOrderKey);
  // Set only after the refusals above, because this flag is what lets onTouchMoved move the
  // product and Tool_End return it.
  state_.inUse(p) = true;
  switch (p) {
    case Product::Shampoo:
      pickShampoo();
      break;
    // Nothing is left to do here, as pickConditioner already ran in the check above.
    case Product::Conditioner:
      break;
    case Product::Shower:
      pickShower();
      break;
    case Product::Steamer:
      pickSteamer();
      break;
    case Product::Blower:
      pickBlower();
      break;
    case Product::Perfume:
      pickPerfume();
      break;
  }
}

void Hair_Spa::pickShampoo() {
  sayOnce(state_.heyShampooSaid, "hey shampoo.mp3");
  VOKSound::playEffect(kTapButton);
  stopPerfumeSpray();
  bounce(product(Product::Shampoo));
  reorderChild(product(Product::Shampoo), kHeldZ);
  // Each new pick-up starts with no bubble counted, whatever the previous stroke reached.
  state_.bubbleCounted.fill(false);
}

// The drops go whether or not the conditioner may be taken up yet.
bool Hair_Spa::pickConditioner() {
  hideAllDrops();
  if (!state_.conditionerAllowed) return false;
  VOKSound::playEffect(kTapButton);
  sayOnce(state_.conditioningSaid, "conditioning.mp3");
  state_.spreadSoundState = 1;
  stopPerfumeSpray();
  bounce(product(Product::Conditioner));
  reorderChild(product(Product::Conditioner), kHeldZ);
  return true;
}

void Hair_Spa::pickShower() {
  Sprite* shower = product(Product::Shower);
  // The gate lasts 1.33 seconds. A second pick after 1 second is silent, while one after 1.4
  // seconds speaks again.
  voiceGate("HS_COOL SHOWER.mp3", kShowerVoiceGate);
  VOKSound::playEffect(kTapButton);
  stopPerfumeSpray();
  VOKImage::imageChange(shower, "spa_shower_2.png");
  // The sound's id is kept so that returnProduct can stop this one sound without cutting the
  // others.
  state_.showerSound = VOKSound::playEffect("Shower 2.mp3", true);
  state_.conditionerRinsed = false;
  reorderChild(shower, kHeldShowerZ);
  showerSpray_->setPosition(VOKImage::fetchPositionX(shower) + kShowerSprayOffset.x * sx(),
                            VOKImage::fetchPositionY(shower) + kShowerSprayOffset.y * sy());
  // Only bubbles that can be seen are marked: alpha 6 qualifies, alpha 5 does not.
  for (int i = 0; i < kBubbleCount; ++i) {
    if (alphaOf(bubble(i)) > 5) state_.bubbleRinsable[static_cast<size_t>(i)] = kRinsable;
  }
}

void Hair_Spa::pickSteamer() {
  VOKSound::playEffect(kTapButton);
  // No id is kept for this sound, which is why returning the steamer has to stop all effects.
  VOKSound::playEffect(kDryerLoop, true);
  state_.steamArmed = true;
  stopPerfumeSpray();
  bounce(product(Product::Steamer));
  reorderChild(product(Product::Steamer), kHeldZ);
}

void Hair_Spa::pickBlower() {
  Sprite* blower = product(Product::Blower);
  VOKSound::playEffect(kTapButton);
  VOKSound::playEffect(kTapButton);
  sayOnce(state_.hairDryerSaid, "hair dryer plz.mp3");
  VOKImage::applyScale(blower, mean());
  reorderChild(blower, kHeldBlowerZ);
  // The air is placed from the blower's present position before the restart, so that it does not
  // begin blowing at the spot of an earlier use.
  blowerAir_->setPosition(VOKImage::fetchPositionX(blower) + 60,
                          VOKImage::fetchPositionY(blower) + 75);
  blowerAir_->resetSystem();
  state_.dryerShaking = false;
}

void Hair_Spa::pickPerfume() {
  Sprite* perfume = product(Product::Perfume);
  VOKSound::playEffect(kTapButton);
  sayOnce(state_.hairSpraySaid, "wow hair spray.mp3");
  // Stops the sound under the old id before the next line overwrites that id; afterwards the old
  // sound could no longer be stopped by it.
  stopPerfumeSpray();
  state_.perfumeSound = VOKSound::playEffect("Single Spray.mp3", true);
  state_.perfumeArmed = true;
  bounce(perfume);
  reorderChild(perfume, kHeldZ);
  perfumeMist_->setPosition(VOKImage::fetchPositionX(perfume) + kPerfumeMistOffset.x,
                            VOKImage::fetchPositionY(perfume) + kPerfumeMistOffset.y);
  perfumeMist_->resetSystem();
}

// Two rounds of 0.1 seconds up and 0.1 down take 0.4 seconds in all and end at the mean() scale.
void Hair_Spa::bounce(Sprite* sprite) {
  const float m = mean();
  VOKImage::applyAction(
      sprite, VOKRepeat::applyRepeat(
                  VOKSequence::applyWithTwoActions(VOKScaleTo::applyScale(kBounceSeconds, 1.2f * m),
                                                   VOKScaleTo::applyScale(kBounceSeconds, m)),
                  2));
}

// The flag is taken by reference and lives in state_, so a voice can be heard again only after
// Create_PlayArea has reset the state.
void Hair_Spa::sayOnce(bool& said, const char* voice) {
  if (said) return;
  said = true;
  VOKSound::playEffect(voice);
}

// A voice plays only while the background runs no action, and the delay it
// then runs there keeps the next one back.
void Hair_Spa::voiceGate(const char* voice, float seconds) {
  if (background_->getNumberOfRunningActions() > 0) return;
  VOKSound::playEffect(voice);
  VOKImage::applyAction(background_, VOKDelayTime::applyDelayTime(seconds));
}

void Hair_Spa::stopPerfumeSpray() {
  VOKSound::stopEffect(state_.perfumeSound);
}

// --- the return ---------------------------------------------------------------

void Hair_Spa::Tool_End() {
  // Goes by the flags and not by the finger's position, so a product is returned wherever it was
  // let go.
  for (Product p : kProducts) {
    if (state_.inUse(p)) returnProduct(p);
  }
}

// Undoes the pick. The flag is cleared and running actions are stopped before the glide home
// starts, as stopping them later would cancel the glide too.
void Hair_Spa::returnProduct(Product p) {
  Sprite* sprite = product(p);
  const Vec2 home = hair_spa::spec(p).home;
  VOKImage::applyHidden(homeButton_, false);
  state_.inUse(p) = false;
  sprite->stopAllActions();
  // A bounce may have been cut halfway, for example at 1.1 times mean(), so the scale is set
  // outright.
  VOKImage::applyScale(sprite, mean());
  VOKImage::applyAction(sprite, VOKMoveTo::applyMove(kReturnSeconds, home.x, home.y));
  // Fires as the glide ends and then lowers all products, not just this one. Another return within
  // that time restarts the wait.
  scheduleOnce([this](float) { Tools_Order(); }, kReturnSeconds, kToolsOrderKey);

  switch (p) {
    case Product::Shampoo:
      VOKSound::stopEffect(state_.bubbleSound);
      state_.bubbleSoundState = 1;
      VOKImage::applyPosition(shampooHit_, kParked.x, kParked.y);
      break;
    case Product::Conditioner:
      VOKSound::stopEffect(state_.spreadSound);
      state_.spreadSoundState = 1;
      VOKImage::applyPosition(conditionerHit_, kParked.x, kParked.y);
      break;
    case Product::Shower:
      VOKSound::stopEffect(state_.showerSound);
      VOKImage::imageChange(sprite, "spa_shower_1.png");
      showerSpray_->setPosition(kParkedFar);
      VOKImage::applyPosition(showerHit_, kParkedFar.x, kParkedFar.y);
      break;
    case Product::Steamer:
      VOKSound::stopAllEffects();
      steam_->setPosition(kParked);
      // The count goes back to 0 only when it stands exactly at the finishing value. A partial
      // count is kept, so the next pick-up carries on from there. Blower and perfume follow the
      // same rule.
      if (state_.steamMoves == kSteamMovesToFinish) state_.steamMoves = 0;
      break;
    case Product::Blower:
      // This also ends a voiceGate delay that is still running, so the next gated voice need not
      // wait.
      background_->stopAllActions();
      VOKImage::applyAnchorPoint(sprite, 0.5f, 0.5f);
      VOKSound::stopEffect(state_.blowerSound);
      VOKSound::stopAllEffects();
      if (state_.dryerMoves == kDryerMovesToFinish) state_.dryerMoves = kDryerIdle;
      blowerAir_->stopSystem();
      shakeHair(false);
      VOKImage::applyPosition(blowerHit_, kParked.x, kParked.y);
      break;
    case Product::Perfume:
      perfumeMist_->stopSystem();
      VOKSound::stopEffect(state_.perfumeSound);
      // Puts the resting picture back, whichever one the bottle showed when it was let go.
      VOKImage::imageChange(sprite, "perfume_animation-1.png");
      if (state_.perfumeMoves == kPerfumeMovesToFinish) state_.perfumeMoves = 0;
      break;
  }
}

// Gives all products one shared depth again. It must not run while one is held, which pick ensures
// by unscheduling it.
void Hair_Spa::Tools_Order() {
  for (Sprite* sprite : products_) reorderChild(sprite, kProductZ);
}

// Cuts the sounds; play goes on through the scene's touch listener.
void Hair_Spa::method_one(engine::Ref* /*sender*/) {
  VOKButtonImage::applyEnabled(levelMenuItem_, false);
  VOKButtonImage::applyEnabled(offScreenItem_, false);
  VOKSound::stopAllEffects();
  VOKSound::playEffect("Tap.mp3");
  setTouchEnabled(false);
  setKeypadEnabled(false);
}

// --- the end ------------------------------------------------------------------

void Hair_Spa::view_Complete() {
  engine::ParticleSystem* burst =
      AddParticle(this, "PhaseCompleteParticle.plist", kPhaseBurstPosition, false, false, 10000);
  if (burst) burst->resetSystem();
  // Everything still sounding is cut first, so that the two closing sounds are not covered or cut
  // themselves.
  VOKSound::stopAllEffects();
  VOKSound::playEffect("Finish Particle.mp3");
  VOKSound::playEffect("aha hair is smooth and silky now.mp3");
  // The popup waits 2 seconds after the burst. Leaving by the home button in that time cancels it,
  // because the callback belongs to this layer.
  scheduleOnce([this](float) { showWellDone(); }, kPopupDelay, kPopupKey);
}

void Hair_Spa::showWellDone() {
  WellDonePopup* popup = WellDonePopup::create();
  // If the popup cannot be created, the scene stays as it is and the home button still leads out.
  if (!popup) return;
  popup->holdIn(&WD_Obj4);
  addChild(popup, kPopupZ);
}
