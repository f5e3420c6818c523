/*
 * Builds the review-request screen and handles its two buttons. init() records the level, lays out
 * the sprites and the label, queues the spoken request and switches input on last. A tap on the
 * rate button stops the speech and may open the store link, but stays here; a tap on the levels
 * button turns event dispatch off and leaves half a second later through onBackToLevels(). Both
 * taps call silence() first, because it stops the layer's actions and callbacks and would cancel
 * anything queued before it.
 */
#include "shell/email_popup.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/url_opener.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/design_factors.h"
#include "shell/level_entry.h"
#include "shell/level_routes.h"
#include "shell/level_screen.h"
#include "shell/links.h"
#include "shell/scene_change.h"
#include "toolkit/hit_test.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_action.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"

namespace {

// clang-format off
constexpr const char* kRequest =
    "Do you like this Princess' preparations before meeting his Prince? Please give us your precious review for this game and you can also give some suggestions to update the game.";
// clang-format on

}  // namespace

engine::Scene* Email_Popup::createScene() {
  return sceneWithLayer<Email_Popup>();
}

Email_Popup* Email_Popup::create() {
  return engine::createInitialized<Email_Popup>();
}

bool Email_Popup::init() {
  if (!ScreenLayer::init()) return false;
  announceScreen("Email_Popup");
  heightOffset_ = 0;
  // Level 14 is listed on page 3, so NextPrevCount becomes 3, the page the levels button leads
  // back to.
  shell::enterLevel(shell::kRatingLevel);
  engine::TextureCache::getInstance().removeAllTextures();
  // Has to be settled before levels_ is placed: with the tall layout on, its y is 944 + 130 =
  // 1074, otherwise 944.
  if (isIphone5) heightOffset_ = 130;

  background_ = engine::Sprite::create("Main_bg.png");
  background_->setPosition(384, 512);
  background_->setOpacity(150);
  applyTallLayout(*this, background_);
  addChild(background_);
  panel_ = engine::Sprite::create("level_popup.png");
  panel_->setPosition(384, 552);
  addChild(panel_);
  rate_ = engine::Sprite::create("email_popup_rate_button.png");
  rate_->setPosition(384, 291.4f);
  addChild(rate_);
  levels_ = createSprite(this, "SettingLevel.png", engine::Vec2(60, 944 + heightOffset_), 10000);

  const shell::DesignFactors f = shell::designFactors();
  label_ = engine::Label::createWithTTF(kRequest, "ARLRDBD.TTF", 35, {600, 500},
                                        engine::TextHAlignment::Left);
  label_->setTextColor({6, 15, 97, 255});
  // The label is a child of panel_, so this is a place within the panel: (382, 284) while both
  // factors are 1.
  label_->setPosition(382 * f.sx, 284 * f.sy);
  panel_->addChild(label_, 500);

  engine::AudioEngine::getInstance()->playEffect("Why your mom is best_ .mp3");
  // The first clip starts outside this sequence, so the 2.06 s delay holds the second one back.
  // The sequence runs on this layer, which is how silence() can drop the clips still to come.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(2.06),
      SoundAction::create("Which is the best thing about your mom_ .mp3", 2.74f, 0),
      SoundAction::create("Why you love your mom the most_.mp3", 2.38f, 0)));

  addKeyListener();
  scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
  addTouchListener();
  setEventDispatching(true);
  return true;
}

bool Email_Popup::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  if (boxHolds(levels_, point) && levels_->isVisible()) {
    silence();
    // With dispatch off, a second tap during the 0.5 s wait cannot queue another scene change.
    setEventDispatching(false);
    ScaleInOutEffectOnce(levels_);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                       engine::CallFunc::create([this] { onBackToLevels(); })));
  }
  if (boxHolds(rate_, point) && rate_->isVisible()) {
    silence();
    // Without a store address the tap only stops the speech.
    if (const auto url = shell::storePageUrl()) engine::openURL(*url);
  }
  return true;
}

// Cuts the spoken request and plays the tap.
void Email_Popup::silence() {
  unscheduleAllCallbacks();
  stopAllActions();
  engine::AudioEngine::getInstance()->stopAllEffects();
  TapSound();
}

void Email_Popup::EnabledKeyBack() {
  setKeyEnabled(true);
}

void Email_Popup::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, 0.1f);
}
