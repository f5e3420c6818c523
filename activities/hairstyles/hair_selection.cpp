/*
 * Shows one page of four hairstyle cards and turns touches into page turns, a chosen design or a
 * return to the levels. onTouchBegan sends a touch to at most one control. The page buttons change
 * click_cnt and animate the cards, while a card or the level button starts a one-second wait that
 * ends in a scene change. During that wait the input lock is simply a long delay action on
 * background_, which inputLocked looks for. A repeating reminder voice runs beside this, and
 * touches push it back.
 */
#include "activities/hairstyles/hair_selection.h"

#include <algorithm>
#include <array>
#include <string>

#include "activities/hairstyles/hair_design_data.h"
#include "activities/hairstyles/hair_designs.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/google_analytics.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kKeyBackDelay = 2;  // ScreenLayer's EnableKeyBack switches the key on then
constexpr float kOpeningDelay = 1;
// Both the quiet time before the first reminder and the gap between later ones, since the timer
// repeats.
constexpr float kIdleSeconds = 15;
constexpr float kLeavingLock = 100;  // until the scene is replaced a second later
constexpr float kLeaveDelay = 1;
constexpr float kDesignSeconds = 0.5f;
constexpr float kLevelsFadeSeconds = 0.1f;
// Seconds for half a card turn, so a full turn takes one second.
constexpr float kHalfTurn = 0.5f;
constexpr float kTintSeconds = 0.2f;
constexpr int kBurstZ = 100;

constexpr const char* kIdleKey = "idleVocal";
constexpr const char* kOpening = "Choose a nice hair style.mp3";
constexpr const char* kReminders[] = {"hey come back where are you_.mp3", "hey where are you_.mp3"};

// Indexed by slot minus one: slots 1 and 2 form the upper row, 3 and 4 the lower.
constexpr std::array<Vec2, HairSelection::kSlots> kSlotPositions = {Vec2{193, 770}, Vec2{566, 770},
                                                                    Vec2{193, 376}, Vec2{566, 376}};

std::string thumbnail(int design) {
  return getFormatedString("hairselection_%d.png", design);
}

// The button darkens at once and fades back to full colour, so it needs no reset afterwards.
void pressFeedback(Sprite* button) {
  TapSound();
  button->setColor({100, 100, 100});
  button->runAction(engine::TintTo::create(kTintSeconds, 255, 255, 255));
}

}  // namespace

engine::Scene* HairSelection::createScene() {
  return sceneWithLayer<HairSelection>();
}

HairSelection* HairSelection::create() {
  return engine::createInitialized<HairSelection>();
}

// Pages count from 0 and slots from 1. Page 2, slot 2 gives 2 + 4 * 2 = 10, while slot 3 gives 11,
// which is past the ten designs and returns 0. Callers take 0 as an empty card.
int HairSelection::designAt(int page, int slot) {
  if (page < 0 || page >= kPages || slot < 1 || slot > kSlots) return 0;
  const int design = slot + kSlots * page;
  return design <= hairstyles::kDesignCount ? design : 0;
}

