/*
 * Builds the salon level and handles the start of a touch, the page arrows and the test for the
 * end. init creates the listeners, the heroine with her invisible targets, the tool panel and the
 * shower parts, and then shifts the finished layer for tall screens. A touch goes first to the
 * home button and then, when the finger holds no tool, to the icons of the page on show; the
 * chosen tool's in-use sprite is placed under the finger. Progress is kept as flags in state_,
 * which Level_Complete reads to decide whether the level is over.
 */
#include "activities/hair_care/hair_salon.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/screen_announcement.h"
#include "toolkit/design_space.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_action.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using namespace salon;

namespace {

constexpr int kLevel = 3;
constexpr float kPressSeconds = 0.2f;

// A frame animation from image files, forever.
engine::Action* endlessFrames(const char* const* files, size_t count, float seconds) {
  // The same delay applies to each frame, so one round takes count times seconds. The action
  // starts only when the caller runs it on a sprite.
  auto* animation = engine::Animation::create();
  for (size_t i = 0; i < count; ++i) animation->addSpriteFrameWithFile(files[i]);
  animation->setDelayPerUnit(seconds);
  return engine::RepeatForever::create(engine::Animate::create(animation));
}

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* HairSalon::createScene() {
  return sceneWithLayer<HairSalon>("HairSalon");
}

HairSalon* HairSalon::create() {
  return engine::createInitialized<HairSalon>();
}

// The order matters: addListeners comes first because the touch listener is switched off further
// down, createCharacter fills the heroine_ array that cut_hair_aniamtion changes, and
// applyTallLayout needs the background.
bool HairSalon::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : HairSalon");

  addListeners();
  shell::enterLevel(kLevel);
  createHomeButton();

  particles_ = ParticleSetup::create();
  if (particles_) addChild(particles_, kZHelperLayers);
  // The previous scene's textures go before the salon's are loaded.
  engine::TextureCache::getInstance().removeAllTextures();
  hints_ = HintAnimation::create();
  if (hints_) addChild(hints_, kZHelperLayers);

  demoClass::VOKPromotion_ShowHomeScreenPopup(false);
  // Touches stay off until TouchOn runs after kEntryTouchLock, so no tool can be picked by touch
  // while the level is opening.
  touchListener_->setEnabled(false);
  scheduleOnce([this](float) { TouchOn(); }, kEntryTouchLock, "TouchOn");
  scheduleOnce([this](float) { view_start(); }, kOpeningVoiceDelay, "view_start");

  background_ = createBackground(this, kBackgroundFile, "");
  createCharacter();
  CreateBottomPanel();
  cut_hair_aniamtion();
  createShowerParts();
  applyTallLayout();
  return true;
}

// Two delays prepare the keys: one enables the listener, the other sets keypadEnabled_. isKeyOn
// needs both, so the later of the two decides.
void HairSalon::addListeners() {
  engine::EventDispatcher* dispatcher = &eventDispatcher();
  keyListener_ = listenToKeys(this, false);
  scheduleOnce([this](float) { EnableKeyBack(); }, kKeyListenerDelay, "EnableKeyBack");
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeypadDelay, "EnabledKeyBack");

  // A cancelled touch ends as a lift does, so no tool stays in a hand that left.
  touchListener_ = listenToTouches(this);
  dispatcher->setEnabled(true);
}

void HairSalon::createHomeButton() {
  // This I5_Height comes on top of the one by which applyTallLayout raises the whole layer.
  homeButton_ = createSprite(this, kHomeButtonFile, kHomeButtonX,
                             kHomeButtonY + static_cast<float>(I5_Height), kZHomeButton);
  homeButton_->setScale(1, BtnScaleY);
  // Two spare arrows stand parked and take no part in play.
  createSprite(this, kParkedArrowFile, kParking, kZSpray);
  createSprite(this, kParkedArrowFile, kParking, kZSpray)->setFlippedX(true);
}

void HairSalon::view_start() {
  engine::AudioEngine::getInstance()->playEffect(kOpeningVoice);
}

