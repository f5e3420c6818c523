/*
 * Runs the accessory level: it builds the finished hair and two sliding panels, then turns touches
 * into category choices, page turns, new stickers and sticker gestures. A touch start passes
 * through a fixed chain of steps, each testing its own target, and the steps share their progress
 * through state_. Running actions double as locks, since a panel, tab or arrow that is still
 * animating refuses input. Choosing a category fills the item panel, taking an item adds a
 * sticker, and once categories 1 to 3 have each been used CheckDone brings up the closing pop-up.
 */
#include "activities/hairstyles/hair_decoration_view.h"

#include "activities/hairstyles/hair_decoration_sticker.h"
#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease_elastic.h"
#include "engine/actions/move.h"
#include "engine/actions/scale.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace hair_decoration;

namespace {

constexpr int kLevel = 11;
constexpr int kTallLayoutInset = 44;
constexpr float kAccessoryTallLayerScaleY = 0.85f;  // squashed less than most scenes

constexpr int kOverlayZ = 1000;
constexpr int kLevelButtonZ = 12;
constexpr int kPanelZ = 10;
constexpr int kPanelPartZ = 2;
constexpr int kDeleteIconZ = 700;
constexpr int kStickerHintZ = 10;
constexpr int kLowerHairZ = 1;
constexpr int kUpperHairZ = 3;
constexpr int kHairPinZ = 10;
constexpr float kHairPinScale = 1.2f;

constexpr float kPanelSlideSeconds = 0.2f;
constexpr float kItemPanelSlideSeconds = 0.3f;
constexpr float kPanelRestSeconds = 1;
constexpr float kRetractedX = 155;
constexpr float kReturnBy = -135;
constexpr float kIconScaleSeconds = 0.2f;
constexpr float kIconElasticPeriod = 0.2f;
// The two opacities are also the arrows' on and off state: both arrow steps act only when the
// opacity equals kLit, so a change of look here changes what can be tapped.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kLit = 255;

constexpr float kStartVocalAfter = 0.1f;
constexpr float kIdleEvery = 15;
constexpr float kKeyBackAfter = 1;
constexpr float kTouchLockSeconds = 4.5f;
constexpr float kCategoryLockSeconds = 4;
constexpr float kLeaveAfter = 0.5f;
constexpr float kLeaveFadeSeconds = 0.1f;
constexpr float kPopupAfter = 2;
constexpr float kBurstAfter = 0.5f;

constexpr const char* kStartVocalKey = "HairDecorationView.Start_Vocal";
constexpr const char* kIdleKey = "HairDecorationView.idleVocal";
constexpr const char* kKeyBackKey = "HairDecorationView.EnabledKeyBack";
constexpr const char* kTabFile = "Panle_Side_Btn.png";
constexpr const char* kRetractedTabFile = "Panle_Side_Btn1.png";
constexpr const char* kBackdropFile = "Img_Deoction_panel.png";

constexpr const char* kIdleVoices[] = {
    "Everything is so nice, help her to choose one.mp3",
    "Latest collection is so good. pick a nice one for her.mp3",
    "We have so many varieties, she can't wait to try it.mp3",
    "Without accessories,dress up is incomplete,come back_.mp3",
    "Wow! what a collection! Help her to select one.mp3",
};

// Counts any running action, even a bare delay, so a DelayTime is enough to lock a node for a
// while.
bool busy(const engine::Node* node) {
  return node->getNumberOfRunningActions() > 0;
}

// The rest after the slide moves nothing but keeps the panel busy, so a 0.2 s slide locks it for
// 1.2 s in all and a quick second tap has no effect.
engine::FiniteTimeAction* slideThenRest(engine::FiniteTimeAction* slide) {
  return engine::Sequence::create(slide, engine::DelayTime::create(kPanelRestSeconds));
}

engine::ActionInterval* elasticScale(float to) {
  return engine::EaseElasticOut::create(engine::ScaleTo::create(kIconScaleSeconds, to),
                                        kIconElasticPeriod);
}

}  // namespace

