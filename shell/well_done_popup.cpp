/*
 * Builds the level's reward over the finished activity, speaks the praise and leads on to level
 * selection or a replay. While it shows, it holds two things outside itself: the `popup_open`
 * flag, tracked by lockHolder, and optionally a global pointer registered through holdIn. Both are
 * given back on exit and again in the destructor, and the release methods can run repeatedly
 * without harm. A button press goes through leave, which quiets the popup and shuts input off
 * before the chosen exit runs.
 */
#include "shell/well_done_popup.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_routes.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/voice_chain.h"
#include "toolkit/hit_test.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"

namespace {

// The popup that set `popup_open` and so may clear it; a popup leaving late
// never unlocks the scene under a newer one.
const WellDonePopup* lockHolder = nullptr;

}  // namespace

WellDonePopup::~WellDonePopup() {
  releasePopupLock();
  releaseGlobal();
}

WellDonePopup* WellDonePopup::create() {
  return engine::createInitialized<WellDonePopup>();
}

bool WellDonePopup::init() {
  if (!ScreenLayer::init()) return false;
  announceScreen("WellDonePopup");
  // The finished activity is still drawn below: its sprites keep their own
  // references, so only the cache's go.
  engine::TextureCache::getInstance().removeAllTextures();
  popup_open = true;
  // Taking the lock over from an older popup makes that one's later release do nothing.
  lockHolder = this;

  levelButton_ = engine::Sprite::create("SettingLevel.png");
  levelButton_->setPosition(308, 452);
  addChild(levelButton_, 100);
  ScaleInOutEffect(levelButton_);
  replayButton_ = engine::Sprite::create("Setting_Reply.png");
  replayButton_->setPosition(466, 452);
  addChild(replayButton_, 50);
  panel_ = createSprite(this, "Complete_PopupBg.png", engine::Vec2(384, 512), 0);
  rays_ = createSprite(this, "Round_rays.png", engine::Vec2(377, 624), 0);
  rays_->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.0, 360)));
  title_ = createSprite(this, "level_popup.png", engine::Vec2(394, 600), 0);
  title_->setScale(0.8f);

  const engine::Size window = engine::Director::getInstance()->getWinSize();
  praiseLabel_ =
      engine::Label::createWithTTF("", "ARLRDBD.TTF", 28, {400, 500}, engine::TextHAlignment::Left);
  // Scaled from a 768 by 1024 design: a window 1536 wide puts x at 770. With the anchor at the top
  // centre, the label's upper edge stays at this height.
  praiseLabel_->setPosition(385 * window.width / 768, 742 * window.height / 1024);
  praiseLabel_->setTextColor({0, 0, 255, 255});
  praiseLabel_->setAnchorPoint({0.5f, 1.0f});
  addChild(praiseLabel_, 500);

  start_story();

  addKeyListener();
  scheduleOnce([this](float) { setKeyEnabled(true); }, 1.0f, "EnableKeyBack");
  addTouchListener(/*swallowTouches=*/true);
  // Input comes back on only after the buttons and listeners are in place.
  setEventDispatching(true);
  return true;
}

// A level without praise keeps the empty label and plays no voice, but the popup and its buttons
// still work.
void WellDonePopup::start_story() {
  const shell::VoicedText* praise = shell::praiseFor(touch_level);
  if (!praise) {
    engine::log::warning("WellDonePopup", "no praise for level %d", touch_level);
    return;
  }
  praiseText_ = std::string(praise->text);
  // Each praise entry must have at least one clip, as the first is read without a check; the
  // second is optional.
  firstVoice_ = std::string(praise->voices[0].file);
  if (praise->voices.size() > 1) secondVoice_ = std::string(praise->voices[1].file);
  praiseLabel_->setString(praiseText_);
  panel_->runAction(shell::voiceChain(*praise));
}

void WellDonePopup::update(float) {}

void WellDonePopup::onKeyReleased(engine::KeyCode, engine::Event*) {}

bool WellDonePopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  if (boxHolds(levelButton_, point)) {
    // The replay button answers only while no action runs on it. The level button cannot have that
    // test, because its endless pulse would make it refuse every press.
    leave(levelButton_, &WellDonePopup::openLevelSelection);
  } else if (boxHolds(replayButton_, point) && replayButton_->getNumberOfRunningActions() == 0) {
    leave(replayButton_, &WellDonePopup::replay);
  }
  return true;
}

// The press runs beside the level button's endless pulse.
void WellDonePopup::leave(engine::Sprite* pressed, void (WellDonePopup::*then)()) {
  // The lock goes first, so the activity's flag is already clear during the press animation.
  releasePopupLock();
  unscheduleAllCallbacks();
  unscheduleUpdate();
  stopAllActions();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  audio->stopAllEffects();
  audio->playEffect("Other button.mp3");
  // With dispatching off, a second tap cannot start another exit during the 0.2 + 0.2 = 0.4 s of
  // the press animation.
  setEventDispatching(false);
  // Runs on the button, so the stopAllActions call on the popup above does not touch it; the exit
  // follows as the last step.
  pressed->runAction(engine::Sequence::create(
      engine::ScaleTo::create(0.2, 0.9f), engine::ScaleTo::create(0.2, 1.0f),
      engine::CallFunc::create([this, then] { (this->*then)(); })));
}

void WellDonePopup::openLevelSelection() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, 0.1f);
}

void WellDonePopup::replay() {
  shell::openRoute(shell::replayRoute(touch_level, WhichHairStyle));
}

// Any global held before is let go first, so one popup is named by at most one registered global.
// Passing null only releases.
void WellDonePopup::holdIn(WellDonePopup** global) {
  releaseGlobal();
  global_ = global;
  if (global_) *global_ = this;
}

// Covers a popup that leaves the scene but is kept alive by a reference, when the destructor would
// come too late.
void WellDonePopup::onExit() {
  releasePopupLock();
  releaseGlobal();
  ScreenLayer::onExit();
}

// The global is cleared only if it still names this popup; a newer popup stored there stays
// untouched.
void WellDonePopup::releaseGlobal() {
  if (global_ && *global_ == this) *global_ = nullptr;
  global_ = nullptr;
}

void WellDonePopup::releasePopupLock() {
  if (lockHolder != this) return;
  popup_open = false;
  lockHolder = nullptr;
}