void HairSalon::createCharacter() {
  characterLayer_ = engine::Layer::create();
  addChild(characterLayer_, 0);
  const float mean = designScaleMean();
  // heroine_ keeps the order of kHeroineParts, so an index such as kHair must match the row of its
  // part in that table. Reordering the table without the constants would change the wrong sprite.
  for (int i = 0; i < kHeroinePartCount; ++i) {
    const HeroinePart& part = kHeroineParts[static_cast<size_t>(i)];
    engine::Sprite* sprite = createSprite(characterLayer_, part.file, part.position, part.z);
    if (part.scale == PartScale::Mean) sprite->setScale(mean);
    sprite->setVisible(part.shown);
    heroine_[static_cast<size_t>(i)] = sprite;
  }
  createTargets();
  createWaterDrops();
  EyeBlink();
}

// Places the sprites that the tools work on. They start at opacity 0, so their positions are set
// before the player sees anything of them. They belong to characterLayer_, and positions are given
// in that layer's coordinates.
void HairSalon::createTargets() {
  const float mean = designScaleMean();
  auto target = [&](const std::string& file, engine::Vec2 at, int z) {
    engine::Sprite* sprite = createSprite(characterLayer_, file, at, z);
    sprite->setScale(mean);
    sprite->setOpacity(0);
    return sprite;
  };
  for (int i = 0; i < kDabCount; ++i) dabs_[i] = target(kDabFile(i + 1), kDabPositions[i], kZDabs);
  for (int i = 0; i < kBigCounterCount; ++i) {
    bigCounters_[i] = target(kBigCounterFile, kWaterPoints[i], kZCounters);
    // The counters are hidden as well as transparent, unlike the dabs, drips, blobs and stars, so
    // raising their opacity alone would not show them.
    bigCounters_[i]->setVisible(false);
  }
  for (int i = 0; i < kSmallCounterCount; ++i) {
    // Both sets of counters share kWaterPoints: the big ones take the first kBigCounterCount
    // entries and the small ones continue from there. Small counter 0 therefore stands at entry
    // kBigCounterCount.
    smallCounters_[i] = target(kSmallCounterFile, kWaterPoints[kBigCounterCount + i], kZCounters);
    smallCounters_[i]->setRotation(kSmallCounterRotations[i]);
    smallCounters_[i]->setVisible(false);
  }
  for (int i = 0; i < kDripCount; ++i) drips_[i] = target(kDripFile, kDripPositions[i], kZFoam);
  for (int i = 0; i < kBlobCount; ++i) {
    blobs_[i] = target(kBlobFile, kBlobPositions[i], kZFoam);
    blobs_[i]->setRotation(kBlobRotations[i]);
  }
  for (int i = 0; i < kStarCount; ++i) stars_[i] = target(kStarFile, kStarPositions[i], kZFoam);
}

// Gives each water point a drop that falls, fades out, waits, climbs back unseen and fades in
// again, forever. The loop already runs while the drop is hidden, so showing it later reveals it
// at whatever stage it has reached.
void HairSalon::createWaterDrops() {
  const float sy = designScaleY();
  for (int i = 0; i < kWaterPointCount; ++i) {
    const int n = i + 1;
    const engine::Vec2 home = kWaterPoints[i];
    engine::Sprite* drop = createSprite(this, kDropFile, home, kZDrops);
    drop->setVisible(false);
    const bool even = n % 2 == 0;
    // The wait grows with the drop's number, which keeps the drops from falling in step. Drop 1
    // waits one kOddDropWaitStep and climbs in kOddDropClimbSeconds; drop 2 waits two
    // kEvenDropStep and takes as long again to climb.
    const float wait = even ? n * kEvenDropStep : n * kOddDropWaitStep;
    const float climb = even ? n * kEvenDropStep : kOddDropClimbSeconds;
    drop->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kDropFallSeconds, {home.x, home.y - kDropFall * sy}),
        engine::FadeOut::create(kDropFadeSeconds), engine::DelayTime::create(wait),
        engine::MoveTo::create(climb, home), engine::FadeIn::create(kDropFadeSeconds))));
    drops_[i] = drop;
  }
}

