/*
 * Runs a hair-cleaning scene as a fixed chain of steps: magnifier, oil bottle, rubbing, shower,
 * towel, cap with clock, comb. The set-up builds the sprites up front, parked or hidden, and the
 * step functions then reveal, restack and hide them. A step closes when its counter, a sprite's
 * opacity or the clock hand reaches a goal; it then puts its tool away and usually opens the next
 * icon. Opacity therefore carries progress as well as looks. Looping sounds share one gate,
 * state_.loopReady, and effectId remembers the sound that a later step has to stop.
 */
#include "activities/cleaning/phase2_second_view.h"

#include "activities/cleaning/cleanup_common.h"
#include "activities/cleaning/face_rig.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/design_space.h"
#include "toolkit/key_listening.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace phase2;
using namespace cleanup;

namespace {

constexpr int kLevel = 5;
// Icon opacity shows whose turn it is: 255 for the tool in play, 150 for tools still to come or
// already used. Changing either number changes what the step functions mean by open and locked.
constexpr int kIconOpen = 255;
constexpr int kIconLocked = 150;
constexpr int kHeadHintZ = 8;
constexpr int kProbeZ = 3000;
constexpr const char* kRound = "Common_Indication_Round.png";
constexpr const char* kProbeFile = "character_spa_Pimpal_1.png";

engine::ActionInterval* forever(engine::ActionInterval* cycle) {
  return engine::RepeatForever::create(cycle);
}

// The icons' pulses, scales times the screen scale.
void pulseIcon(Sprite* icon, int pulse) {
  const float s = designScaleX();
  engine::ActionInterval* cycle = nullptr;
  // Pulse 1 swells above the resting size while the others shrink below it: with a screen scale of
  // 0.5, pulse 1 runs between 0.5 and 0.55, the rest between 0.5 and 0.45. Pulse 3 is the quick
  // one, 1 second a cycle against about 1.6. Callers also pass 4, which lands in the default case.
  switch (pulse) {
    case 1:
      cycle = engine::Sequence::create(engine::ScaleTo::create(0.8, s),
                                       engine::ScaleTo::create(0.8, 1.1f * s));
      break;
    case 2:
      cycle = engine::Sequence::create(
          engine::ScaleTo::create(0.8, s), engine::DelayTime::create(0.01),
          engine::ScaleTo::create(0.8, 0.9f * s), engine::DelayTime::create(0.01));
      break;
    case 3:
      cycle = engine::Sequence::create(engine::ScaleTo::create(0.5, s),
                                       engine::ScaleTo::create(0.5, 0.9f * s));
      break;
    default:
      cycle = engine::Sequence::create(engine::ScaleTo::create(0.8, s),
                                       engine::ScaleTo::create(0.8, 0.9f * s));
      break;
  }
  icon->runAction(forever(cycle));
}

// A hint's pulse between two scales (times the screen scale), with or
// without the short rests.
void pulseHint(Sprite* hint, float low, float high, bool rests) {
  const float s = designScaleX();
  if (rests) {
    hint->runAction(forever(engine::Sequence::create(
        engine::ScaleTo::create(0.5, low * s), engine::DelayTime::create(0.01),
        engine::ScaleTo::create(0.5, high * s), engine::DelayTime::create(0.01))));
  } else {
    hint->runAction(forever(engine::Sequence::create(engine::ScaleTo::create(0.5, low * s),
                                                     engine::ScaleTo::create(0.5, high * s))));
  }
}

void retire(Sprite* icon) {
  // The pulse repeats forever, so it has to be stopped by hand; the icon keeps whatever scale the
  // pulse had reached at that moment.
  icon->stopAllActions();
  icon->setOpacity(kIconLocked);
}

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* second_view::scene() {
  return sceneWithLayer<second_view>("second_view");
}

second_view* second_view::create() {
  return engine::createInitialized<second_view>();
}

bool second_view::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : second_view");
  shell::enterLevel(kLevel);
  // Progress starts from the defaults, with loopReady at 1 so that the first looping sound may
  // start.
  state_ = Phase2State{};

