/*
 * Builds the main menu, plays its timed entrance and then keeps it alive with repeating idle
 * animations and button pulses. Touches pass through separate gates: the title and the play button
 * each have an armed flag, while the heroine and the two switches share a lock, which is any
 * action running on the background sprite. The globals `music` and `effects` hold the switch
 * states, and volume and switch picture are set from them both on opening and on a toggle. Play
 * leads on to the level screen after half a second.
 */
#include "shell/main_screen.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease_back.h"
#include "engine/actions/ease_bounce.h"
#include "engine/actions/jump.h"
#include "engine/actions/move.h"
#include "engine/actions/repeat.h"
#include "engine/actions/rotate.h"
#include "engine/actions/scale.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/design_factors.h"
#include "shell/level_screen.h"
#include "shell/links.h"
#include "shell/more_app_btn_common.h"
#include "shell/scene_change.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_action.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"

namespace {

constexpr const char* kTapSound = "Other button.mp3";
constexpr const char* kHeroineSound = "girl_happy.mp3";
constexpr const char* kSoundOn = "setting_sound_on.png";
constexpr const char* kSoundOff = "setting_sound_off.png";
constexpr const char* kVoiceOn = "setting_micon.png";
constexpr const char* kVoiceOff = "setting_micoff.png";
constexpr int kHeroineTrack = 1;
// In design units; multiplied by the vertical factor where it is used.
constexpr float kSwitchDrop = 1500;

// The button-pulse rhythms: waits of the voice switch, the sound switch and
// the play button.
struct PulseRhythm {
  float voice, sound, play;
};
// In the first two rows one switch starts 0.2 s late, just as the other buttons reach full size;
// in the last row all three pulse together.
constexpr PulseRhythm kPulseRhythms[] = {
    {0.2f, 0.4f, 0.2f}, {0.4f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}};

// Ends back at `avg`, so pulses do not add up. The longest takes 0.4 + 0.4 = 0.8 s, well inside
// the 2.5 s between calls of Button_Effects.
engine::Action* pulseAfter(float delay, float avg) {
  return engine::Sequence::create(engine::DelayTime::create(delay),
                                  engine::ScaleTo::create(0.2, 1.1f * avg),
                                  engine::ScaleTo::create(0.2, avg));
}

// Gives back an action that does nothing until a node runs it; here the layer does, so stopping
// the layer's actions would also cancel the call.
engine::Action* after(float seconds, engine::CallFunc::Function function) {
  return engine::Sequence::create(engine::DelayTime::create(seconds),
                                  engine::CallFunc::create(std::move(function)));
}

}  // namespace

engine::Scene* Main_Screen::scene() {
  return sceneWithLayer<Main_Screen>();
}

Main_Screen* Main_Screen::create() {
  return engine::createInitialized<Main_Screen>();
}