void HairSalon::CreateBottomPanel() {
  // The panel, the arrows and the tool layer are all lowered by this same amount. Changing it for
  // one of them would pull the icons or arrows away from the panel.
  const float drop = kTallLayoutPanelDrop * static_cast<float>(I5_Height);
  const float mean = designScaleMean();
  createSprite(this, kPanelFile, {kPanelPosition.x, kPanelPosition.y - drop}, kZPanel);
  createArrowMenu();

  toolLayer_ = engine::Layer::create();
  toolLayer_->setPosition(0, kToolLayerRise - drop);
  addChild(toolLayer_, kZToolLayer);
  for (int tool = 1; tool <= kToolCount; ++tool) {
    engine::Sprite* icon = engine::Sprite::create(kIconFile(tool));
    icon->setPosition(kIconPositions[tool - 1]);
    icon->setScale(mean);
    toolLayer_->addChild(icon, 0, kIconTagBase + tool);
    // Matches the starting panelPage of 1; from then on the page arrows decide which icons are
    // shown.
    icon->setVisible(tool <= kFirstPageTools);
    icons_[tool - 1] = icon;
  }
  brush_ = engine::Sprite::create(kBrushFile);
  brush_->setPosition(kBrushOnIcon);
  // The brush is a child of the conditioner icon, so kBrushOnIcon is measured inside the icon, and
  // the brush disappears with it when the page turns.
  icons_[kConditioner - 1]->addChild(brush_);

  createInUseSprites();
  PanelEntryEffect();
}

// Builds the two arrows with a shared click handler that tells them apart by tag. Their opacity is
// more than looks: onClickNextPrevious compares it with kArrowUsableAbove before it accepts a tap.
void HairSalon::createArrowMenu() {
  const float mean = designScaleMean();
  auto arrow = [&](const char* file, int tag, uint8_t opacity) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        file, file, [this](engine::Ref* sender) { onClickNextPrevious(sender); });
    item->setTag(tag);
    item->setScale(mean);
    item->setOpacity(opacity);
    return item;
  };
  previousArrow_ = arrow(kPreviousArrowFile, kPreviousArrowTag, kArrowCurrentPage);
  nextArrow_ = arrow(kNextArrowFile, kNextArrowTag, kArrowShown);
  arrowMenu_ = engine::Menu::create(previousArrow_, nextArrow_);
  // The arrows stand at equal distances either side of the menu's centre, so moving the menu moves
  // both.
  const float half = kArrowSpacing * designScaleX() / 2;
  previousArrow_->setPosition(-half, 0);
  nextArrow_->setPosition(half, 0);
  arrowMenu_->setPosition(
      kArrowMenuPosition.x,
      kArrowMenuPosition.y - kTallLayoutPanelDrop * static_cast<float>(I5_Height));
  addChild(arrowMenu_, kZPanel);
}

// Creates the large pictures of the tools as held in the finger. They wait hidden at kParking
// until takeUp brings one to the touch, and effects such as the drip, mist and air are children
// that travel with their tool.
void HairSalon::createInUseSprites() {
  const float mean = designScaleMean();
  for (int tool = 1; tool <= kToolCount; ++tool) {
    engine::Sprite* sprite = engine::Sprite::create(kInUseFile(tool));
    sprite->setPosition(kParking);
    sprite->setScale(mean, kInUseHeightScale * mean);
    // takeUp sets the sprite's position to the touch point, so this anchor decides which spot of
    // the picture lies under the finger.
    sprite->setAnchorPoint(kInUseAnchors[tool - 1]);
    sprite->setVisible(false);
    addChild(sprite, kZInUse);
    inUse_[tool - 1] = sprite;
  }
  bottleDrip_ = engine::Sprite::create(kBottleDripFile);
  bottleDrip_->setPosition(kBottleDripPosition);
  bottleDrip_->setAnchorPoint(kBottleDripAnchor);
  bottleDrip_->setOpacity(0);
  inUse(kShampoo)->addChild(bottleDrip_);

  mist_ = engine::Sprite::create(kMistFrames[0]);
  mist_->setAnchorPoint(kMistAnchor);
  mist_->setPosition(kMistPosition);
  inUse(kHairSpray)->addChild(mist_, -1);
  // The mist frames run from set-up onwards, with no start or stop at pick-up; hiding the can
  // hides them too. The blower's air below works the same way.
  mist_->runAction(endlessFrames(kMistFrames.data(), kMistFrames.size(), kToolFrameSeconds));

  engine::Sprite* blower = inUse(kBlower);
  air_ = engine::Sprite::create(kAirFrames[0]);
  air_->setAnchorPoint(kAirAnchor);
  air_->setPosition(kAirX, blower->getContentSize().height - kAirBelowTop);
  blower->addChild(air_, -1);
  air_->runAction(endlessFrames(kAirFrames.data(), kAirFrames.size(), kToolFrameSeconds));
}