  particles_ = ParticleSetup::create();
  if (particles_) addChild(particles_, 1000);
  // A second burst layer the scene never fires.
  if (ParticleSetup* spare = ParticleSetup::create()) addChild(spare, 1000);
  demoClass::VOKPromotion_HideMoreButton();

  createButtons();
  background_ = createBackground(this, "dressup_ipad_background.png", "");
  heroine_ = Character::create();
  // The head parts and the hair snapshot are attached to the heroine's parts layer, so without her
  // the set-up can't go on.
  if (!heroine_) return false;
  heroine_->setPosition(0, 0);
  addChild(heroine_, 1);
  createSprite(this, "panel_3.png", {77, 975}, 4);
  // The callback uses keypadListener_, which is only set by addListeners at the end of init. The
  // one-second delay is what guarantees that it exists by then.
  later(1, "aw_what_are_this", &second_view::aw_what_are_this);

  createPanel();
  spray_ = AddParticle(this, "shower_view1_particle 3.plist", kParking, false, false, 300);
  if (spray_) spray_->setPositionType(engine::ParticlePositionType::Grouped);
  // These two calls must stay in this order, since the snapshot draws the tangles that
  // createHeadParts makes.
  createHeadParts();
  createHairSnapshot();
  brush_ = createSprite(this, "Hidden_fire.png", kParking, -1);
  brush_->setScale(2);
  // Wherever the brush is opaque it wipes the snapshot clear.
  brush_->setBlendFunc({0, 0x0303});
  rubProbe_ = createSprite(this, kProbeFile, kProbeStart, kProbeZ);
  rubProbe_->setScale(0.8f);
  rubProbe_->setVisible(false);

  applyTallLayout(*this, background_);
  addListeners();
  return true;
}

void second_view::createButtons() {
  levelButton_ = createSprite(this, "SettingLevel.png", 160, 950 + 2.9f * float(I5_Height), 100);
  levelButton_->setScale(1, BtnScaleY);
  for (size_t i = 0; i < parkedButtons_.size(); ++i) {
    Sprite* button = createSprite(this, "SettingNext.png", kParking, 50);
    button->setScaleY(BtnScaleY);
    // Both buttons use the same picture; the second is mirrored so that the pair points in
    // opposite directions.
    button->setFlippedX(i == 1);
    parkedButtons_[i] = button;
  }
}

void second_view::createPanel() {
  panel_ = engine::Layer::create();
  // Icons and panel pictures are children of this layer and so sit 15 to the left of their listed
  // positions: a sprite at x 61 shows at 46.
  panel_->setPosition(-15, 0);
  addChild(panel_, 2);
  createSprite(panel_, "panel_1.png", {61, 601}, 4);
  // Tool numbers start at 1, array slots at 0. The file names use the tool number, while the
  // arrays need tool - 1; icon() and tool() do the same conversion.
  for (int tool = 1; tool <= kToolCount; ++tool) {
    Sprite* icon = createSprite(panel_, getFormatedString("panel_obj%d.png", tool),
                                kIcons[static_cast<size_t>(tool - 1)], 5);
    icon->setOpacity(tool == kMagnifier ? kIconOpen : kIconLocked);
    icons_[static_cast<size_t>(tool - 1)] = icon;
  }
  // The pulse goes through icon(), so it can only start once the loop above has filled icons_.
  pulseIcon(icon(kMagnifier), 1);
  createSprite(panel_, "panel_2.png", {61, 601}, 6);
  // The held versions of the tools belong to the scene layer and not to panel_, so they don't
  // share the panel's shift of -15. They wait hidden at the parking spot.
  for (int tool = 1; tool <= kToolCount; ++tool) {
    Sprite* sprite = createSprite(this, getFormatedString("move_obj%d.png", tool), kParking, 12);
    sprite->setVisible(false);
    tools_[static_cast<size_t>(tool - 1)] = sprite;
  }
}

