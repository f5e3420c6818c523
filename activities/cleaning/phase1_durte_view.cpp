/*
 * Builds the first clean-up scene and runs its timed steps, faces and shared effects. Set-up
 * creates the sprites, then the steps call each other through later: the first voice leads to
 * StartPhase, the drink to the spit and the gargle's end, and Level_Complate to the second phase.
 * They share state_, whose step picks the voice, so a step has to be set before its voice is due.
 * Tools wait clear or hidden and are shown when their turn comes.
 */
#include "activities/cleaning/phase1_durte_view.h"

#include <string>

#include "activities/cleaning/cleanup_common.h"
#include "activities/cleaning/phase2_second_view.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/level_screen.h"
#include "shell/scene_change.h"
#include "shell/screen_announcement.h"
#include "toolkit/design_space.h"
#include "toolkit/key_listening.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_common.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace phase1;
using namespace cleanup;

namespace {

constexpr int kLevel = 5;
constexpr const char* kHiddenFire = "Hidden_fire.png";
constexpr const char* kHandWithPlate = "Phase1_hand-with-plate.png";
// Opacities of a tool icon: dimmed while its tool is not on offer, full when it is.
constexpr int kIconLocked = 150;
constexpr int kIconOpen = 255;
constexpr float kStatusBurstZ = 10000;

// The voice of each step, said by All_Vocal.
const char* voiceOfStep(Step step) {
  // The intro shares the shower's voice. A step without a case gives null, which All_Vocal takes
  // as silence. The blank before .mp3 belongs to each file name, so tidying it would ask for a
  // different file.
  switch (step) {
    case kIntro:
    case kShower:
      return "IT'S SHOWER TIME .mp3";
    case kDress:
      return "TAKE OFF THE DIRTY CLOTHES .mp3";
    case kBrush:
      return "IT'S BRUSHING TIME .mp3";
    case kGlass:
      return "GIVE HER WATER FOR GARGLING .mp3";
    case kTweezers:
      return "AW SO MANY DIRTY THINGS REMOVE ALL OF THEM WITH THE TWEEZERS .mp3";
    case kSoap:
      return "APPLY SOME SOAP .mp3";
    case kTowel:
      return "WIPE OFF THE BODY .mp3";
    default:
      return nullptr;
  }
}

// For sprites brought back with setVisible or Show. Opacity is left alone, so a fade cannot reveal
// them.
Sprite* hiddenAt(Sprite* sprite) {
  sprite->setVisible(false);
  return sprite;
}

// For sprites brought back by opacity. They stay visible to the engine, so a fade or setOpacity is
// enough to show them.
Sprite* clearAt(Sprite* sprite) {
  sprite->setOpacity(0);
  return sprite;
}

}  // namespace

// --- set-up -------------------------------------------------------------------

engine::Scene* Phase1_DurteView::scene() {
  return sceneWithLayer<Phase1_DurteView>("Phase1_DurteView");
}

Phase1_DurteView* Phase1_DurteView::create() {
  return engine::createInitialized<Phase1_DurteView>();
}

// The order counts: Chatercter passes background_ to the tall layout, so createLayout has to run
// before it. All_Vocal uses keypadListener_ without a check, which works because its 1 s delay
// lets addListeners finish first.
bool Phase1_DurteView::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : Phase1_DurteView");
  demoClass::VOKPromotion_HideMoreButton();  // this level has always asked twice
  shell::enterLevel(kLevel);
  state_ = Phase1State{};

  createLayout();
  Chatercter();
  CreateStatus_Bar();
  later(1, "All_Vocal", &Phase1_DurteView::All_Vocal);
  addListeners();
  return true;
}

void Phase1_DurteView::addListeners() {
  // The layer's keypad handling, on from the first voice to the level's end,
  // and the scene's own key listener, on after 1 s: both reach the empty
  // handler.
  keypadListener_ = listenToKeys(this, false);
  keyListener_ = listenToKeys(this, false);
  later(1, "EnableKeyBack", &Phase1_DurteView::EnableKeyBack);

  touchListener_ = listenToTouches(this);
}