// Moves nothing: after kToolEntryDelay it just plays the entry sound.
void HairSalon::PanelEntryEffect() {
  runAction(engine::Sequence::create(engine::DelayTime::create(kToolEntryDelay),
                                     SoundAction::create(kToolEntrySound, kToolEntryLength, 0)));
}

// Has to follow createCharacter, and overrides whatever the parts table says about showing these
// two.
void HairSalon::cut_hair_aniamtion() {
  // The front-up and back hair of the blow-dried cut stand ready, hidden.
  heroine_[kFrontUpHair]->setVisible(false);
  heroine_[kBackHair]->setVisible(false);
}

void HairSalon::createShowerParts() {
  showerHit_ = createSprite(this, kShowerHitFile, kParking, kZShowerHit);
  showerHit_->setScale(kShowerHitScale * designScaleMean());
  showerSpray_ = engine::ParticleSystem::create(kSprayParticleFile);
  showerSpray_->setPosition(kSprayHome);
  addChild(showerSpray_, kZSpray);
  // Stopped at once so that no water appears before the shower is taken up; pickFirstPageTool
  // restarts it with resetSystem.
  showerSpray_->stopSystem();
  hand_ = createSprite(this, kHandFile, kHandHome, kZHand);
  hand_->setScale(designScaleMean());
  hand_->setVisible(false);
}

// The rise by I5_Height applies on any screen, the rest just when isIphone5 is set. The leading ::
// picks the free function, since the plain name would find this method. The background's factor is
// multiplied in last, on top of the scale already there.
void HairSalon::applyTallLayout() {
  setPositionY(getPositionY() + static_cast<float>(I5_Height));
  if (!isIphone5) return;
  ::applyTallLayout(*this, background_);
  // The salon's background stands at the design factors, its stretch too.
  background_->setScaleY(background_->getScaleY() * designScaleY());
}

// --- switches -------------------------------------------------------------------

void HairSalon::TouchOn() {
  touchListener_->setEnabled(true);
}

// Switches touches off for a while. The wait ends in the same TouchOn that opens the level.
void HairSalon::touchPause(float seconds) {
  touchListener_->setEnabled(false);
  scheduleOnce([this](float) { TouchOn(); }, seconds, "TouchOn");
}

bool HairSalon::isTouchOn() const {
  return touchListener_->isEnabled();
}

void HairSalon::EnableKeyBack() {
  keyListener_->setEnabled(true);
}

void HairSalon::EnabledKeyBack() {
  keypadEnabled_ = true;
}

bool HairSalon::isKeyOn() const {
  return keyListener_->isEnabled() && keypadEnabled_;
}

void HairSalon::onKeyReleased(engine::KeyCode, engine::Event*) {}

// --- touch start -------------------------------------------------------------------

bool HairSalon::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // Kept in this layer's coordinates, where the home button, the hand and the held tools stand.
  // The icons live in toolLayer_, which has its own offset, so picking a tool converts the touch
  // separately.
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  // The touch is still claimed while a popup is open, but it can no longer reach the home button
  // or a tool.
  if (popup_open) return true;
  if (pressHomeButton()) return true;
  // One tool at a time: with a tool already in the finger, a new touch does not look at the icons.
  if (state_.activeTool == 0) pickTool(toolLayer_->convertToNodeSpace(touch->getLocation()));
  // Pressing the visible hand starts the rubbing. The test for stage 0 keeps a later press from
  // setting a finished foam (stage 2) back to 1.
  if (boxHolds(hand_, touchPoint_) && hand_->isVisible() && state_.shampooStage == 0)
    state_.shampooStage = 1;
  return true;
}

bool HairSalon::pressHomeButton() {
  if (!boxHolds(homeButton_, touchPoint_)) return false;
  pressLeavingButton(*this, *homeButton_, [this] { leaveToLevelSelection(); });
  return true;
}