Sprite* second_view::headSprite(const char* file, Vec2 at, int z) {
  // Parts made here are children of the heroine's parts layer. Their z values order them among her
  // parts only, and can't be compared with the z values of sprites added to this layer directly.
  return createSprite(heroine_->parts(), file, at, z);
}

void second_view::createHeadParts() {
  for (int i = 0; i < kLouseCount; ++i) {
    const Vec2 at = kLice[static_cast<size_t>(i)];
    Sprite* louse = headSprite("V2_germs_1.png", at, 7);
    louse->setScale(0.35f);
    const float turn = i == 0 ? -35.f : 35.f;
    // Two endless actions run side by side on each louse: a one-second wiggle and a five-second
    // drift, 5 up in 3 seconds and back in 2. The first louse starts its wiggle to the other side
    // from the rest.
    louse->runAction(forever(engine::Sequence::create(engine::RotateTo::create(0.5, turn),
                                                      engine::RotateTo::create(0.5, -turn))));
    louse->runAction(forever(engine::Sequence::create(engine::MoveTo::create(3, at + Vec2(0, 5)),
                                                      engine::MoveTo::create(2, at))));
    lice_[static_cast<size_t>(i)] = louse;
  }
  magnifierRing_ = headSprite(kRound, kMagnifierRing, kHeadHintZ);
  setScreenScale(magnifierRing_);
  pulseHint(magnifierRing_, 0.3f, 0.5f, true);
  magnifierRing_->setVisible(false);
  createMagnifier();
  createHeadHints();
  createRubDots();
  createDrops();
  for (int i = 0; i < kTangleCount; ++i) {
    Sprite* tangle = headSprite(getFormatedString("combhair_%d.png", i + 1).c_str(),
                                kTangles[static_cast<size_t>(i)], 7);
    // The tangles must be opaque and visible at this point, because createHairSnapshot draws them
    // as they stand.
    tangle->setOpacity(255);
    tangles_[static_cast<size_t>(i)] = tangle;
  }
  for (int i = 0; i < kCombHintCount; ++i) {
    Sprite* hint = headSprite(kRound, kCombHints[static_cast<size_t>(i)], kHeadHintZ);
    hint->setScale(0.4f);
    pulseHint(hint, 0.4f, 0.5f, true);
    // The hint pulses from the start while hidden, so showing it later takes no more than a
    // visibility change.
    hint->setVisible(false);
    combHints_[static_cast<size_t>(i)] = hint;
  }
  createProbesAndCap();
  createClock();
  oilMask_ = headSprite("mask_ooil_on_hair.png", {374, 825}, 0);
  oilMask_->setOpacity(255);
}

void second_view::createMagnifier() {
  magnifierLayer_ = engine::Layer::create();
  // The close-up is built complete and kept far above the screen until it is wanted, so opening it
  // is a matter of moving the layer.
  magnifierLayer_->setPosition(0, 100000);
  addChild(magnifierLayer_, 100);
  createSprite(magnifierLayer_, "magni_black_images.png", {384, 512}, 5);
  closeButton_ = createSprite(magnifierLayer_, "magni_close.png", {589, 902}, 5);
  createSprite(magnifierLayer_, "magni_character.png", {365, 590}, 6);
  for (int i = 0; i < kGermCount; ++i) {
    const Vec2 at = kGerms[static_cast<size_t>(i)];
    Sprite* germ = createSprite(magnifierLayer_, "V2_germs_1.png", at, 7);
    germ->setScale(0.7f);
    // Full opacity marks a germ that is still alive; lice_hide looks for 230 instead.
    germ->setOpacity(255);
    germs_[static_cast<size_t>(i)] = germ;
  }
  auto sway = [](Sprite* germ, float from, float to, float seconds) {
    germ->runAction(forever(engine::Sequence::create(engine::RotateTo::create(seconds, from),
                                                     engine::RotateTo::create(seconds, to))));
  };
  auto shuffle = [](Sprite* germ, Vec2 away) {
    // The way back is read from the germ's present position, so shuffle may only be called on a
    // germ that is already placed and not yet moving.
    const Vec2 home = germ->getPosition();
    germ->runAction(forever(engine::Sequence::create(engine::MoveTo::create(0.5, away),
                                                     engine::MoveTo::create(0.5, home))));
  };
  sway(germs_[0], -35, 35, 0.5f);
  shuffle(germs_[1], {443, 842});
  shuffle(germs_[2], {255, 718});
  sway(germs_[3], 50, -50, 0.8f);
  shuffle(germs_[4], {296, 812});
}