// The picture is not drawn and only lends its size: scales of 7 and 18, as for bodyArea_, give a
// box seven pictures wide and eighteen high. The position is in the parent's space, which is rig_
// for binTarget_ and this layer for the others.
Sprite* Phase1_DurteView::hitArea(engine::Node* parent, Vec2 at, float scaleX, float scaleY,
                                  int z) {
  Sprite* area = createSprite(parent, kHiddenFire, at, z);
  area->setScale(scaleX, scaleY);
  area->setVisible(false);
  return area;
}

void Phase1_DurteView::createLayout() {
  levelButton_ = createSprite(this, "SettingLevel.png", 60, 2.9f * float(I5_Height) + 950, 100);
  levelButton_->setScale(1, BtnScaleY);
  background_ = createBackground(this, "Phase1ipad_background.png", "");

  // The status button has no picture: it only anchors the status bursts.
  statusButton_ = Sprite::create();
  statusButton_->setPosition(kStatusButton);
  setScreenScale(statusButton_);
  addChild(statusButton_, 200);
  // ScaleTo sets absolute scales, so the screen factors are multiplied in; without them the first
  // squash would undo setScreenScale. One round is 2 s of rest and two squashes of 0.4 s, 2.8 s in
  // all.
  const float sx = designScaleX();
  const float sy = designScaleY();
  statusButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(2),
      engine::Repeat::create(
          engine::Sequence::create(engine::ScaleTo::create(0.2, 0.9f * sx, 1.1f * sy),
                                   engine::ScaleTo::create(0.2, sx, sy)),
          2))));

  createToolPanel();
  brush_ = clearAt(createSprite(this, "phase1use2l_brush.png", {512, 300}, 20));
  // The probe is a sibling of the brush, not its child, so code that moves the brush has to move
  // the probe as well to keep this offset. The same goes for the soap, towel and open tweezers.
  brushProbe_ = hitArea(this, brush_->getPosition() + kBrushProbe, 3, 3, 19);
  teethTarget_ = hitArea(this, {383, 845}, 3, 3, 19);
  waterStream_ = hiddenAt(createSprite(this, "Phase1_water_sprit.png", {393, 758}, 20));
  createPlateAndTray();
  soap_ = clearAt(createSprite(this, "phase1pnl2l_shop_2.png", kSoapDone, 13));
  soapProbe_ = hitArea(this, soap_->getPosition(), 2, 2, 13);
  shower_ = clearAt(createSprite(this, "Phase1shoer_1.png", {-200, 20}, 12));
  spray_ = AddParticle(this, "shower_view1_particle 3.plist", shower_->getPosition() + kSprayOffset,
                       true, false, 12);
  // Grouped particles travel with their emitter, so the spray already in the air follows the
  // shower when it moves. AddParticle may give null, so later uses of spray_ need the same check.
  if (spray_) spray_->setPositionType(engine::ParticlePositionType::Grouped);
  showerBar_ = hiddenAt(createSprite(this, "panel_2.png", kParking, 13));
  showerBar_->setRotation(-50);
  showerBar_->setScale(0.1f, 0.8f);
  towel_ = clearAt(createSprite(this, "phase1use2l_towel.png", {512, 200}, 13));
  towelProbe_ = hitArea(this, towel_->getPosition(), 3, 3, 14);
  // Unlike the other hit areas, this one is switched visible and made clear by opacity instead, so
  // a test of its visible flag succeeds though nothing is seen.
  towelProbe_->setVisible(true);
  towelProbe_->setOpacity(0);
  bodyArea_ = hitArea(this, {382, 643}, 7, 18, 14);
}