void HairSalon::pickTool(engine::Vec2 touchInToolLayer) {
  // Page 2 starts right after the first page's tools, and the loop below assumes pages of equal
  // size. With three tools a page, page 1 tries 1 to 3 and page 2 tries 4 to 6. Page 4 gives 0.
  const int first = state_.panelPage == 1 ? 1 : state_.panelPage == 2 ? kFirstPageTools + 1 : 0;
  if (first == 0) return;  // rubbing: no tool can be taken
  for (int tool = first; tool < first + kFirstPageTools; ++tool) {
    if (!boxHolds(icon(tool), touchInToolLayer)) continue;
    const bool taken = state_.panelPage == 1 ? pickFirstPageTool(tool) : pickSecondPageTool(tool);
    // A refused icon does not end the search, so another icon whose box also holds the touch can
    // still be taken.
    if (taken) return;
  }
}

// A tool can be taken from this page only while its icon has exactly the opacity kIconUsable. A
// refusal returns before any state changes, so the finger stays empty.
bool HairSalon::pickFirstPageTool(int tool) {
  if (icon(tool)->getOpacity() != kIconUsable) return false;
  engine::AudioEngine::getInstance()->playEffect(kTapToolSound);
  takeUp(tool);
  playPrompt(tool);
  switch (tool) {
    case kConditioner:
      // The stroke hint comes back at each pick-up until creamHintOff is set.
      if (!state_.creamHintOff && hints_)
        hints_->TwoWayHintAnimation(0, kCreamHintFrom.x, kCreamHintFrom.y, kCreamHintTo.x,
                                    kCreamHintTo.y, -1, 1);
      brush_->setVisible(false);
      break;
    case kShampoo:
      // The pouring ring is shown only before rubbing has begun.
      if (state_.shampooStage == 0 && hints_) hints_->RoundHint(kPourRing, 0);
      icon(kShampoo)->setVisible(false);
      break;
    case kShower: {
      icon(kShower)->setVisible(false);
      showerSpray_->resetSystem();
      // Uses draggedTool_, so takeUp must already have run and put the shower under the finger.
      showerSpray_->setPosition(draggedTool_->getPosition() + kSprayFromShower);
      // The flag may still be set from an earlier pick-up; starting the loop again would lay a
      // second shower sound over the first.
      if (!state_.shower.playing) {
        startToolSound(state_.shower, kShowerSound, true, &HairSalon::Reset_shower_sound,
                       kShowerSoundHold);
      }
      break;
    }
    default:
      break;
  }
  return true;
}

bool HairSalon::pickSecondPageTool(int tool) {
  switch (tool) {
    case kHairSpray:
      // Taken up at any opacity: the spray may be used again.
      state_.activeTool = kHairSpray;
      playPrompt(tool);
      if (hints_) hints_->RoundHint(kSprayRing, 0);
      engine::AudioEngine::getInstance()->playEffect(kTapToolSound);
      takeUp(tool);
      icon(tool)->setVisible(false);
      return true;
    case kScissors:
      // Chosen whatever its opacity; after the cut nothing is taken up and the
      // release only sends the tool back.
      state_.activeTool = kScissors;
      // Returning true ends the search for a tool. takeUp is skipped, so draggedTool_ keeps its
      // earlier value although activeTool now says scissors.
      if (icon(tool)->getOpacity() != kIconUsable) return true;
      playPrompt(tool);
      // The swap happens at pick-up, before any cutting: the hair gets its cut picture while two
      // separate sprites show the pieces. Until hairIsCut is set, taking the scissors again
      // repeats these steps with the same result.
      if (!state_.hairIsCut) {
        engine::Sprite* hair = heroine_[kHair];
        // Actions on the hair end before the new texture is set, so none of them is left running
        // on the cut picture.
        hair->stopAllActions();
        hair->setTexture(kCutHairFile);
        heroine_[kFirstCutPiece]->setVisible(true);
        heroine_[kSecondCutPiece]->setVisible(true);
        if (hints_) hints_->RoundHint(kCutRing, 0);
      }
      engine::AudioEngine::getInstance()->playEffect(kTapToolSound);
      takeUp(tool);
      icon(tool)->setVisible(false);
      return true;
    case kBlower:
      state_.activeTool = kBlower;
      playPrompt(tool);
      engine::AudioEngine::getInstance()->playEffect(kTapToolSound);
      takeUp(tool);
      icon(tool)->setVisible(false);
      return true;
    default:
      return false;
  }
}

