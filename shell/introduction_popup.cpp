/*
 * Shows and speaks the story of touch_level, then opens that level's scene. init() builds the
 * screen and calls start_story(), which fills the label and runs the voice chain on background_
 * with Navigation() as its end. The skip button stops that chain and reaches Navigation() through
 * a short sequence of its own. touch_level is read once for the story and again for the route, so
 * it has to stay the same while this screen is up.
 */
#include "shell/introduction_popup.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/design_factors.h"
#include "shell/level_routes.h"
#include "shell/scene_change.h"
#include "shell/voice_chain.h"
#include "toolkit/hit_test.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"

engine::Scene* IntroductionPopup::createScene() {
  return sceneWithLayer<IntroductionPopup>();
}

IntroductionPopup* IntroductionPopup::create() {
  return engine::createInitialized<IntroductionPopup>();
}

bool IntroductionPopup::init() {
  if (!ScreenLayer::init()) return false;
  announceScreen("IntroductionPopup");
  // The loading screen is still drawn under the transition: its sprites keep
  // their own references, so only the cache's go.
  engine::TextureCache::getInstance().removeAllTextures();

  skip_ = engine::Sprite::create("Skip_Btn.png");
  skip_->setPosition(390, 370);
  addChild(skip_, 100);
  background_ = createSprite(this, "Intro_bg.png", engine::Vec2(384, 512), 0);
  panel_ = createSprite(this, "Intro_Popup.png", engine::Vec2(405, 580), 0);

  const engine::Size window = engine::Director::getInstance()->getWinSize();
  storyLabel_ =
      engine::Label::createWithTTF("", "ARLRDBD.TTF", 28, {550, 500}, engine::TextHAlignment::Left);
  // The same scaling as in designFactors(): a window of 768 by 1024 leaves the place at (393,
  // 770).
  storyLabel_->setPosition(393 * window.width / 768, 770 * window.height / 1024);
  storyLabel_->setTextColor({6, 15, 97, 255});
  // Anchored at the middle of its top edge, the 500 high box hangs down from its position, from
  // 770 to 270 in an unscaled window.
  storyLabel_->setAnchorPoint({0.5f, 1.0f});
  addChild(storyLabel_, 500);

  // Has to follow the creation of storyLabel_ and background_, which it uses without a null check.
  start_story();

  applyTallLayout(*this, background_);
  addKeyListener();
  scheduleOnce([this](float) { EnableKeyBack(); }, 1.0f, "EnableKeyBack");
  addTouchListener();
  setEventDispatching(true);
  return true;
}

void IntroductionPopup::start_story() {
  const shell::VoicedText* story = shell::introStory(touch_level);
  if (!story) {
    // No story to tell: the routing sends an unknown level back to level selection.
    engine::log::warning("IntroductionPopup", "no story for level %d", touch_level);
    // Queued as an action because init() is still building the scene at this point; the change
    // happens when background_ runs its actions.
    background_->runAction(engine::CallFunc::create([this] { Navigation(); }));
    return;
  }
  storyText_ = std::string(story->text);
  std::string* voices[] = {&firstVoice_, &secondVoice_, &thirdVoice_};
  // Bounded on both sides: a story of two clips leaves thirdVoice_ empty, and a fourth clip would
  // have no member to go to.
  for (size_t i = 0; i < story->voices.size() && i < std::size(voices); ++i) {
    *voices[i] = std::string(story->voices[i].file);
  }
  storyLabel_->setString(storyText_);
  background_->runAction(
      shell::voiceChain(*story, engine::CallFunc::create([this] { Navigation(); })));
}

bool IntroductionPopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  // A touch beside the button is still claimed, but the story goes on.
  if (!boxHolds(skip_, point)) return true;
  // The voice chain runs on background_, so the layer's own stopAllActions() below would not reach
  // it. Left running, it could call Navigation() a second time.
  background_->stopAllActions();
  unscheduleAllCallbacks();
  unscheduleUpdate();
  stopAllActions();
  engine::AudioEngine::getInstance()->stopAllEffects();
  // Has to follow stopAllEffects(), which would cut this sound as well.
  engine::AudioEngine::getInstance()->playEffect("Other button.mp3");
  // Keeps further taps from starting another sequence in the 0.4 s until Navigation().
  setEventDispatching(false);
  skip_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 0.9f),
                                            engine::ScaleTo::create(0.2, 1.0f),
                                            engine::CallFunc::create([this] { Navigation(); })));
  return true;
}

void IntroductionPopup::Navigation() {
  shell::openRoute(shell::introRoute(touch_level));
}

void IntroductionPopup::EnableKeyBack() {
  setKeyEnabled(true);
}