// The panel starts 1000 above its working place, and Cloth_Complate brings it to (0, 0). Icon
// positions are in panel space, so they match the layer's coordinates only after that move: the
// soap dish at (85, 561) starts out at (70, 1561). The brush icon alone starts at full opacity, as
// the brush is the first tool offered.
void Phase1_DurteView::createToolPanel() {
  toolPanel_ = engine::Layer::create();
  toolPanel_->setPosition(-15, 1000);
  addChild(toolPanel_, 0);
  createSprite(toolPanel_, "panel_3.png", {62, 975}, 0);
  createSprite(toolPanel_, "panel_1.png", {56, 601}, 0);
  createSprite(toolPanel_, "panel_2.png", {56, 601}, 2);
  auto icon = [this](const char* file, Vec2 at, int opacity) {
    // Icons share z 0 with panel_1 and are added after it, so they draw over it, yet under panel_2
    // at z 2.
    Sprite* sprite = createSprite(toolPanel_, file, at, 0);
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    return sprite;
  };
  brushIcon_ = icon("phase1pnl2l_brush.png", kBrushHome, kIconOpen);
  tweezersIcon_ = icon("phase1pnl2l_tweezer.png", kTweezersHome, kIconLocked);
  soapDishIcon_ = icon("phase1pnl2l_shop_1.png", {85, 561}, kIconLocked);
  soapIcon_ = icon("phase1pnl2l_shop_2.png", kSoapHome, kIconLocked);
  showerIcon_ = icon("phase1pnl2l_shower.png", kSprayHome, kIconLocked);
  towelIcon_ = icon("phase1pnl2l_towel.png", kTowelHome, kIconLocked);
}

// The hand and the glass are children of the plate layer, so moving the layer carries both, and
// kGlassHome is a position on the plate. The tray works the same way with its splinters.
void Phase1_DurteView::createPlateAndTray() {
  plateLayer_ = engine::Layer::create();
  plateLayer_->setPosition(kPlateAway);
  addChild(plateLayer_, 10);
  createSprite(plateLayer_, kHandWithPlate, kPlateHand, 10);
  glass_ = createSprite(plateLayer_, "Phase1_glass_1.png", kGlassHome, 10);

  createTweezers();

  trayLayer_ = engine::Layer::create();
  trayLayer_->setPosition(kTrayAway);
  addChild(trayLayer_, 9);
  trayHand_ = createSprite(trayLayer_, kHandWithPlate, kPlateHand);
  for (int k = 0; k < kSplinterCount; ++k) {
    // Splinters lie in a slightly falling row: number 0 at (585, 550), number 1 at (605, 548).
    // Index k has the same picture here, on the body and in the tweezers, so one index follows a
    // splinter through all three places.
    const Vec2 at{585 + 20.0f * float(k), 550 - 2.0f * float(k)};
    traySplinters_[static_cast<size_t>(k)] =
        clearAt(createSprite(trayLayer_, getFormatedString("phase1use2l_wood_%d.png", k + 1), at));
  }
}

// Open and closed tweezers are two sprites starting at the same point. The held splinters hang on
// the closed pair and move with it, but each has its own opacity, so showing the tweezers does not
// show them. The tip at z 2 covers the splinters at z 1, which makes them look gripped.
void Phase1_DurteView::createTweezers() {
  openTweezers_ = clearAt(createSprite(this, "phase1use2l_tweezer_1.png", kGlassAway, 10));
  tweezersProbe_ = clearAt(
      createSprite(this, kHiddenFire, openTweezers_->getPosition() + kTweezersProbeStart, 11));
  tweezersProbe_->setScale(1.8f);
  closedTweezers_ = clearAt(createSprite(this, "phase1use2l_tweezer_2.png", kGlassAway, 10));
  for (int k = 0; k < kSplinterCount; ++k) {
    heldSplinters_[static_cast<size_t>(k)] = clearAt(createSprite(
        closedTweezers_, getFormatedString("phase1use2l_wood_%d.png", k + 1), kHeldSplinter, 1));
  }
  tweezersTip_ =
      clearAt(createSprite(closedTweezers_, "phase1use2l_tweezer_4.png", kTweezersTip, 2));
}

// rig_ has to exist before the two builders, which add their sprites to it, and the blink and the
// face need sprites from createRigFace. ParticleCommon::create may give null, which is why each
// use of markers_ here is checked.
void Phase1_DurteView::Chatercter() {
  rig_ = engine::Layer::create();
  addChild(rig_, 5);
  markers_ = ParticleCommon::create();
  if (markers_) {
    markers_->setPosition(0, 40);
    addChild(markers_, 100000);
  }
  createRigFace();
  createRigTargets();
  BlinkingEyeExpression();
  Happy();
  applyTallLayout(*this, background_);
}