bool HairSelection::init() {
  if (!ScreenLayer::init()) return false;
  shell::enterLevel(hairstyles::kLevel);
  // A popup left behind by the design scene never locks the picker.
  popup_open = false;
  GoogleAnalytics::sendScreen("Brindlemoor : HairSelection");

  background_ = createSprite(this, "hairSelection_BG.png", 384, 512);
  overlay_ = createSprite(this, "phase6_blacktransperent.png", 384, 512);
  nextButton_ = createSprite(this, "hairselection_btn_next.png", 715, 165);
  previousButton_ = createSprite(this, "hairselection_btn_next.png", 55, 165);
  previousButton_->setFlippedX(true);
  // Scale 0 hides the button, as page 0 has nothing before it; turnSlotsTo brings it back on later
  // pages.
  previousButton_->setScale(0);
  levelButton_ =
      createSprite(this, "SettingLevel.png", 54, 970 + 3 * static_cast<float>(I5_Width) - 20);
  levelButton_->setScaleY(BtnScaleY);
  levelButton_->setFlippedX(true);
  // The cards start with the designs of page 0, whatever page is remembered; the turn below
  // corrects them.
  for (int k = 1; k <= kSlots; ++k)
    slots_[static_cast<size_t>(k - 1)] =
        createSprite(this, thumbnail(k), kSlotPositions[static_cast<size_t>(k - 1)]);

  // click_cnt is a global that outlives the scene. With a page outside 0 to 2, designAt would
  // return 0 for each slot and all four cards would fold away.
  if (click_cnt < 0 || click_cnt >= kPages) {
    engine::log::warning("HairSelection", "page %d out of range; page 0 shown", click_cnt);
    click_cnt = 0;
  }
  if (click_cnt != 0) turnSlotsTo(click_cnt);

  scheduleOnce([this](float) { Start_Vocal(); }, kOpeningDelay, "Start_Vocal");
  // This uses the same key as restartIdleTimer and stopIdleTimer, so they replace or remove this
  // very timer.
  schedule([this](float) { idleVocal(); }, kIdleKey, kIdleSeconds);
  addKeyListener(kKeyBackDelay);  // the back key does nothing here, before or after
  addTouchListener();
  applyTallLayout(*this, background_);
  setEventDispatching(true);
  return true;
}

// The page buttons of `page` at once, and each card turned to its design or
// folded away when the page has none for it.
void HairSelection::turnSlotsTo(int page) {
  // The end pages lose the button that would lead past them: no next on page 2, no previous on
  // page 0.
  nextButton_->setScale(page == kPages - 1 ? 0 : 1);
  previousButton_->setScale(page == 0 ? 0 : 1);
  for (int k = 1; k <= kSlots; ++k) {
    Sprite* card = slot(k);
    const int design = designAt(page, k);
    if (design == 0) {
      // The card narrows to an edge first and then loses its height too. A later turn to a real
      // design restores the height while the width is still 0, so the card opens sideways like the
      // others.
      card->runAction(engine::Sequence::create(engine::ScaleTo::create(kHalfTurn, 0, 1),
                                               engine::ScaleTo::create(kHalfTurn, 0, 0)));
      continue;
    }
    // Two sequences run side by side: one narrows and widens the card, the other waits half a
    // second and swaps the picture. The swap therefore falls when the width is 0 and is not seen.
    // The design is captured by value, so it does not depend on click_cnt at that moment.
    card->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(kHalfTurn, 0, 1),
                                 engine::ScaleTo::create(kHalfTurn, 1, 1)),
        engine::Sequence::create(
            engine::DelayTime::create(kHalfTurn),
            engine::CallFunc::create([this, k, design] { onPageSwap(k, design); }))));
  }
}

void HairSelection::onPageSwap(int k, int design) {
  slot(k)->setTexture(thumbnail(design));
}

// --- touches -------------------------------------------------------------------

bool HairSelection::inputLocked() const {
  // tapSlot and tapLevelButton lock input by running a delay on the background. Any other action
  // run on this sprite would also block touches for as long as it lasts.
  return background_->getNumberOfRunningActions() > 0;
}

// Returns true even when the touch is ignored, so the touch is claimed and its moved and ended
// calls still arrive here.
bool HairSelection::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const Vec2 point = recordTouch(touch);
  if (inputLocked() || popup_open) return true;
  restartIdleTimer();
  if (boxHolds(nextButton_, point)) {
    tapPageButton(nextButton_, +1);
  } else if (boxHolds(previousButton_, point)) {
    tapPageButton(previousButton_, -1);
  } else if (auto hit = std::find_if(slots_.begin(), slots_.end(),
                                     [&](const Sprite* s) { return boxHolds(s, point); });
             hit != slots_.end()) {
    // The iterator distance counts from 0, slots from 1.
    tapSlot(static_cast<int>(hit - slots_.begin()) + 1);
  } else if (boxHolds(levelButton_, point)) {
    tapLevelButton();
  }
  return true;
}