void second_view::createHeadHints() {
  for (int i = 0; i < kOilSpotCount; ++i) {
    Sprite* mark = headSprite(kRound, kOilMarks[static_cast<size_t>(i)], kHeadHintZ);
    // A mark at 255 is a spot still to be poured. bottle_anim_complete waits for every mark to
    // reach opacity 0, so this value is progress and not just looks.
    mark->setOpacity(255);
    mark->setScale(0.4f);
    pulseHint(mark, 0.3f, 0.5f, true);
    mark->setVisible(false);
    oilMarks_[static_cast<size_t>(i)] = mark;
  }
  rubMark_ = headSprite("rub_indication.png", {382, 930}, 16);
  setScreenScale(rubMark_);
  pulseHint(rubMark_, 0.8f, 0.9f, true);
  rubMark_->setVisible(false);
  for (int i = 0; i < kOilSpotCount; ++i) {
    Sprite* puddle =
        headSprite("hair_oil_glue_1.png", kOilPuddles[static_cast<size_t>(i)], kHeadHintZ);
    puddle->setOpacity(255);
    // A puddle is kept out of sight by its zero scale and not by its visibility flag, so it
    // appears as soon as it is scaled up.
    puddle->setScale(0);
    oilPuddles_[static_cast<size_t>(i)] = puddle;
  }
}

void second_view::createRubDots() {
  for (int i = 0; i < kRubDotCount; ++i) {
    Sprite* dot = createSprite(this, "Hidden_fire.png",
                               kRubPoints[static_cast<size_t>(i)] + kRubDotLift, 1000);
    dot->setColor({255, 0, 255});
    // Even when made visible a dot is close to transparent: 10 out of 255.
    dot->setOpacity(10);
    dot->setVisible(false);
    rubDots_[static_cast<size_t>(i)] = dot;
  }
}

void second_view::createDrops() {
  for (int i = 0; i < kDropCount; ++i) {
    Sprite* drop = headSprite("shower_water_drop.png", kDrops[static_cast<size_t>(i)], 200);
    drop->setVisible(false);
    drops_[static_cast<size_t>(i)] = drop;
  }
}

void second_view::createProbesAndCap() {
  showerProbe_ = createSprite(this, kProbeFile, kProbeStart, kProbeZ);
  combProbe_ = createSprite(this, kProbeFile, kProbeStart, kProbeZ);
  // The probes reuse one picture and stay invisible; they are there for their position and size,
  // and the 0.8 scale shrinks the area they cover.
  for (Sprite* probe : {showerProbe_, combProbe_}) {
    probe->setScale(0.8f);
    probe->setVisible(false);
  }
  towelProbe_ = createSprite(this, kProbeFile, {20000, 20000}, kProbeZ);
  towelProbe_->setVisible(false);
  headCap_ = headSprite("V2_move_cap.png", {385, 939}, 10);
  headCap_->setVisible(false);
  capHint_ = headSprite(kRound, {384, 920}, kHeadHintZ);
  capHint_->setScale(0.5f);
  pulseHint(capHint_, 0.6f, 0.5f, false);
  capHint_->setVisible(false);
}

void second_view::createClock() {
  clock_ = createSprite(this, "V2_clock.png", kClockAway, 4);
  clockHand_ = createSprite(clock_, "V2_clock_2.png", {65, 70}, 5);
  // The anchor at the middle of the bottom edge makes the hand turn about its foot instead of its
  // centre, like a real clock hand.
  clockHand_->setAnchorPoint({0.5f, 0});
  createSprite(clock_, "V2_clock_1.png", {65, 70}, 6);
  createSprite(clock_, "V2_clock_3.png", {87, 70}, 3);
}