// The z values make the layers of the picture: body 3, face and eyelid 4, mud and yellow teeth 7,
// dress 8, front hair 9, splinters 10, foam and drops 11. The dress thus covers the mud but not
// the splinters. Face and eyelid share z 4, so the eyelid has to be added later to lie on top.
void Phase1_DurteView::createRigFace() {
  binTarget_ = hitArea(rig_, kBinMarker, 3, 3, 14);
  body_ = createSprite(rig_, "dressup_character_body.png", kBodyAt, 3);
  createSprite(rig_, "dressup_character_shadow.png", kShadowAt, 2);
  eyebrow_ = createSprite(rig_, kHappyFace.eyebrow, kBrowAt, 4);
  face_ = createSprite(rig_, kHappyFace.face, kFaceAt, 4);
  createSprite(rig_, "dressup_char_white_part_L.png", kEyeWhiteAt, 3);
  createSprite(rig_, "dressup_char_eyeball_L.png", kEyeAt, 3);
  eyelid_ = createSprite(rig_, kEyeOpen, kEyeAt, 4);
  dress_ = createSprite(rig_, "Phase1Char_character_dress.png", {382, 612}, 8);
  createSprite(rig_, "dressup_char_hair_front1.png", kFrontHairAt, 9);
  // The bin is two sprites that have to move together, as in Cloth_Complate. They share z 0, so
  // the order of adding puts the front over the back.
  binBack_ = createSprite(rig_, "phase1use2l_dustbin_1.png", kBinsAway, 0);
  createSprite(binBack_, "phase1use2l_dustbin_shadow.png", {88, 78}, -1);
  binFront_ = createSprite(rig_, "phase1use2l_dustbin.png", kBinsAway, 0);
  yellowTeeth_ = hiddenAt(createSprite(rig_, "Phase1_yellow_teeth.png", {384, 847}, 7));
  yellowTeeth_->setRotation(-5);
  yellowTeeth_->setScale(0.4f, 1);
}

void Phase1_DurteView::createRigTargets() {
  for (int i = 0; i < kTeethFoamCount; ++i) {
    // Foam spots repeat every four: x is 377, 382, 387, 392, and spot 4 is at 377 again.
    Sprite* foam = clearAt(
        createSprite(rig_, "phase1use2l_brush_foam.png", {377 + 5.0f * float(i % 4), 847}, 8));
    foam->setScale(0.5f);
    teethFoam_[static_cast<size_t>(i)] = foam;
  }
  for (int i = 0; i < kMudCount; ++i) {
    // Picture numbers start at 1 and the array at 0, so mud_[0] shows mud_1.
    mud_[static_cast<size_t>(i)] = createSprite(
        rig_, getFormatedString("phase1use2l_mud_%d.png", i + 1), kMud[static_cast<size_t>(i)], 7);
  }
  mud_[0]->setScale(0.2f);
  for (int i = 0; i < kSplinterCount; ++i) {
    splinters_[static_cast<size_t>(i)] =
        createSprite(rig_, getFormatedString("phase1use2l_wood_%d.png", i + 1),
                     kSplinters[static_cast<size_t>(i)], 10);
  }
  for (int i = 0; i < kDropCount; ++i) {
    // Drops are hidden by visibility, not opacity, because their drip already runs from here on
    // and its FadeIn would bring a merely clear drop into view.
    Sprite* drop =
        hiddenAt(createSprite(rig_, "phase1_water_drop.png", kDrops[static_cast<size_t>(i)], 11));
    drop->setScale(0.8f);
    drops_[static_cast<size_t>(i)] = drop;
    startDrip(drop, i);
  }
  for (int i = 0; i < kFoamCount; ++i) {
    foam_[static_cast<size_t>(i)] =
        clearAt(createSprite(rig_, "phase1use2l_shop_foam.png", kFoam[static_cast<size_t>(i)], 11));
  }
}

