/*
 * Builds the level menu and turns a touch into a page turn, a return to the main screen or a level
 * choice. The fourteen thumbs are created and placed once in init; after that NextPrev shows and
 * hides them by scale alone, following the global NextPrevCount. A touch that leaves the screen
 * works in two steps: the handler stops pending work and plays feedback, then a callback half a
 * second later changes the scene. The chosen level crosses that gap, and the scene change, in the
 * global touch_level.
 */
#include "shell/level_screen.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/design_factors.h"
#include "shell/level_pages.h"
#include "shell/loading_scene.h"
#include "shell/main_screen.h"
#include "shell/more_app_btn_common.h"
#include "shell/scene_change.h"
#include "toolkit/hit_test.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"

namespace {

// Opacity doubles as the arrow's state: tapArrow tests for exactly this value, so an arrow drawn
// at any other opacity takes no taps.
constexpr uint8_t kArrowUsable = 255;
constexpr uint8_t kArrowInert = 150;
// Entering levels 1 to 7 clears the dress-up choices; levels 8 to 14 keep them.
constexpr int kLastLevelOfDressUpReset = 7;
constexpr int kDressUpCategories = 8;

void clearDressUpChoices() {
  // Categories count from 1 and slot 0 is left alone, so the array needs at least nine entries.
  for (int category = 1; category <= kDressUpCategories; ++category) {
    Maintain_bottom_tool[category] = 0;
  }
}

engine::Action* wiggle(float angle) {
  // The wait is drawn once per call and then repeats unchanged, so one thumb keeps a steady rhythm
  // while its neighbours may differ. A wait of 3 makes a cycle of 3.9 s. The swing ends at 0
  // degrees, so the loop restarts without a jerk.
  const auto wait = static_cast<double>(engine::Random::shared().uniformInt(1, 5));
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(wait), engine::RotateTo::create(0.3, -angle),
      engine::RotateTo::create(0.3, angle), engine::RotateTo::create(0.3, 0)));
}

}  // namespace

engine::Scene* Level_screen::createScene() {
  return sceneWithLayer<Level_screen>();
}

Level_screen* Level_screen::create() {
  return engine::createInitialized<Level_screen>();
}

bool Level_screen::init() {
  if (!ScreenLayer::init()) return false;
  announceScreen("Level_screen");
  engine::AudioEngine::getInstance()->playBackgroundMusic("level screen.mp3", true);

  background_ = createBackground(this, "Level_screen_Background.png", "");
  background_->setPosition(384, 512);
  next_ = createSprite(this, "LS_NextBtn.png", engine::Vec2(715, 582));
  previous_ = createSprite(this, "LS_PrevBtn.png", engine::Vec2(58, 582));

  for (int level = 1; level <= 14; ++level) {
    const std::string file = getFormatedString("Level_screen_thumb_%d.png", level);
    // Thumbs start far outside the screen and the page table below moves them in, so a level that
    // no page lists would stay out there.
    engine::Sprite* sprite = createSprite(this, file, engine::Vec2(100000, 100000), 1);
    if (level >= 5) sprite->setScale(0);
    thumbs_[static_cast<size_t>(level - 1)] = sprite;
  }
  for (int page = 0; page < shell::kLevelPages; ++page) {
    for (const shell::LevelThumbPlace& place : shell::levelPage(page)) {
      thumb(place.level)->setPosition(place.position);
    }
  }

  home_ = createSprite(this, "Setting_home.png",
                       engine::Vec2(70, 950 + 3 * static_cast<float>(I5_Width)), 1);
  home_->setScaleY(BtnScaleY);

  scheduleOnce([this](float) { Start_Vocal(); }, 3.0f, "Start_Vocal");
  NextPrev();
  addKeyListener();
  scheduleOnce([this](float) { EnableKeyBack(); }, 1.0f, "EnableKeyBack");
  applyTallLayout(*this, background_);
  addTouchListener();
  setEventDispatching(true);

  MoreAppBTNCommon* promotion = MoreAppBTNCommon::create();
  addChild(promotion, 100);
  engine::Sprite* image = promotion->image();
  // The promotion image takes its place after 2 s, the same moment the home button's wait ends and
  // touches begin to count.
  image->runAction(engine::Sequence::create(engine::DelayTime::create(2.0),
                                            engine::Place::create(engine::Vec2(668, 1069))));
  // The screen takes no touch while the home button waits.
  home_->runAction(engine::DelayTime::create(2.0));
  return true;
}