// The dry front hair with its tangles, drawn once before the tall layout
// squashes the layer. Without a drawing context a plain node stands in.
void second_view::createHairSnapshot() {
  // The texture is 768 by 1024 and its node is placed at 384, 512, half of each, so the picture
  // lies exactly over the area it was drawn from.
  hairPicture_ = engine::RenderTexture::create(768, 1024);
  if (hairPicture_) {
    // From here on both members point to the same node: hairSnapshot_ is used for place and
    // visibility, hairPicture_ for drawing. Only hairPicture_ can stay null.
    hairSnapshot_ = hairPicture_;
  } else {
    engine::log::warning("second_view", "no render texture; the hair snapshot stays blank");
    hairSnapshot_ = engine::Node::create();
  }
  hairSnapshot_->setPosition(384, 512);
  heroine_->parts()->addChild(hairSnapshot_, kHeadHintZ);
  hairSnapshot_->setVisible(false);
  if (!hairPicture_) return;
  hairPicture_->begin();
  hairPicture_->drawNode(heroine_->frontHair());
  hairPicture_->drawNode(heroine_->photoHairLeft());
  hairPicture_->drawNode(heroine_->photoHairRight());
  // The tangles are drawn after the hair so that they come out on top of it in the picture.
  for (Sprite* tangle : tangles_) hairPicture_->drawNode(tangle);
  hairPicture_->end();
}

void second_view::addListeners() {
  keypadListener_ = listenToKeys(this, false);
  keyListener_ = listenToKeys(this, false);
  // Both key listeners start switched off and are enabled by two separate timers of one second,
  // this one and the one that plays the opening voice.
  later(1, "EnableKeyBack", &second_view::EnableKeyBack);

  touchListener_ = listenToTouches(this);
}

void second_view::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// --- helpers ------------------------------------------------------------------

void second_view::later(float delay, const char* key, void (second_view::*op)()) {
  // The key names the timer, and unschedule finds it by that same text. Renaming a step's key in
  // one place only would leave its timer running.
  scheduleOnce([this, op](float) { (this->*op)(); }, delay, key);
}

void second_view::every(float interval, const char* key, void (second_view::*op)()) {
  schedule([this, op](float) { (this->*op)(); }, key, interval);
}

void second_view::toolBurst(Vec2 at) {
  playOnce(ParticleSetup::kToolSound);
  // The sound plays even when the particle set-up could not be created; only the burst is skipped.
  if (particles_) particles_->ResetParticle(false, at, 0.002f);
}

void second_view::showButtons(bool shown) {
  levelButton_->setVisible(shown);
  for (Sprite* button : parkedButtons_) button->setVisible(shown);
}

void second_view::startLoop(const char* file, unsigned& id) {
  // The gate lets one loop start and then shuts, so repeated calls during a drag don't pile up
  // copies of the sound. While it is shut, id keeps its old value. It opens again when a step sets
  // loopReady back to 1.
  if (!state_.loopReady) return;
  state_.loopReady = 0;
  id = playLoop(file);
}

// A shown drop slides 30 down, vanishes, waits and comes back, forever.
void second_view::startDripping(int i) {
  Sprite* drop = drops_[static_cast<size_t>(i)];
  const Vec2 home = kDrops[static_cast<size_t>(i)];
  const bool even = i % 2 == 0;
  // The waits differ from drop to drop so that they don't fall in step. Drop 2 waits 0.2 seconds
  // and takes 0.2 to return, a cycle of 1.4 seconds; drop 3 waits 0.15 and returns almost at once,
  // a cycle of about 1.15. Drop 0 has no wait at all.
  const float wait = float(i) * (even ? 0.1f : 0.05f);
  const float back = even ? float(i) * 0.1f : 0.00001f;
  drop->stopAllActions();
  drop->setPosition(home);
  // The drop is hidden before it moves back up and shown only once it is home, so the return trip
  // is never seen.
  drop->runAction(forever(
      engine::Sequence::create(engine::MoveTo::create(1, {home.x, home.y - 30}),
                               engine::Hide::create(), engine::DelayTime::create(wait),
                               engine::MoveTo::create(back, home), engine::Show::create())));
}