// A drop slides 30 down, fades, waits and comes back, forever; even and odd
// drops keep different rhythms so they never drip together.
void Phase1_DurteView::startDrip(Sprite* drop, int m) {
  // The home point is read once, so the drop has to stand in its place before this call. The way
  // back is made while the drop is faded out. Drop 4 waits 0.4 s and returns in 0.4 s, a round of
  // 2 s; drop 3 waits 0.15 s and returns almost at once, a round of about 1.35 s.
  const Vec2 home = drop->getPosition();
  const bool even = m % 2 == 0;
  const float wait = float(m) * (even ? 0.1f : 0.05f);
  const float back = even ? float(m) * 0.1f : 0.00001f;
  drop->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveTo::create(1, {home.x, home.y - 30}),
                               engine::FadeOut::create(0.1), engine::DelayTime::create(wait),
                               engine::MoveTo::create(back, home), engine::FadeIn::create(0.1))));
}

// The status panel stays outside the screen for the scene's whole life; its
// menus are switched off, so no stray touch can press them.
void Phase1_DurteView::CreateStatus_Bar() {
  statusPanel_ = engine::Layer::create();
  statusPanel_->setPosition(2000, 0);
  if (isIphone5) statusPanel_->setScaleX(0.8f);
  addChild(statusPanel_, 100000000);
  createSprite(statusPanel_, "shop_black-images.png", {384, 512});
  // Wraps items in a disabled menu on the panel. Positions inside it are relative to the menu, so
  // items at (0, 0) need the menu itself placed, as for the shade.
  auto menuOf = [this](std::vector<engine::MenuItem*> items, Vec2 at) {
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(at);
    menu->setEnabled(false);
    statusPanel_->addChild(menu);
    return menu;
  };
  auto item = [](const std::string& file, Vec2 at, int tag) {
    // The same file serves as the normal and the pressed picture, and no callback is given.
    engine::MenuItemImage* image = engine::MenuItemImage::create(file, file);
    image->setPosition(at);
    image->setTag(tag);
    return image;
  };
  engine::MenuItemImage* shade = item("shop_black-image.png", {0, 0}, 0);
  shade->setScale(5);
  menuOf({shade}, {384, 512});
  Sprite* blank = Sprite::create();
  blank->setPosition(512, 384);
  statusPanel_->addChild(blank);
  menuOf({item("statusBarclose_button.png", {912, 641}, 2000)}, {0, 0});
  std::vector<engine::MenuItem*> images;
  std::vector<engine::MenuItem*> ticks;
  // Picture, place and tick share the index k, and these file names count from 0, unlike the
  // splinters and the mud.
  for (int k = 0; k < kTickCount; ++k) {
    images.push_back(item(getFormatedString("statusImage_%d.png", k),
                          kStatusItems[static_cast<size_t>(k)], 1010));
    engine::MenuItemImage* tick =
        item("statusBaryes.png", kStatusTicks[static_cast<size_t>(k)], 1010);
    // A scale of 0 hides the tick until setTick gives it the screen scale.
    tick->setScale(0);
    ticks.push_back(tick);
  }
  menuOf(images, {0, 0});
  menuOf(ticks, {0, 0});
  for (int k = 0; k < kTickCount; ++k)
    ticks_[static_cast<size_t>(k)] = ticks[static_cast<size_t>(k)];
}

// The op takes no arguments, so a step finds what it needs in state_ when it fires, not as it was
// when armed. Steps armed under the same key share one timer, so a second call replaces the first.
void Phase1_DurteView::later(float delay, const char* key, void (Phase1_DurteView::*op)()) {
  scheduleOnce([this, op](float) { (this->*op)(); }, delay, key);
}

void Phase1_DurteView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void Phase1_DurteView::EnableKeyBack() {
  keyListener_->setEnabled(true);
}

// --- the scheduled steps --------------------------------------------------------

void Phase1_DurteView::All_Vocal() {
  // The step is read now, so a caller may arm the voice first and change the step before it is
  // due. Only the intro goes on to StartPhase: with the first call 1 s after set-up, the dress
  // step begins at 3.5 s and its voice follows at 3.7 s. Without that test, each later voice would
  // send the game back to the dress.
  keypadListener_->setEnabled(true);
  if (const char* voice = voiceOfStep(state_.step)) playOnce(voice);
  if (state_.step == kIntro) later(2.5f, "StartPhase", &Phase1_DurteView::StartPhase);
}