// --- set-up ---------------------------------------------------------------------

engine::Scene* HairDecorationView::createScene() {
  return sceneWithLayer<HairDecorationView>();
}

HairDecorationView* HairDecorationView::create() {
  return engine::createInitialized<HairDecorationView>();
}

HairDecorationView::~HairDecorationView() = default;

bool HairDecorationView::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : HairDecorationView");

  shell::enterLevel(kLevel);
  // Must come before buildLayout, which works out the level button's height from I5_Height.
  if (isIphone5) I5_Height = kTallLayoutInset;
  // The reset comes before the pinch limits, which would otherwise be wiped back to 0; with both
  // at 0 no pinch could change a scale.
  state_ = DecorationState{};
  state_.pinchMin = kPinchMin;
  state_.pinchMax = kPinchMax;
  design_ = checkedDesign(WhichHairStyle);

  buildLayout();
  buildPanels();
  // Runs before buildHair, so the hair pieces and pins do not exist yet when the tall layout is
  // applied.
  applyTallLayout(*this, background_, kAccessoryTallLayerScaleY);
  buildHair();
  categoryPanel_->runAction(slideThenRest(engine::MoveTo::create(kPanelSlideSeconds, {0, 0})));
  startTimers();
  return true;
}

void HairDecorationView::onExit() {
  // The global handles never outlive the layer that holds their layers.
  if (P21ParObj && P21ParObj->getParent() == this) P21ParObj = nullptr;
  // The parent test leaves the handle alone when another screen has already set it to its own
  // hint.
  if (P21HintObj && P21HintObj->getParent() == this) P21HintObj = nullptr;
  Layer::onExit();
}

void HairDecorationView::buildLayout() {
  if (ParticleSetup* particles = ParticleSetup::create()) {
    addChild(particles, kOverlayZ);
    P21ParObj = particles;
  }
  if (HintAnimation* hint = HintAnimation::create()) {
    addChild(hint, kOverlayZ);
    P21HintObj = hint;
  }
  // With I5_Height at 44 the button's y is 44 * 1.8 + 970 - 20 = 1029.2; with 0 it would be 950.
  levelButton_ =
      createSprite(this, "SettingLevel.png", 50, float(I5_Height) * 1.8f + 970 - 20, kLevelButtonZ);
  levelButton_->setScaleY(BtnScaleY);
  background_ = createSprite(this, "HS_BG.png", kBackground, 0);
  characterLayer_ = engine::Layer::create();
  addChild(characterLayer_, 0);
  Sprite* body = createSprite(characterLayer_, "HD_CharacterBody.png", kBody, 0);
  body->setScaleX(kBodyScaleX);
}

void HairDecorationView::buildPanels() {
  categoryPanel_ = engine::Layer::create();
  categoryPanel_->setPosition(kPanelOut);
  addChild(categoryPanel_, kPanelZ);
  categoryTab_ = createSprite(categoryPanel_, kTabFile, kCategoryTab, kPanelPartZ);
  createSprite(categoryPanel_, kBackdropFile, kBackdrop, kPanelPartZ);
  // The picture files count from 1 and the categories from 0, so category 0 shows HS_Button1.png.
  for (int c = 0; c < kAccessoryCategories; ++c) {
    categoryButtons_[static_cast<size_t>(c)] =
        createSprite(categoryPanel_, getFormatedString("HS_Button%d.png", c + 1),
                     kCategoryButtons[static_cast<size_t>(c)], kPanelPartZ);
  }

  itemPanel_ = engine::Layer::create();
  itemPanel_->setPosition(kPanelOut);
  addChild(itemPanel_, kPanelZ);
  itemTab_ = createSprite(itemPanel_, kTabFile, kItemTab, kPanelPartZ);
  createSprite(itemPanel_, kBackdropFile, kBackdrop, kPanelPartZ);
  backArrow_ = createSprite(itemPanel_, "Main_Panle_Next.png", kBackArrow, kPanelPartZ);
  backArrow_->setOpacity(kDimmed);
  forwardArrow_ = createSprite(itemPanel_, "Main_Panle_Prv.png", kForwardArrow, kPanelPartZ);
  forwardArrow_->setOpacity(kLit);
  for (int c = 0; c < kAccessoryCategories; ++c) {
    // Item n lands at index n - 1 of its category's list, an order showPage relies on. All 70
    // icons are made once at scale 0 and without a real position; showPage later places and grows
    // the four it needs.
    for (int n = 1; n <= all_Itme_count[c]; ++n) {
      Sprite* icon = createSprite(itemPanel_, iconFile(c, n), Vec2(), kPanelPartZ);
      icon->setScale(0);
      icons_[static_cast<size_t>(c)].push_back(icon);
    }
  }

  deleteIcon_ = createSprite(this, "HS_Delete.png", kDeleteIcon, kDeleteIconZ);
  stickerHint_ = createSprite(this, "StickerHint.png", kStickerHint, kStickerHintZ);
}