// A moving finger stops the reminder and its timer; lifting it starts a fresh 15 seconds.
void HairSelection::onTouchMoved(engine::Touch* touch, engine::Event*) {
  recordTouch(touch);
  if (!inputLocked()) stopIdleTimer();
}

void HairSelection::onTouchEnded(engine::Touch* touch, engine::Event*) {
  recordTouch(touch);
  if (!inputLocked()) restartIdleTimer();
}

// The step is +1 or -1. The press is shown and heard even if the range check then refuses the
// page. click_cnt changes before the cards turn, so a tap during the animation already counts for
// the new page.
void HairSelection::tapPageButton(Sprite* button, int step) {
  pressFeedback(button);
  const int page = click_cnt + step;
  if (page < 0 || page >= kPages) return;
  click_cnt = page;
  turnSlotsTo(page);
}

void HairSelection::tapSlot(int k) {
  // A card folding away on the last page offers nothing: no burst, no lock.
  if (designAt(click_cnt, k) == 0) return;
  // The lock comes before the one-second wait, so a second tap cannot queue another scene change
  // or turn the page under the pending choice.
  background_->runAction(engine::DelayTime::create(kLeavingLock));
  Sprite* card = slot(k);
  // The burst is decoration: if it cannot be created, the choice goes on without it. As a child of
  // the card it is placed at half the card's content size, its centre.
  if (ParticleSetup* burst = ParticleSetup::create()) {
    card->addChild(burst, kBurstZ);
    const engine::Size size = card->getContentSize();
    burst->ResetParticle(false, Vec2(size.width / 2, size.height / 2), 0);
  }
  demoClass::VOKPromotion_HideMoreButton();
  card->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLeaveDelay),
                               engine::CallFunc::create([this, k] { onDesignChosen(k); })));
}

void HairSelection::onDesignChosen(int k) {
  // Only the slot was carried through the wait, so the design is worked out again from click_cnt,
  // which the lock has kept unchanged.
  const int design = designAt(click_cnt, k);
  if (design == 0) return;
  WhichHairStyle = design;
  // The factory captures the design number itself and not this scene, so it does not need the
  // picker to be alive when it runs.
  shell::openRoute({[design] { return hairstyles::createDesignScene(design); },
                    shell::TransitionKind::RoundFade, kDesignSeconds, "HairDesign"});
}

void HairSelection::tapLevelButton() {
  // Same order as in tapSlot: lock first, then wait a second and leave.
  background_->runAction(engine::DelayTime::create(kLeavingLock));
  pressFeedback(levelButton_);
  demoClass::VOKPromotion_HideMoreButton();
  levelButton_->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLeaveDelay),
                               engine::CallFunc::create([this] { onBackToLevels(); })));
}

void HairSelection::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, kLevelsFadeSeconds);
}

// --- voices --------------------------------------------------------------------

void HairSelection::Start_Vocal() {
  playEffectOnce(kOpening);
}

void HairSelection::idleVocal() {
  // Once a choice is made the timer may still fire, but the reminder stays silent while the scene
  // is leaving.
  if (inputLocked()) return;
  engine::AudioEngine& audio = *engine::AudioEngine::getInstance();
  audio.stopAllEffects();
  if (idleVoiceId_ != 0) audio.stopEffect(idleVoiceId_);
  // The draw is 1 or 2, hence the minus one for the array index.
  const int draw = engine::Random::shared().uniformInt(1, 2);
  idleVoiceId_ = audio.playEffect(kReminders[draw - 1]);
}

// Removing the old timer first makes the full 15 seconds count again from this touch.
void HairSelection::restartIdleTimer() {
  stopIdleTimer();
  schedule([this](float) { idleVocal(); }, kIdleKey, kIdleSeconds);
}

// Also cuts off a reminder that is still being spoken; an id of 0 means none has played yet.
void HairSelection::stopIdleTimer() {
  if (idleVoiceId_ != 0) engine::AudioEngine::getInstance()->stopEffect(idleVoiceId_);
  unschedule(kIdleKey);
}