void Level_screen::NextPrev() {
  // Shrinking all the thumbs first means the code need not know which page was showing before.
  for (engine::Sprite* sprite : thumbs_) sprite->setScale(0);
  next_->setOpacity(kArrowUsable);
  previous_->setOpacity(kArrowUsable);
  // Dimming an arrow at the first or last page is also what keeps NextPrevCount in range, because
  // tapArrow refuses a dimmed arrow.
  if (NextPrevCount == 0) previous_->setOpacity(kArrowInert);
  if (NextPrevCount == shell::kLevelPages - 1) next_->setOpacity(kArrowInert);
  for (const shell::LevelThumbPlace& place : shell::levelPage(NextPrevCount)) {
    engine::Sprite* sprite = thumb(place.level);
    sprite->setScale(1);
    // A thumb shown before still has its endless wiggle; without this stop, a second one would run
    // on top of it.
    sprite->stopAllActions();
    sprite->runAction(wiggle(place.level == 14 ? 10.0f : 5.0f));
  }
}

void Level_screen::Start_Vocal() {
  demoClass::VOKPromotion_ShowMoreButton();
}

void Level_screen::EnableKeyBack() {
  setKeyEnabled(true);
}

bool Level_screen::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  // The home button's running action is the lock: while it has one, the whole screen ignores the
  // touch, not just the button.
  if (home_->getNumberOfRunningActions() > 0) return false;

  if (boxHolds(home_, point)) {
    demoClass::VOKPromotion_HideMoreButton();
    // Must come before the tap sound and the new schedule, since it would silence the one and
    // cancel the other.
    stopEverything();
    TapSound();
    setEventDispatching(false);
    ScaleInOutEffectOnce(home_);
    clearDressUpChoices();
    scheduleOnce([this](float) { onBackHome(); }, 0.5f, "onBackHome");
    return true;
  }
  // The previous arrow is tried only when the next arrow did not take the tap, so one touch turns
  // at most one page. The thumbs are tested afterwards, against the scales the page turn has just
  // set.
  if (!tapArrow(next_, point, +1)) tapArrow(previous_, point, -1);
  for (int level = 1; level <= 14; ++level) {
    if (boxHolds(thumb(level), point)) chooseLevel(level);
  }
  return true;
}

// Turns the page by `step` and tells whether it did. The running-action test makes a second tap
// wait until the arrow's own animation is over.
bool Level_screen::tapArrow(engine::Sprite* arrow, engine::Vec2 point, int step) {
  if (!boxHolds(arrow, point) || arrow->getOpacity() != kArrowUsable ||
      arrow->getNumberOfRunningActions() > 0) {
    return false;
  }
  ScaleInOutEffectOnce(arrow);
  NextPrevCount += step;
  NextPrev();
  return true;
}

// If two thumbs hold the same point, this runs once for each; touch_level ends as the higher
// level, and stopEverything drops the callback the first call scheduled.
void Level_screen::chooseLevel(int level) {
  touch_level = level;
  demoClass::VOKPromotion_HideMoreButton();
  stopEverything();
  engine::Sprite* chosen = thumb(level);
  // The tint takes 1 s but the scene change begins after 0.5 s, so it starts as the thumb is at
  // its darkest.
  chosen->runAction(engine::Sequence::create(engine::TintTo::create(0.5, 150, 150, 150),
                                             engine::TintTo::create(0.5, 255, 255, 255)));
  const shell::DesignFactors f = shell::designFactors();
  engine::ParticleSystem* burst = engine::ParticleSystem::create("ToolCompleteParticle.plist");
  burst->setScale(f.sx, f.sy);
  burst->setPosition(chosen->getPosition());
  addChild(burst, 10000);
  burst->resetSystem();
  engine::AudioEngine::getInstance()->playEffect("PARTICLE 2.mp3");
  setEventDispatching(false);
  // One key: a second thumb under the same finger cannot open a second level.
  scheduleOnce([this](float) { onLevelChosen(); }, 0.5f, "onLevelChosen");
}

// Also drops a Start_Vocal still waiting: leaving 2.5 s after opening must not bring the More
// button back at 3 s.
void Level_screen::stopEverything() {
  unscheduleUpdate();
  unscheduleAllCallbacks();
  stopAllActions();
  engine::AudioEngine::getInstance()->stopAllEffects();
}

void Level_screen::onBackHome() {
  shell::changeScene(Main_Screen::scene(), shell::TransitionKind::RoundFade, 0.1f);
}

void Level_screen::onLevelChosen() {
  // The reset waits until the choice is final, so it uses the last touch_level written: 7 clears
  // the choices, 8 does not.
  if (touch_level >= 1 && touch_level <= kLastLevelOfDressUpReset) {
    isFirstTime = true;
    clearDressUpChoices();
  }
  shell::changeScene(LoadingScene::createScene(), shell::TransitionKind::RoundFade, 0.1f);
}

void Level_screen::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  // Touch and key go off before the 1 s transition starts, so no second scene change can be asked
  // for while it runs. Unlike the home button, this path has no half-second wait and leaves the
  // dress-up choices as they are.
  setTouchEnabled(false);
  setKeyEnabled(false);
  engine::AudioEngine::getInstance()->stopAllEffects();
  shell::changeScene(Main_Screen::scene(), shell::TransitionKind::RoundFade, 1.0f);
}