void HairDecorationView::buildHair() {
  const DesignLook& look = designLook(design_);
  for (int k = 1; k <= look.pieces; ++k) {
    // With four pieces and firstUpperPiece 3, pieces 1 and 2 lie at z 1 and pieces 3 and 4 at z 3.
    const int z = k < look.firstUpperPiece ? kLowerHairZ : kUpperHairZ;
    hairPieces_.push_back(createSprite(this, pieceFile(look, k), look.position, z));
  }
  for (const PinPlace& pin : look.pins) {
    Sprite* sprite = createSprite(this, "HS_Pin5.png", pin.position, kHairPinZ);
    sprite->setScale(kHairPinScale);
    sprite->setRotation(pin.rotation);
    hairPins_.push_back(sprite);
  }
}

void HairDecorationView::startTimers() {
  scheduleUpdate();
  scheduleOnce([this](float) { Start_Vocal(); }, kStartVocalAfter, kStartVocalKey);
  restartIdleTimer();

  engine::EventDispatcher* dispatcher = &eventDispatcher();
  keyListener_ = addKeyListener();
  keyListener_->setEnabled(false);
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackAfter, kKeyBackKey);

  // A cancelled touch ends its gesture as a lift does: nothing stays held.
  touchListener_ = listenToAllTouches(this);
  // Touches stay off for the first 4.5 s. The wait is an action on the layer itself, so the
  // stopAllActions in leaveForLevelSelection would cancel it too.
  touchListener_->setEnabled(false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kTouchLockSeconds),
                                     engine::CallFunc::create([this] { EnableTouch(); })));
  // A delay with no visible effect: it makes the tab busy, and onTouchesBegan chooses no category
  // while the tab is busy.
  categoryTab_->runAction(engine::DelayTime::create(kCategoryLockSeconds));
  // Counterpart of the switch-off in leaveForLevelSelection, so that a visit starts with events
  // being delivered.
  dispatcher->setEnabled(true);
}

// Ends both touch locks, the long one at the start and the 0.5 s one that takeItem sets.
void HairDecorationView::EnableTouch() {
  if (touchListener_) touchListener_->setEnabled(true);
}

void HairDecorationView::EnabledKeyBack() {
  lateKeyListener_ = addKeyListener();
}

engine::EventListenerKeyboard* HairDecorationView::addKeyListener() {
  // The dispatcher holds the listener.
  return listenToKeys(this).get();
}

// The back key does nothing in this level.
void HairDecorationView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// --- voices ---------------------------------------------------------------------

void HairDecorationView::Start_Vocal() {
  state_.voiceId = audio().playEffect("hair styles are incomplete.mp3");
}

// Removing the old timer first starts the count again, so the idle voice comes 15 s after the last
// restart and not 15 s after the first.
void HairDecorationView::restartIdleTimer() {
  unschedule(kIdleKey);
  schedule([this](float) { idleVocal(); }, kIdleKey, kIdleEvery);
}