void Phase1_DurteView::StartPhase() {
  state_.step = kDress;
  if (markers_) markers_->Indication(kDressMarker.x, kDressMarker.y);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::ClothPlaced() {
  state_.dressPicked = false;
  if (markers_) markers_->Indication(kDressMarker.x, kDressMarker.y);
}

// The step is not changed here. It has to be past kDress before the voice fires 0.2 s later, or
// the clothes line is spoken again.
void Phase1_DurteView::Cloth_Complate() {
  toolBurst(kBodyBurst);
  later(0.1f, "BrushTime", &Phase1_DurteView::BrushTime);
  dress_->runAction(engine::MoveTo::create(0.2, kDressGone));
  binBack_->runAction(engine::MoveTo::create(0.2, kBinsAway));
  binFront_->runAction(engine::MoveTo::create(0.2, kBinsAway));
  const float s = designScaleX();
  brushIcon_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.2, 0.9f * s), engine::ScaleTo::create(0.2, s))));
  // A duration of 0 makes the panel jump into place instead of sliding.
  toolPanel_->runAction(engine::MoveTo::create(0, {0, 0}));
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::BrushTime() {
  yellowTeeth_->setVisible(true);
  Happy();
}

// The times depend on each other. The glass leaves at 1.6 s, the drinking loop is cut and the
// plate starts back at 2 s, the stream appears at 2.5 s, and spriteAndnext takes over at 2.6 s.
// The stream has to be shown before that, since spriteAndnext moves and fades it but does not make
// it visible.
void Phase1_DurteView::GlassAnimation() {
  state_.drinkSoundId = playLoop("drink.mp3");
  engine::Animation* sips = engine::Animation::create();
  for (const char* sip : kGlassSips) sips->addSpriteFrameWithFile(sip);
  sips->setDelayPerUnit(0.3f);
  glass_->runAction(engine::Animate::create(sips));
  glass_->runAction(engine::Sequence::create(engine::DelayTime::create(1.6),
                                             engine::MoveTo::create(0.2, kGlassAway)));
  plateLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                                  engine::MoveTo::create(0.5, kPlateAway)));
  waterStream_->runAction(
      engine::Sequence::create(engine::DelayTime::create(2.5), engine::Show::create()));
  later(2, "StopDrikVoice", &Phase1_DurteView::StopDrikVoice);
  later(2.6f, "spriteAndnext", &Phase1_DurteView::spriteAndnext);
}

void Phase1_DurteView::StopDrikVoice() {
  stopSound(state_.drinkSoundId);
}

// The yellow teeth are parked rather than hidden. The stream keeps its visible flag but ends at
// opacity 0, and ComplateSprite waits 1.2 s so that the 1 s fade is over.
void Phase1_DurteView::spriteAndnext() {
  yellowTeeth_->setPosition(kParking);
  playOnce("spit.mp3");
  for (Sprite* foam : teethFoam_) foam->setOpacity(0);
  waterStream_->runAction(
      engine::Spawn::create(engine::MoveTo::create(1, kStreamEnd), engine::FadeTo::create(1, 0)));
  later(1.2f, "ComplateSprite", &Phase1_DurteView::ComplateSprite);
}