// --- the scheduled steps --------------------------------------------------------

void second_view::aw_what_are_this() {
  keypadListener_->setEnabled(true);
  state_.effectId = playOnce("A AW WHAT ARE THIS.mp3");
}

void second_view::EnableKeyBack() {
  keyListener_->setEnabled(true);
}

void second_view::set_touch() {
  setInputOn(*this, true);
}

void second_view::so_many_lice() {
  state_.effectId = playOnce("LET'S GET RID OF THEM .mp3");
}

void second_view::first_tool_set_position() {
  tool(kMagnifier)->setVisible(false);
}

void second_view::lice_hide() {
  for (Sprite* germ : germs_) {
    // Opacity 230 is the sign that a germ has been hit; untouched germs are at 255 and are passed
    // over, as are those already hidden.
    if (!germ->isVisible() || germ->getOpacity() != 230) continue;
    germ->setVisible(false);
    if (state_.germsKilled != kGermCount) continue;
    // Input stays off for the two seconds until magni_layer_complete turns it back on, so nothing
    // can be touched while the step is closing.
    setInputOn(*this, false);
    playOnce("PARTICLE 1.mp3");
    playOnce("VERY GOOD .mp3");
    // One past the goal, the counter no longer matches, so neither the remaining germs in this
    // loop nor a later call can close the step again.
    state_.germsKilled = kGermCount + 1;
    later(2, "magni_layer_complete", &second_view::magni_layer_complete);
    for (Sprite* louse : lice_) louse->setVisible(false);
    state_.magnifierDone = 1;
    icon(kMagnifier)->setVisible(true);
    retire(icon(kOilBottle));
  }
}

void second_view::magni_layer_complete() {
  state_.magnifierBusy = false;
  setInputOn(*this, true);
  // The layer makes two full turns while it shrinks to nothing in half a second.
  magnifierLayer_->runAction(
      engine::Spawn::create(engine::RotateTo::create(0.5, -720), engine::ScaleTo::create(0.5, 0)));
  // This runs alongside the shrinking. Its 3-second wait outlasts that half second, so the layer
  // is first carried far away and only then grows back to full size, out of sight.
  magnifierLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(3),
                                                      engine::Place::create({4000, 4000000}),
                                                      engine::ScaleTo::create(0.5, 1)));
  state_.magnifierOpen = 0;
  retire(icon(kMagnifier));
  icon(kOilBottle)->setOpacity(kIconOpen);
  pulseIcon(icon(kOilBottle), 2);
  toolBurst({385, 884});
  playOnce("IT'S SHAMPOO TIME .mp3");
  heroine_->normal_expression();
}

void second_view::hair_animation_call() {
  engine::Animation* pour = engine::Animation::create();
  pour->addSpriteFrameWithFile("hair_oil_bottle_animation_1.png");
  pour->addSpriteFrameWithFile("hair_oil_bottle_animation_2.png");
  // Three frames of 0.3 seconds make a 0.9-second pour. The last one is a picture from the
  // held-tool set, so the bottle doesn't stay in a pouring pose.
  pour->addSpriteFrameWithFile("move_obj2.png");
  pour->setDelayPerUnit(0.3f);
  tool(kOilBottle)->runAction(engine::Animate::create(pour));
}

void second_view::comb_sound_stop() {
  // This silences the loop as well as reopening the gate; sound_flag_method only reopens it and
  // leaves the current sound alone.
  stopSound(state_.effectId);
  state_.loopReady = 1;
}

void second_view::sound_flag_method() {
  state_.loopReady = 1;
}