void HairDecorationView::stopIdleVoice() {
  audio().stopEffect(state_.idleVoiceId);
}

void HairDecorationView::idleVocal() {
  if (busy(background_)) return;
  audio().stopAllEffects();
  audio().stopEffect(state_.voiceId);
  stopIdleVoice();
  // The bounds follow the five entries of kIdleVoices, with 1 to 5 becoming index 0 to 4; a longer
  // list needs a higher upper bound.
  const int draw = engine::Random::shared().uniformInt(1, 5);
  state_.idleVoiceId = audio().playEffect(kIdleVoices[draw - 1]);
}

// --- touches --------------------------------------------------------------------

Vec2 HairDecorationView::layerPoint(const engine::Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

void HairDecorationView::onTouchesBegan(const std::vector<engine::Touch*>& touches,
                                        engine::Event* /*event*/) {
  if (touches.empty()) return;
  const Vec2 world = touches.front()->getLocation();
  // Each panel slides as a layer of its own, so the touch is converted into each panel's space
  // before its parts are tested.
  const Vec2 panelPoint = categoryPanel_->convertToNodeSpace(world);
  const Vec2 itemPoint = itemPanel_->convertToNodeSpace(world);
  state_.touchPoint = convertToNodeSpace(world);

  if (popup_open) return;
  stopIdleVoice();
  // A touch puts the idle voice off by a full interval, even when the busy test below drops that
  // touch.
  restartIdleTimer();
  if (busy(background_)) return;
  if (levelButton_->isVisible() && boxHolds(levelButton_, state_.touchPoint)) {
    leaveForLevelSelection();
    return;
  }
  // Comes before the other steps so that a tap on a close mark or the delete icon is used up here
  // and does not also pick an item or select the sticker below.
  if (deleteSteps()) return;
  categoryTabStep(panelPoint);
  for (int c = kFlowery; c <= kTraditional; ++c) {
    if (boxHolds(categoryButton(c), panelPoint) && !busy(categoryTab_)) chooseCategory(c);
  }
  // If the loop above has just opened the item panel, the slide it started keeps the category
  // panel busy, so neither this step nor itemSteps acts on the same touch.
  itemTabStep(itemPoint);
  const bool took = itemSteps(itemPoint);
  // The forward arrow is tried only when the back arrow did not act, so one touch turns at most
  // one page.
  if (!backArrowStep(itemPoint)) forwardArrowStep(itemPoint);
  selectSticker();
  // A take switches touches off, so no lift of this touch, or of a finger
  // holding a sticker, will be heard: the selection ends here as a lift ends it.
  if (took) ToolTouchEnd();
}

void HairDecorationView::onTouchesMoved(const std::vector<engine::Touch*>& touches,
                                        engine::Event* /*event*/) {
  if (touches.empty()) return;
  state_.touchPoint = layerPoint(touches.front());
  stopIdleVoice();
  // The idle timer stays off while a finger moves; onTouchesEnded starts it again.
  unschedule(kIdleKey);
  if (busy(background_)) return;
  stickerGestures(touches);
}

void HairDecorationView::onTouchesEnded(const std::vector<engine::Touch*>& touches,
                                        engine::Event* /*event*/) {
  if (touches.empty()) return;
  // Must be set before ToolTouchEnd, which tests this point against the design's release rectangle
  // to decide whether a pin gets its pinned picture.
  state_.touchPoint = layerPoint(touches.front());
  stopIdleVoice();
  restartIdleTimer();
  // Lifting one finger of a pinch ends the whole gesture, because ToolTouchEnd clears the
  // selection whichever finger was lifted.
  if (!busy(background_)) ToolTouchEnd();
}

void HairDecorationView::leaveForLevelSelection() {
  // Timers and actions are cleared before the leaving sequence is started; stopAllActions after it
  // would cancel the scene change. In the same way the effects are stopped before TapSound, or the
  // tap would be cut off.
  unscheduleAllCallbacks();
  stopAllActions();
  audio().stopAllEffects();
  TapSound();
  // With events off, a second tap during the 0.5 s wait cannot start the scene change twice.
  eventDispatcher().setEnabled(false);
  ScaleInOutEffectOnce(levelButton_);
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kLeaveAfter), engine::CallFunc::create([] {
                                 demoClass::ShowFullScreenAd();
                                 shell::changeScene(Level_screen::createScene(),
                                                    shell::TransitionKind::Fade, kLeaveFadeSeconds);
                               })));
}