// The part of a pick-up common to the six tools. Hiding the icon is left to the caller, because
// the conditioner keeps its icon and hides just the brush.
void HairSalon::takeUp(int tool) {
  state_.activeTool = tool;
  draggedTool_ = inUse(tool);
  draggedTool_->setPosition(touchPoint_);
  draggedTool_->setVisible(true);
}

// Prompts never overlap: each one holds the background busy for its length.
void HairSalon::playPrompt(int tool) {
  // A prompt that comes too early is dropped, not queued. Any action run on the background counts
  // as busy, so animating the background for another purpose would silence the prompts.
  if (background_->getNumberOfRunningActions() > 0) return;
  const ToolPrompt& prompt = kToolPrompts[tool - 1];
  engine::AudioEngine::getInstance()->playEffect(prompt.file);
  background_->runAction(engine::DelayTime::create(prompt.gateSeconds));
}

// --- page arrows ---------------------------------------------------------------------

void HairSalon::onClickNextPrevious(engine::Ref* sender) {
  auto* arrow = dynamic_cast<engine::MenuItem*>(sender);
  if (!arrow || arrow->getNumberOfRunningActions() > 0) return;
  // Page 4 locks the arrows from the pour until the foam is complete, so the page cannot change
  // during rubbing. clickLock covers both arrows, while the running-action test above covers just
  // the tapped one.
  if (arrow->getOpacity() <= kArrowUsableAbove || state_.clickLock || state_.panelPage == 4) return;
  const float mean = designScaleMean();
  // Ends at the scale the arrow started with. With a mean of 0.5 it goes to 0.6, then 0.4, then
  // back to 0.5, in 0.6 seconds altogether.
  arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(kPressSeconds, 1.2f * mean),
                                            engine::ScaleTo::create(kPressSeconds, 0.8f * mean),
                                            engine::ScaleTo::create(kPressSeconds, mean)));
  TapSound();
  state_.clickLock = true;
  scheduleOnce([this](float) { setAllowedClick(); }, kArrowLockSeconds, "setAllowedClick");
  const bool toFirst = arrow->getTag() == kPreviousArrowTag;
  state_.panelPage = toFirst ? 1 : 2;
  previousArrow_->setOpacity(toFirst ? kArrowCurrentPage : kArrowShown);
  nextArrow_->setOpacity(toFirst ? kArrowShown : kArrowCurrentPage);
  // Comparing the two truth values serves both directions: going to page 1 shows tools up to
  // kFirstPageTools and hides the rest, and going to page 2 does the reverse.
  for (int tool = 1; tool <= kToolCount; ++tool)
    icon(tool)->setVisible((tool <= kFirstPageTools) == toFirst);
}

void HairSalon::setAllowedClick() {
  state_.clickLock = false;
}

// --- the end ---------------------------------------------------------------------

void HairSalon::Level_Complete() {
  // Done on every check, even when steps are still missing and the method returns early.
  arrowMenu_->setEnabled(true);
  const SalonState& s = state_;
  // The steps may be finished in any order because just the end values count. Wet flags of 1 are
  // not enough, both must be 2, while one blown side will do. The levelDone test keeps a later
  // check from starting the ending twice.
  const bool allDone = s.levelDone == 0 && s.creamDone == 1 && s.bigWetFlag == 2 &&
                       s.smallWetFlag == 2 && s.sprayDone == 1 && s.cutDone == 1 &&
                       (s.blowLeftDone == 1 || s.blowRightDone == 1) && s.showerAfterShampoo &&
                       s.shampooStage == 2 && s.showerAfterCream;
  if (!allDone) return;
  state_.levelDone = 1;
  // Must come before the finishing voice, which would otherwise be stopped along with the tool
  // sounds.
  engine::AudioEngine::getInstance()->stopAllEffects();
  engine::AudioEngine::getInstance()->playEffect(kFinishVoice);
  if (particles_) particles_->ResetParticle(true, kPhaseBurst, kPhaseBurstDelay);
  scheduleOnce([this](float) { showWellDone(); }, kPopupDelay, "showWellDone");
}

// The flags are read when the delay is over, not when the check is requested, so steps completed
// in between still count.
void HairSalon::scheduleCheck(float delay) {
  scheduleOnce([this](float) { Level_Complete(); }, delay, "Level_Complete");
}