void second_view::bottle_anim_complete() {
  // One mark above opacity 0 is enough to leave the step open, so this can be called after each
  // pour and acts only after the last.
  for (Sprite* mark : oilMarks_)
    if (mark->getOpacity() != 0) return;
  // The old sound has to be stopped first, because the next line overwrites the only id by which
  // it can be reached.
  stopSound(state_.effectId);
  state_.effectId = playOnce("HMM NICE FRANGRENCE .mp3");
  tool(kOilBottle)->setVisible(false);
  icon(kOilBottle)->setVisible(true);
  state_.bottleHeld = 0;
  retire(icon(kOilBottle));
  heroine_->normal_expression();
  rubMark_->setVisible(true);
  hairSnapshot_->setVisible(true);
  // The snapshot covers the oily hair until the rub wipes it away.
  engine::Layer* parts = heroine_->parts();
  // The oil mask comes up from 0 to 7, just under the snapshot at 8, and the puddles go to 15,
  // still below the rub mark at 16. Rubbing through the snapshot then uncovers the oily hair
  // beneath it.
  parts->reorderChild(oilMask_, 7);
  parts->reorderChild(hairSnapshot_, 8);
  for (Sprite* puddle : oilPuddles_) parts->reorderChild(puddle, 15);
  state_.rubMode = 1;
}

void second_view::dot_count_method() {
  // The test is for equality, and the step moves the counter from 52 to 53 below, so checking it
  // every frame closes the step just once.
  if (state_.rubDots != kRubDotsToFinish) return;
  for (Sprite* puddle : oilPuddles_) puddle->setVisible(false);
  rubMark_->setVisible(false);
  stopSound(state_.effectId);
  engine::Layer* parts = heroine_->parts();
  // The stack is turned round: the used-up snapshot drops to 0 and the mask takes its place at 8,
  // fully opaque, ready for the shower to fade it.
  parts->reorderChild(hairSnapshot_, 0);
  parts->reorderChild(oilMask_, 8);
  oilMask_->setOpacity(255);
  state_.rubDots = kRubDotsToFinish + 1;
  state_.rubMode = 0;
  hairSnapshot_->setVisible(false);
  if (particles_) reorderChild(particles_, 100000000);
  toolBurst({384, 889});
  pulseIcon(icon(kShower), 3);
  playOnce("SHOWER PLEASE .mp3");
  state_.loopReady = 1;
  icon(kOilBottle)->setOpacity(kIconLocked);
  icon(kShower)->setOpacity(kIconOpen);
  heroine_->photoHairRight()->setVisible(false);
}

void second_view::water_drop_show() {
  // The washing counts as finished at opacity 1, not 0, so whatever fades the mask has to stop on
  // exactly that value. Any other opacity leaves the step open until the next check.
  if (oilMask_->getOpacity() != 1) return;
  showButtons(true);
  heroine_->BlinkingEyeExpression();
  hairSnapshot_->setVisible(false);
  stopSound(state_.effectId);
  state_.effectId = playOnce("wipe it off.mp3");
  state_.loopReady = 1;
  // The opacity remains at 1 afterwards, so without this the repeating timer would close the step
  // again and again.
  unschedule("water_drop_show");
  icon(kShower)->stopAllActions();
  // Input goes off for half a second, until set_touch restores it, which separates the end of the
  // washing from the first use of the towel.
  setInputOn(*this, false);
  later(0.5f, "set_touch", &second_view::set_touch);
  icon(kShower)->setVisible(true);
  tool(kShower)->setVisible(false);
  if (spray_) spray_->setVisible(false);
  state_.showerHeld = 0;
  toolBurst({383, 887});
  icon(kShower)->setOpacity(kIconLocked);
  icon(kTowel)->setOpacity(kIconOpen);
  pulseIcon(icon(kTowel), 4);
  heroine_->normal_expression();
  for (int i = 0; i < kDropCount; ++i) {
    Sprite* drop = drops_[static_cast<size_t>(i)];
    // Drops that appeared during the washing keep their running cycle; only the hidden ones are
    // shown and started here. After the loop every drop is visible for the towel.
    if (drop->isVisible()) continue;
    drop->setVisible(true);
    startDripping(i);
  }
}