void Phase1_DurteView::ComplateSprite() {
  later(0.2f, "Happy", &Phase1_DurteView::Happy);
  setTick(kGargleTick);
  // Set before the voice is armed below, so All_Vocal finds the tweezers step.
  state_.step = kTweezers;
  brushIcon_->setOpacity(kIconLocked);
  tweezersIcon_->setOpacity(kIconOpen);
  pulseIcon(tweezersIcon_);
  toolBurst(kGargleBurst);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::StatusBarParticle() {
  statusButton_->runAction(engine::RotateTo::create(0.2, 720));
  // The burst is placed in this layer's space at the button, at a z above the tools but below the
  // markers and the status panel. A null burst is skipped.
  if (engine::ParticleSystem* burst =
          AddParticle(this, "ToolCompleteParticle.plist", statusButton_->getPosition(), false,
                      false, int(kStatusBurstZ)))
    setScreenScale(burst);
}

void Phase1_DurteView::PlacedTray() {
  state_.plateBusy = false;
}

void Phase1_DurteView::ManageMultiTouch() {
  state_.touchGuard = false;
}

void Phase1_DurteView::Level_Complate() {
  keypadListener_->setEnabled(false);
  later(2, "Next_phase", &Phase1_DurteView::Next_phase);
}

// The second phase follows at once, without a transition and without a popup.
void Phase1_DurteView::Next_phase() {
  engine::Director::getInstance()->replaceScene(second_view::scene());
}

void Phase1_DurteView::onBackToLevels() {
  demoClass::ShowFullScreenAd();
  shell::changeScene(Level_screen::createScene(), shell::TransitionKind::Fade, 0.1f);
}

// --- faces ----------------------------------------------------------------------

void Phase1_DurteView::Happy() {
  // The four faces change only the face and eyebrow pictures. The eyelid and the yellow teeth are
  // separate sprites, so blinking and shut eyes carry on through a change of face.
  showExpression(face_, eyebrow_, kHappyFace);
}

void Phase1_DurteView::sad_expression() {
  showExpression(face_, eyebrow_, kSadFace);
}

void Phase1_DurteView::normal_expression() {
  showExpression(face_, eyebrow_, kNormalFace);
}

void Phase1_DurteView::final_happy() {
  showExpression(face_, eyebrow_, kFinalHappyFace);
}

void Phase1_DurteView::BlinkingEyeExpression() {
  // Opening the lid first clears the shut picture left by shutEyes. Calling this again is
  // therefore how blinking resumes, and the fixed key keeps it to one timer.
  showPicture(eyelid_, kEyeOpen);
  blinkEyelid(eyelid_);
  schedule([this](float) { BlinkingEyeExpression(); }, "BlinkingEyeExpression", 3);
}

// The timer is removed first; otherwise the next blink, at most 3 s away, would open the eyes.
void Phase1_DurteView::shutEyes() {
  unschedule("BlinkingEyeExpression");
  showPicture(eyelid_, kEyeClosed);
}

// --- shared effects ---------------------------------------------------------------

void Phase1_DurteView::setTick(int tick) {
  // Safe to repeat, as it sets the scale outright. The index is not checked and has to be from 0
  // to kTickCount - 1.
  setScreenScale(ticks_[static_cast<size_t>(tick)]);
}

void Phase1_DurteView::toolBurst(Vec2 at) {
  if (markers_) markers_->particleShow(false, at);
}

// One pulse lasts 0.6 s, so two million of them run for about 13.9 days: in practice the icon
// pulses until its actions are stopped. Both axes use the horizontal screen factor.
void Phase1_DurteView::pulseIcon(Sprite* icon) {
  const float s = designScaleX();
  icon->runAction(
      engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(0.2),
                                                      engine::ScaleTo::create(0.2, 0.9f * s),
                                                      engine::ScaleTo::create(0.2, s)),
                             2000000));
}

// The tag is on the whole sequence, so stopping it by tag cancels the glide and the fade together,
// and the tool stays as it was at that moment.
void Phase1_DurteView::glideHome(Sprite* tool, Vec2 home) {
  engine::Action* glide =
      engine::Sequence::create(engine::MoveTo::create(0.1, home), engine::FadeTo::create(0.01, 0));
  glide->setTag(GlideHomeActionTag);
  tool->runAction(glide);
}

// The 0.1 s wait equals the glide in glideHome, so when both start together the icon changes just
// as the tool reaches home and fades.
void Phase1_DurteView::fadeIconTo(Sprite* icon, int opacity) {
  icon->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.1), engine::FadeTo::create(0.01, static_cast<uint8_t>(opacity))));
}

// The tray is gone after 1.2 s, just before the 1.3 s at which PlacedTray lets the plate take
// another splinter.
void Phase1_DurteView::sendTrayBack() {
  trayLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                 engine::MoveTo::create(0.2, kTrayAway)));
}

// Affects the level button alone; the status button keeps its state.
void Phase1_DurteView::showButtons(bool shown) {
  levelButton_->setVisible(shown);
}