bool Main_Screen::init() {
  if (!ScreenLayer::init()) return false;
  const shell::DesignFactors f = shell::designFactors();
  announceScreen("Main_Screen", PromotionOrder::HideButtonFirst);
  // Must be set before anything is placed, because the heroine, the title and the switches all
  // read I5_Height for their positions.
  if (isIphone5) I5_Height = 44;

  privacyLabel_ =
      engine::Label::createWithSystemFont("Privacy Policy", "Arial Rounded MT Bold", 40, true);
  privacyLabel_->setTextColor({0, 0, 0, 255});
  privacyLabel_->setPosition(184, 80);
  addChild(privacyLabel_, 20);

  titleTapArmed_ = 1;
  playTapArmed_ = 1;
  isFirstTime = true;
  isbottom = false;
  istop = false;

  background_ = engine::Sprite::create("Main_bg.png");
  background_->setPosition(384 * f.sx, 512 * f.sy);
  background_->setScale(f.sx, f.sy);
  addChild(background_, 1);

  heroine_ = engine::SkeletonAnimation::createWithJsonFile("ui.json", "ui.atlas", 1.0f);
  // The skeleton's origin lies below the screen's lower edge. With a factor of 1 and an I5_Height
  // of 44, y is -290 - 118.8 = -408.8.
  heroine_->setPosition(230 * f.sx, -290 * f.sy - 2.7f * static_cast<float>(I5_Height));
  heroine_->setScale(f.sx, f.sy);
  heroine_->setTimeScale(1);
  // Plays once with nothing queued behind it; othercharacterAnimation takes over the track when
  // its 4 s timer first fires.
  heroine_->addAnimation(kHeroineTrack, "Idle_EB", false, 0);
  addChild(heroine_, 1);
  schedule([this](float) { othercharacterAnimation(); }, "othercharacterAnimation", 4.0f);

  runAction(after(1.2f, [this] { startMenuMusic(); }));
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                     SoundAction::create("Corvella.mp3", 3.0f, 0)));
  // The first pulse comes at 2.5 s, after the play button (1.7 s) and the switches (1.8 s) have
  // arrived. An earlier pulse would fight the play button's growth from scale 0.
  schedule([this](float) { Button_Effects(); }, "Button_Effects", 2.5f);

  buildTitle();
  particles_ = ParticleSetup::create();
  addChild(particles_, 1000);
  buildPlayButton();

  soundSwitch_ = buildSwitch(kSoundOn, 613 * f.sy + 320 + static_cast<float>(I5_Height),
                             2.0f * static_cast<float>(I5_Height));
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  // Muting works by volume alone: startMenuMusic still starts the track at 1.2 s, silently if
  // `music` is 0, so switching it on later needs no restart.
  audio->setBackgroundMusicVolume(music ? 1.0f : 0.0f);
  if (!music) soundSwitch_->setTexture(kSoundOff);
  voiceSwitch_ = buildSwitch(kVoiceOn, 482 * f.sy + 340 + 0.5f * static_cast<float>(I5_Height),
                             2.5f * static_cast<float>(I5_Height));
  audio->setEffectsVolume(effects ? 1.0f : 0.0f);
  if (!effects) voiceSwitch_->setTexture(kVoiceOff);

  runAction(after(1.0f, [this] { showPromotion(); }));

  addKeyListener();
  scheduleOnce([this](float) { EnableKeyBack(); }, 1.0f, "EnableKeyBack");
  addTouchListener();
  setEventDispatching(true);

  applyTallLayout(*this, background_);
  MoreAppBTNCommon* promotion = MoreAppBTNCommon::create();
  addChild(promotion, 100);
  promotion->image()->setPosition(668, 1069);
  return true;
}

void Main_Screen::buildTitle() {
  const shell::DesignFactors f = shell::designFactors();
  title_ = engine::Sprite::create("Android_mainscreen_title.png");
  title_->setPosition(380 * f.sx, 1300 * f.sy);
  title_->setScale(f.sx, f.sy);
  // Anchored at the middle of its lower edge, so the stretching below moves the top and leaves the
  // base still.
  title_->setAnchorPoint({0.5f, 0});
  addChild(title_, 1);
  const engine::Vec2 rest(480 * f.sx, 640 * f.sy + static_cast<float>(I5_Height));
  // The title waits 1 s above its place, falls for 1.2 s with a bounce, then hops twice. The hop's
  // target is the point it already stands on, so it does not move sideways, and it comes to rest
  // after 2.7 s.
  title_->runAction(
      engine::Sequence::create(engine::DelayTime::create(1.0),
                               engine::EaseBounceOut::create(engine::MoveTo::create(1.2, rest)),
                               engine::JumpTo::create(0.5, rest, 25, 2)));
  // The loop scales to absolute values, so it needs the resting scale as its base; from a scale of
  // 1 it swings to 0.9 by 1.1 and back. It runs beside the fall, which changes only the position.
  const float scaleX = title_->getScaleX();
  const float scaleY = title_->getScaleY();
  title_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(2.0), engine::ScaleTo::create(1.5, scaleX - 0.1f, scaleY + 0.1f),
      engine::ScaleTo::create(1.5, scaleX, scaleY), engine::DelayTime::create(2.0))));
}

void Main_Screen::buildPlayButton() {
  const shell::DesignFactors f = shell::designFactors();
  play_ = engine::Sprite::create("mainscreen_play.png");
  play_->setPosition(393 * f.sx + 30, 92 * f.sy);
  // Starts at nothing and grows to the average factor while it travels. At a factor of 1 it goes
  // from (423, 92) to (640, 476).
  play_->setScale(0);
  addChild(play_, 1);
  play_->runAction(engine::Sequence::create(
      engine::DelayTime::create(1.0),
      engine::Spawn::create(engine::EaseBackInOut::create(engine::MoveTo::create(
                                0.7, engine::Vec2(590 * f.sx + 50, 476 * f.sy))),
                            engine::ScaleTo::create(0.7, f.avg()))));
}