void second_view::drop_particle_show() {
  if (state_.dropsWiped != kDropsToFinish) return;
  showButtons(true);
  heroine_->BlinkingEyeExpression();
  stopSound(state_.effectId);
  heroine_->normal_expression();
  // Moving the count from 36 to 37 keeps the per-frame check from closing the step a second time.
  state_.dropsWiped = kDropsToFinish + 1;
  toolBurst({381, 630});
  for (Sprite* drop : drops_) {
    // Stopping comes before hiding because the drip cycle ends in a Show, which would bring a
    // hidden drop back.
    drop->stopAllActions();
    drop->setVisible(false);
  }
  // The icon goes back to its own slot in the panel; the table counts from 0, hence kTowel - 1.
  icon(kTowel)->setPosition(kIcons[kTowel - 1]);
  icon(kTowel)->setVisible(true);
  tool(kTowel)->setVisible(false);
  setInputOn(*this, true);
  later(0.2f, "set_touch", &second_view::set_touch);
  state_.towelHeld = 0;
  retire(icon(kTowel));
  icon(kCap)->setOpacity(kIconOpen);
  pulseIcon(icon(kCap), 3);
}

// The clock is done once its hand has turned a full circle, or once the turn
// has ended, whichever the frame sees first: the hand's angle need not land
// exactly on 360.
void second_view::clock_method() {
  if (clockHand_->getRotation() < kClockTurn && clockHand_->getNumberOfRunningActions() > 0) return;
  engine::AudioEngine::getInstance()->playBackgroundMusic("background_music.mp3", true);
  state_.loopReady = 1;
  // No counter is moved on in this step and the finished hand would keep passing the test, so the
  // per-frame timer has to be removed.
  unschedule("clock_method");
  playOnce("TIME TO COMB THE HAIR .mp3");
  heroine_->normal_expression();
  state_.capHeld = 0;
  // Anything still moving the clock would compete with the slide away that starts below. This
  // stops the clock's own actions; the hand is a separate sprite with its own.
  clock_->stopAllActions();
  icon(kCap)->setVisible(true);
  tool(kCap)->setVisible(false);
  clock_->runAction(engine::MoveTo::create(0.2, kClockAway));
  headCap_->runAction(engine::MoveTo::create(0.2, kCapAway));
  later(0.5f, "set_touch", &second_view::set_touch);
  toolBurst({382, 892});
  retire(icon(kCap));
  icon(kComb)->setOpacity(kIconOpen);
  pulseIcon(icon(kComb), 4);
}

void second_view::comb_particle() {
  // Strokes short of the goal leave here, so the call can follow each stroke. At 5 the count is
  // moved on to 6, and a further stroke can't start the ending twice.
  if (state_.tanglesCombed != kStrokesToFinish) return;
  retire(icon(kComb));
  state_.combHeld = 0;
  heroine_->final_happy();
  toolBurst({381, 802});
  tool(kComb)->setVisible(false);
  icon(kComb)->setVisible(true);
  state_.tanglesCombed = kStrokesToFinish + 1;
  // The half second lets the comb's own burst show before the closing voice and the large burst
  // begin.
  later(0.5f, "level_complete_particle", &second_view::level_complete_particle);
}

void second_view::level_complete_particle() {
  playOnce("WOW THIS IS SO GOOD .mp3");
  if (particles_) particles_->ResetParticle(true, {512, 384}, 2);
  // The popup waits 2 seconds as an action on this layer, so the final burst is seen before it is
  // covered.
  runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                     engine::CallFunc::create([this] { onShowWellDone(); })));
}

void second_view::onShowWellDone() {
  popup_ = WellDonePopup::create();
  // If the popup can't be created, the finished scene simply stays on screen.
  if (!popup_) return;
  popup_->holdIn(&WD_Obj5);
  addChild(popup_, 1000);
}

void second_view::onBackToLevels() {
  // The advertisement is requested while this scene is still the current one; the short fade to
  // the level screen follows.
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, 0.1f);
}