// --- the panels -----------------------------------------------------------------

void HairDecorationView::categoryTabStep(Vec2 panelPoint) {
  if (!boxHolds(categoryTab_, panelPoint) || busy(categoryPanel_)) return;
  categoryPanel_->stopAllActions();
  TapSound();
  // The shown slides all keep the panel at y 0, which lets the same value serve as a target for
  // MoveTo and as an offset for MoveBy.
  const float y = categoryPanel_->getPositionY();
  if (!state_.categoryPanelRetracted) {
    categoryPanel_->runAction(
        slideThenRest(engine::MoveTo::create(kPanelSlideSeconds, {kRetractedX, y})));
    categoryTab_->setTexture(kRetractedTabFile);
    state_.categoryPanelRetracted = true;
  } else {
    // A move by (-135, y), not back to 0: the panel comes to rest 20 points in.
    categoryPanel_->runAction(
        slideThenRest(engine::MoveBy::create(kPanelSlideSeconds, {kReturnBy, y})));
    categoryTab_->setTexture(kTabFile);
    state_.categoryPanelRetracted = false;
  }
}

void HairDecorationView::chooseCategory(int category) {
  TapSound();
  state_.currentCategory = category;
  // Each choice starts at the first page again, so the arrows are set to match: back dimmed,
  // forward lit.
  state_.pageStart = 0;
  audio().stopEffect(state_.voiceId);
  state_.voiceId = audio().playEffect(categoryVoice(category));
  backArrow_->setOpacity(kDimmed);
  forwardArrow_->setOpacity(kLit);
  // With the item panel already open no slide is started, and only the page changes. Otherwise the
  // category panel's slide and rest also hold off item taking for 1.2 s, as itemSteps waits for
  // that panel.
  if (!state_.itemPanelOpen) {
    state_.itemPanelOpen = true;
    categoryPanel_->runAction(slideThenRest(engine::MoveTo::create(kPanelSlideSeconds, kPanelOut)));
    itemPanel_->runAction(engine::MoveTo::create(kItemPanelSlideSeconds, {0, 0}));
  }
  // Stops a pulse that is still running on any of the three buttons, so the new pulse does not run
  // on top of an old one.
  for (int c = kFlowery; c <= kTraditional; ++c) categoryButton(c)->stopAllActions();
  ScaleInOutEffectOnce(categoryButton(category));
  showPage();
}

void HairDecorationView::Work_Next_Prv() {
  showPage();
}

// Every icon shrinks away but those of the current page, which grow on the
// four slots in order.
void HairDecorationView::showPage() {
  for (int c = 0; c < kAccessoryCategories; ++c) {
    const bool current = c == state_.currentCategory && c != kUnusedCategory;
    const int count = all_Itme_count[c];
    for (int i = 0; i < count; ++i) {
      Sprite* icon = icons_[static_cast<size_t>(c)][static_cast<size_t>(i)];
      // With pageStart 4, indexes 4 to 7 fall on slots 0 to 3, so items 5 to 8 are shown. Slots
      // below 0 or above 3 belong to other pages.
      const int slot = i - state_.pageStart;
      const bool shown = current && slot >= 0 && slot < kSlots;
      // Clears an unfinished scale or tap pulse first, or two actions would set the icon's scale
      // at once.
      icon->stopAllActions();
      if (shown) icon->setPosition(kItemSlots[static_cast<size_t>(slot)]);
      icon->runAction(elasticScale(shown ? 1.0f : 0.0f));
    }
  }
}