// A switch starts 1500 points below its place and bounces up past it by
// `riseExtra` (the tall layout's offset).
engine::Sprite* Main_Screen::buildSwitch(const char* file, float restY, float riseExtra) {
  const shell::DesignFactors f = shell::designFactors();
  engine::Sprite* button = engine::Sprite::create(file);
  button->setPosition(60 * f.sx, restY);
  button->setScaleY(BtnScaleY);
  addChild(button, 1);
  // With a rest height of 977, a factor of 1 and a `riseExtra` of 88, the switch starts at -523
  // and ends at 1065: the drop is added back in full, then the extra.
  const engine::Vec2 lowered(button->getPositionX(), restY - kSwitchDrop * f.sy);
  button->setPosition(lowered);
  button->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.8),
      engine::EaseBounceOut::create(engine::MoveTo::create(
          1.0, engine::Vec2(lowered.x, lowered.y + kSwitchDrop * f.sy + riseExtra)))));
  return button;
}

void Main_Screen::startMenuMusic() {
  engine::AudioEngine::getInstance()->playBackgroundMusic("main screen.mp3", true);
}

void Main_Screen::showPromotion() {
  demoClass::VOKPromotion_ShowHomeScreenPopup(true);
  demoClass::VOKPromotion_ShowMoreButton();
}

void Main_Screen::EnableKeyBack() {
  setKeyEnabled(true);
}

void Main_Screen::othercharacterAnimation() {
  engine::Random& random = engine::Random::shared();
  int pick = 1 + static_cast<int>(random.next() & 1u);
  while (pick == lastCharacterPick_) pick = 1 + static_cast<int>(random.next() & 1u);
  // Remembering the pick makes the redraw above refuse a repeat. With just two choices, the calls
  // after the first therefore strictly alternate: 2, 1, 2 and so on.
  lastCharacterPick_ = pick;
  // Clears what is playing or queued; otherwise the looping "Idle" of the last call would still
  // hold the track.
  heroine_->clearTracks();
  if (pick == 2) {
    heroine_->setAnimation(kHeroineTrack, "Tap", false);
    engine::AudioEngine::getInstance()->playEffect(kHeroineSound);
  } else {
    heroine_->addAnimation(kHeroineTrack, "Idle_EB", false, 0);
  }
  // Queued on the same track, so it begins when the one-off animation ends and loops until the
  // tracks are next cleared.
  heroine_->addAnimation(kHeroineTrack, "Idle", true, 0);
}

void Main_Screen::Button_Effects() {
  const shell::DesignFactors f = shell::designFactors();
  // The 3 is the number of rows in kPulseRhythms and must change with it.
  const PulseRhythm& rhythm = kPulseRhythms[engine::Random::shared().next() % 3];
  voiceSwitch_->runAction(pulseAfter(rhythm.voice, f.avg()));
  soundSwitch_->runAction(pulseAfter(rhythm.sound, f.avg()));
  play_->runAction(pulseAfter(rhythm.play, f.avg()));
}

bool Main_Screen::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 point = recordTouch(touch);
  // The privacy label comes first and ends the touch, even when no link is configured and nothing
  // opens. It needs neither flag nor lock.
  if (boxHolds(privacyLabel_, point)) {
    if (const auto url = shell::privacyPolicyUrl()) engine::openURL(*url);
    return true;
  }
  // These tests are not exclusive, so overlapping boxes can react to one touch. A heroine tap puts
  // an action on the background, though, so the switch tests further down fail for that same
  // touch.
  if (boxHolds(heroine_, point) && background_->getNumberOfRunningActions() == 0) {
    tapHeroine();
  }
  if (boxHolds(title_, point) && titleTapArmed_ == 1) tapTitle();
  if (boxHolds(play_, point) && playTapArmed_ == 1) tapPlay();
  if (boxHolds(soundSwitch_, point) && background_->getNumberOfRunningActions() == 0) {
    tapSwitch(&Main_Screen::sound_action);
  }
  if (boxHolds(voiceSwitch_, point) && background_->getNumberOfRunningActions() == 0) {
    tapSwitch(&Main_Screen::vocal_action);
  }
  return true;
}

// The heroine locks herself and both switches for 3 s.
void Main_Screen::tapHeroine() {
  // The delay changes nothing on screen; it exists to be counted by the lock tests in
  // onTouchBegan.
  background_->runAction(engine::DelayTime::create(3.0));
  heroine_->clearTracks();
  heroine_->setAnimation(kHeroineTrack, "Tap", false);
  heroine_->addAnimation(kHeroineTrack, "Idle", true, 0);
  engine::AudioEngine::getInstance()->playEffect(kHeroineSound);
}

void Main_Screen::tapTitle() {
  titleTapArmed_ = 0;
  engine::AudioEngine::getInstance()->playEffect("Corvella.mp3");
  // Rocking takes five steps of 0.2 s, 1 s in all, so the title is upright again well before it
  // can be tapped at 2 s.
  scheduleOnce([this](float) { title_active(); }, 2.0f, "title_active");
  title_->runAction(
      engine::Sequence::create(engine::RotateTo::create(0.2, -10),
                               engine::RotateTo::create(0.2, 10), engine::RotateTo::create(0.2, -5),
                               engine::RotateTo::create(0.2, 5), engine::RotateTo::create(0.2, 0)));
}

void Main_Screen::tapPlay() {
  const float avg = shell::designFactors().avg();
  playTapArmed_ = 0;
  engine::AudioEngine::getInstance()->playEffect("PARTICLE 1.mp3");
  // The shrink, the regrowth and the full turn all end together after 1 s, back at the starting
  // look. The scene change begins halfway, at 0.5 s.
  play_->runAction(
      engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(0.5, 0.7f * avg),
                                                     engine::ScaleTo::create(0.5, avg)),
                            engine::RotateBy::create(1.0, 360)));
  // Dispatching goes off as well as the play flag, so that no other button can act during the half
  // second before the scene changes.
  setEventDispatching(false);
  particles_->ResetParticle(false, play_->getPosition(), 0);
  scheduleOnce([this](float) { active(); }, 1.0f, "active");
  scheduleOnce([this](float) { next_action(); }, 0.5f, "next_action");
}

// A switch locks the heroine and the other switch for 0.5 s.
void Main_Screen::tapSwitch(void (Main_Screen::*toggle)()) {
  // Sounds before the toggle runs, so the click is heard at the old effects volume: turning
  // effects off still clicks, turning them on does not.
  engine::AudioEngine::getInstance()->playEffect(kTapSound);
  background_->runAction(engine::DelayTime::create(0.5));
  // The toggle fires after the same 0.5 s as the lock on the background; keep the two equal so
  // that a second tap cannot overtake the first.
  runAction(after(0.5f, [this, toggle] { (this->*toggle)(); }));
}

void Main_Screen::sound_action() {
  // Any value other than 1 counts as off and becomes 1, so the setting is always 0 or 1 after a
  // tap.
  music = music == 1 ? 0 : 1;
  engine::AudioEngine::getInstance()->setBackgroundMusicVolume(music ? 1.0f : 0.0f);
  soundSwitch_->setTexture(music ? kSoundOn : kSoundOff);
}

void Main_Screen::vocal_action() {
  effects = effects == 1 ? 0 : 1;
  // This is the volume of the effects as a whole, so the voice switch also mutes the tap sounds
  // and the title's and heroine's sounds.
  engine::AudioEngine::getInstance()->setEffectsVolume(effects ? 1.0f : 0.0f);
  voiceSwitch_->setTexture(effects ? kVoiceOn : kVoiceOff);
}

void Main_Screen::title_active() {
  titleTapArmed_ = 1;
}

void Main_Screen::active() {
  playTapArmed_ = 1;
}

void Main_Screen::next_action() {
  // With the flag set, the ad is requested before the level screen is built, and the change is a
  // plain 0.1 s fade in place of the 1 s iris.
  if (isshowFullAdAtLevelScreenFromService) {
    demoClass::ShowFullScreenAd();
    shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, 0.1f);
  } else {
    shell::changeScene(Level_screen::createScene(), shell::TransitionKind::RoundFade, 1.0f);
  }
}

void Main_Screen::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::Back) demoClass::getInstance();
}