void HairDecorationView::itemTabStep(Vec2 itemPoint) {
  // The category panel is the one tested for rest, because it is the one that slides back in here.
  if (!boxHolds(itemTab_, itemPoint) || busy(categoryPanel_) || !state_.itemPanelOpen) return;
  TapSound();
  // Only the open flag changes; the chosen category is kept, and chooseCategory sets the page back
  // to 0 the next time the panel opens.
  state_.itemPanelOpen = false;
  categoryPanel_->runAction(slideThenRest(engine::MoveTo::create(kPanelSlideSeconds, {0, 0})));
  itemPanel_->runAction(engine::MoveTo::create(kItemPanelSlideSeconds, kPanelOut));
}

bool HairDecorationView::itemSteps(Vec2 itemPoint) {
  const int c = state_.currentCategory;
  // Before the first choice currentCategory is 0, which has icons but is not offered, so nothing
  // can be taken.
  if (c < kFlowery || c > kTraditional) return false;
  bool took = false;
  for (int n = 1; n <= all_Itme_count[c]; ++n) {
    if (boxHolds(icon(c, n), itemPoint) && !busy(categoryPanel_)) {
      takeItem(c, n);
      took = true;
    }
  }
  return took;
}

bool HairDecorationView::backArrowStep(Vec2 itemPoint) {
  if (!boxHolds(backArrow_, itemPoint) || backArrow_->getOpacity() != kLit || busy(backArrow_))
    return false;
  TapSound();
  ScaleInOutEffectOnce(backArrow_);
  // Held at 0: from 8 the page start goes to 4, from 4 to 0, and it cannot go negative.
  state_.pageStart = state_.pageStart <= kSlots ? 0 : state_.pageStart - kSlots;
  Work_Next_Prv();
  if (state_.pageStart == 0) backArrow_->setOpacity(kDimmed);
  // Having stepped back, there is a later page again, so forward is lit even if it was dimmed at
  // the end.
  forwardArrow_->setOpacity(kLit);
  return true;
}

void HairDecorationView::forwardArrowStep(Vec2 itemPoint) {
  if (!boxHolds(forwardArrow_, itemPoint) || forwardArrow_->getOpacity() != kLit) return;
  TapSound();
  ScaleInOutEffectOnce(forwardArrow_);
  state_.pageStart += kSlots;
  Work_Next_Prv();
  const int count = state_.currentCategory >= kFlowery && state_.currentCategory <= kTraditional
                        ? all_Itme_count[state_.currentCategory]
                        : 0;
  // With 20 items the starts run 0, 4, 8, 12, 16; at 16 the last four are showing and the arrow
  // dims, which stops the next step.
  if (state_.pageStart >= count - kSlots) forwardArrow_->setOpacity(kDimmed);
  backArrow_->setOpacity(kLit);
}

// --- completion -----------------------------------------------------------------

void HairDecorationView::CheckDone() {
  // takeItem schedules this again with each item taken, so the flag keeps the pop-up and the burst
  // to one showing per visit.
  if (state_.done) return;
  for (int c = kFlowery; c <= kTraditional; ++c) {
    // An item taken from each of categories 1 to 3 is enough; deleting its sticker later does not
    // clear the mark.
    if (!state_.used[static_cast<size_t>(c)]) return;
  }
  state_.done = true;
  runAction(engine::Sequence::create(engine::DelayTime::create(kPopupAfter),
                                     engine::CallFunc::create([this] { showWellDone(); })));
  if (P21ParObj) P21ParObj->ResetParticle(true, kPhaseBurst, kBurstAfter);
}

void HairDecorationView::showWellDone() {
  WellDonePopup* popup = WellDonePopup::create();
  // Without a pop-up the level simply goes on; done is already set, so there is no second attempt.
  if (!popup) return;
  popup->holdIn(&WD_Obj11);
  addChild(popup, kOverlayZ);
}
