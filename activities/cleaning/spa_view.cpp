// The face spa's set-up: every node in the order the scene builds them.
#include "activities/cleaning/spa_view.h"

#include <GLES2/gl2.h>

#include <initializer_list>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "shell/level_entry.h"
#include "shell/screen_announcement.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_helpers.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using namespace spa;

namespace {

// The pattern with each "%d" replaced by the next number, in order.
std::string numbered(const char* pattern, std::initializer_list<int> numbers) {
  // Pattern "a%d_%d" with {1, 12} gives "a1_12". With too few numbers the leftover "%d" stays in
  // the name.
  std::string name = pattern;
  size_t from = 0;
  for (int n : numbers) {
    const size_t at = name.find("%d", from);
    // Numbers beyond the last placeholder are dropped.
    if (at == std::string::npos) break;
    const std::string digits = std::to_string(n);
    name.replace(at, 2, digits);
    // Searching resumes after the digits just written, so placeholders are filled strictly left to
    // right.
    from = at + digits.size();
  }
  return name;
}

// A hint layer of the spa: its ring shows the round marker at full size.
HintAnimation* spaHint(engine::Node* parent, int z) {
  HintAnimation* hint = HintAnimation::create();
  // The caller's handle is then null, so each use of a hint handle needs a null check.
  if (!hint) return nullptr;
  if (hint->roundMarker) {
    hint->roundMarker->setTexture(HintAnimation::kRingFile);
    hint->roundMarker->setScale(1, 1);
  }
  parent->addChild(hint, z);
  return hint;
}

}  // namespace

// init() presets pimplesDone and eyeMaskDone to 1, so the result waits on the other eleven flags.
bool SpaState::allStepsDone() const {
  return mask1Done && shower1Done && towel1Done && mask2Done && shower2Done && towel2Done &&
         steamDone && towel3Done && eyeMaskDone && cucumberWashDone && towel4Done && tweezersDone &&
         pimplesDone;
}

engine::Scene* SpaView::createScene() {
  return sceneWithLayer<SpaView>();
}

SpaView* SpaView::create() {
  return engine::createInitialized<SpaView>();
}

SpaView::~SpaView() = default;

void SpaView::onExit() {
  // The handles never outlive the layers that hold their layers.
  if (par && par->getParent() == this) par = nullptr;
  // The array size is part of the parameter type, so the three arrays passed below must have
  // exactly kSpaRingSlots entries. A handle whose layer hangs under some other parent is left
  // alone.
  auto release = [this](HintAnimation*(&handles)[kSpaRingSlots]) {
    for (HintAnimation*& h : handles)
      if (h && (h->getParent() == this || h->getParent() == characterLayer_)) h = nullptr;
  };
  // These hints were all added to characterLayer_ by createFaceDetails, so one parent test is
  // enough.
  for (HintAnimation*& h : hint)
    if (h && h->getParent() == characterLayer_) h = nullptr;
  release(DarkHint);
  release(hint_eyemask);
  release(hint_eyebrow);
  Layer::onExit();
}

bool SpaView::init() {
  if (!Layer::init()) return false;
  // Without an off-screen texture the masks cannot be painted: no level.
  maskTexture_ = engine::RenderTexture::create(kMaskTextureWidth, kMaskTextureHeight);
  // The test comes before the level is entered, the dispatcher is disabled or anything is
  // scheduled, so a failed init leaves none of that behind.
  if (!maskTexture_) {
    engine::log::error("SpaView", "no mask texture; the face spa cannot run");
    return false;
  }

  shell::announceScreen("Brindlemoor : SpaView");

  // These two steps count as done from the start, so allStepsDone() does not wait for them. The
  // cucumber wash and its towel, cucumberWashDone and towel4Done, still have to be earned.
  state_.pimplesDone = 1;
  state_.eyeMaskDone = 1;
  shell::enterLevel(kLevel);
  // Must be set before createButtons(), which works out the level button's height from it.
  if (isIphone5) I5_Height = 44;

  // The dispatcher is off while the scene is built, and Touch_Enable is scheduled to run once
  // after kFirstUnlockSeconds.
  eventDispatcher().setEnabled(false);
  scheduleOnce([this](float) { Touch_Enable(); }, kFirstUnlockSeconds, "Touch_Enable");
  schedule([this](float) { moreappHide(); }, "moreappHide");
  demoClass::VOKPromotion_HideMoreButton();

  // The order matters: createCharacter makes the layer that later steps add to, createFaceDetails
  // makes the dirt and masks that createHintsAndHairs places, and createPanel makes the pages
  // before it fills them.
  createButtons();
  createCharacter();
  createFaceDetails();
  createHintsAndHairs();
  createPanel();
  createTools();
  createDropsAndProbes();

  CharacterEyeblink();
  scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceSeconds, "Start_Vocal");
  schedule([this](float) { viewDone(); }, "viewDone");

  applyTallLayout(*this, background_);

  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackSeconds, "EnabledKeyBack");
  touchListener_ = listenToTouches(this);
  return true;
}

Sprite* SpaView::parked(engine::Node* parent, const std::string& file, int z) {
  return createSprite(parent, file, kParking, z);
}

void SpaView::createButtons() {
  par = ParticleSetup::create();
  if (par) addChild(par, kZParticleLayer);
  // particle() indexes this array by the Effect value, so the rows of kParticles must stand in the
  // order of that enum.
  for (size_t i = 0; i < kParticles.size(); ++i)
    particles_[i] = AddParticle(this, kParticles[i].file, kParking, false, false, kParticles[i].z);

  // With I5_Height at 44 this is 110 + 970 - 20 = 1060; with 0 it is 950.
  const float levelY = 2.5f * static_cast<float>(I5_Height) + 970 - 20;
  levelButton_ = createSprite(this, kLevelButtonFile, kLevelButtonX, levelY, kZButtons);
  parkedNext_ = parked(this, kParkedButtonFile, kZButtons);
  parkedPrevious_ = parked(this, kParkedButtonFile, kZButtons);
  parkedPrevious_->setFlippedX(true);
  for (Sprite* button : {levelButton_, parkedNext_, parkedPrevious_}) button->setScaleY(BtnScaleY);
}

void SpaView::createCharacter() {
  for (int n : {1, 2}) {
    if (HintAnimation* dark = HintAnimation::create()) {
      addChild(dark, kZDarkHint);
      // Slots 1 and 2 are filled and slot 0 is not touched here. When create() fails, the slot
      // keeps its former value.
      DarkHint[n] = dark;
    }
  }
  background_ = createBackground(this, "SV_bg.png", "");
  characterLayer_ = engine::Layer::create();
  addChild(characterLayer_, kZCharacter);
  // Part, eyelid and eyebrow hair file names are built from this number, so it must be set before
  // any of them is loaded.
  WhichCharacter = 1;
  for (int n = 1; n <= kHeroinePartCount; ++n)
    parts_[n - 1] = parked(characterLayer_, numbered(kHeroinePartFile, {WhichCharacter, n}), 0);
  for (int n = 1; n <= kHeroinePartCount; ++n) {
    parts_[n - 1]->setPosition(kHeroineParts[n - 1].at);
    characterLayer_->reorderChild(parts_[n - 1], kHeroineParts[n - 1].z);
  }
  // The shut eyes stay in the tree but fully transparent, so the face starts with open eyes.
  heroinePart(kShutEyes)->setOpacity(0);
  // A child of the scene layer, not of characterLayer_: its z is compared with whole layers, and
  // moving the character layer does not carry it along.
  eyelidCopy_ =
      createSprite(this, numbered(kEyelidFile, {WhichCharacter}), kEyelidCopy.at, kEyelidCopy.z);
}

void SpaView::createFaceDetails() {
  for (int k = 0; k < kPimpleCount; ++k) hint[k] = spaHint(characterLayer_, kZHints);
  // The hit sprite belongs to the scene layer, the pimple and its dot to characterLayer_, yet all
  // three take the same coordinates. They coincide on screen only while the two layers share one
  // coordinate space.
  for (int k = 1; k <= kPimpleCount; ++k) {
    const Vec2 at = kPimplePoints[k - 1];
    pimpleHits_[k - 1] = createSprite(this, kDotFile, at, -100);
    pimples_[k - 1] = createSprite(characterLayer_, kPimpleFile, at, kZPimple);
    pimpleDots_[k - 1] = createSprite(characterLayer_, kPimpleDotFile, at, kZPimple);
    // Only the first kMaskCount rounds go on to build dirt and masks. createHintsAndHairs later
    // uses every dirt and mask entry without a null check, so kPimpleCount must be at least
    // kMaskCount, and kDirtCount must equal kMaskCount.
    if (k > kMaskCount) continue;
    dirt_[k - 1] = parked(characterLayer_, numbered(kDirtFile, {k}), kDirt[k - 1].z);
    masks_[k - 1] = parked(characterLayer_, numbered(kMaskFile, {k}), kZMask);
    maskTests_[k - 1] = parked(characterLayer_, numbered(kMaskFile, {k}), kZMaskTest);
    maskTests_[k - 1]->setVisible(false);
    masks_[k - 1]->setVisible(false);
  }
}

void SpaView::createHintsAndHairs() {
  for (int n = 0; n < 2; ++n) {
    hint_eyemask[n] = spaHint(characterLayer_, kZHints);
    hint_eyebrow[n] = spaHint(characterLayer_, kZHints);
  }
  // The z is the one this dirt was created with, so the call can affect only its order among
  // siblings of equal z.
  characterLayer_->reorderChild(dirt(3), kDirt[2].z);
  for (int k = 0; k < kMaskCount; ++k) masks_[k]->setPosition(kMaskPoints[k]);
  dirtOverlay_ = createSprite(this, kDirtOverlayFile, kDirtOverlay.at, kDirtOverlay.z);
  // Copied from the masks, so this loop must follow the one that places them.
  for (int k = 0; k < kMaskCount; ++k) maskTests_[k]->setPosition(masks_[k]->getPosition());
  for (int k = 0; k < kDirtCount; ++k) dirt_[k]->setPosition(kDirt[k].at);
  for (int n = 1; n <= kHairCount; ++n) {
    const bool left = n <= kHairsPerBrow;
    // Picture numbers restart at 1 for the right brow: hair kHairsPerBrow + 1 uses right picture
    // 1. The position table keeps the running number n.
    const int k = left ? n : n - kHairsPerBrow;
    const std::string file = numbered(left ? kLeftHairFile : kRightHairFile, {WhichCharacter, k});
    hairs_[n - 1] = createSprite(characterLayer_, file, kHairPoints[n - 1], kZHair);
  }
}

void SpaView::createPanel() {
  panel_ = createSprite(this, kPanelFile, kPanel.at, kPanel.z);
  nextArrow_ = createSprite(this, kNextArrowFile, kNextArrowPoint, kZPanel);
  nextArrow_->setOpacity(kUsable);
  previousArrow_ = createSprite(this, kPreviousArrowFile, kPreviousArrowPoint, kZPanel);
  // Page 1 opens first, so there is nothing to go back to.
  previousArrow_->setOpacity(kLocked);
  // Taken by reference so that the array itself is filled. Inside this loop the name hides the
  // page() accessor used further down.
  for (engine::Layer*& page : pages_) {
    page = engine::Layer::create();
    addChild(page, kZPanel);
  }
  for (int n = 1; n <= kShownIconCount; ++n) {
    const IconSpec& spec = kIcons[n - 1];
    icons_[n - 1] = createSprite(page(spec.page), spec.file, spec.at, spec.z);
    icons_[n - 1]->setOpacity(spec.opacity);
  }
  // The pages past the last arrow hold icons nobody sees; they stand parked
  // so every icon number has a node.
  for (int n = kShownIconCount + 1; n <= kIconCount; ++n) {
    icons_[n - 1] = Sprite::create();
    icons_[n - 1]->setPosition(kParking);
    // Icons up to 21 go to page 6 and the rest to page 7, so kPageCount must be at least 7 even
    // though fewer pages are shown.
    page(n <= 21 ? 6 : 7)->addChild(icons_[n - 1], 0);
  }
  // Every icon starts at scale 0 and only the first four grow here; the others stay invisible
  // until something scales them up.
  for (Sprite* i : icons_) i->setScale(0);
  for (int n = 1; n <= 4; ++n) {
    icon(n)->runAction(engine::Sequence::create(engine::DelayTime::create(kIconEntryDelay),
                                                engine::ScaleTo::create(kIconScaleSeconds, 1)));
  }
}

void SpaView::createTools() {
  for (const ToolSpec& spec : kTools) {
    Sprite* sprite = parked(this, spec.file, spec.z);
    sprite->setAnchorPoint(spec.anchor);
    sprite->setRotation(spec.rotation);
    sprite->setScale(1);
    // Stored by tool number, so the rows of kTools may stand in any order. A number up to
    // kShownIconCount without a row would keep a null pointer.
    tools_[spec.tool - 1] = sprite;
  }
  // Tools 18 to 26 are never picked, but a return may still name one.
  for (int n = kShownIconCount + 1; n <= kIconCount; ++n) {
    tools_[n - 1] = Sprite::create();
    tools_[n - 1]->setPosition(kParking);
    addChild(tools_[n - 1], 0);
  }
}

void SpaView::createDropsAndProbes() {
  for (int i = 0; i < kDropCount; ++i) {
    const Vec2 home = kDropPoints[i];
    Sprite* drop = createSprite(this, kDropFile, home, kZDrop);
    drop->setOpacity(0);
    drop->setVisible(false);
    // The tag holds the drop's state, not an identity; the mask texture and the coverage dots
    // below use their tags the same way.
    drop->setTag(kDropResting);
    const bool even = i % 2 == 0;
    // Different pauses keep the drops from falling in step: drop 4 waits 0.4 s and takes 0.4 s to
    // return, drop 3 waits 0.15 s and jumps back almost at once.
    const float wait = even ? i * 0.1f : i * 0.05f;
    const float back = even ? i * 0.1f : 0.00001f;
    // The fall is relative and the return absolute. Without the MoveTo each cycle would start
    // kDropFall lower than the last. The loop runs from now on, even while the drop is hidden.
    drop->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kDropFallSeconds, {0, -kDropFall}),
        engine::FadeOut::create(kDropFadeSeconds), engine::DelayTime::create(wait),
        engine::MoveTo::create(back, home), engine::FadeIn::create(kDropFadeSeconds))));
    drops_[i] = drop;
  }

  stamp_ = createSprite(this, kDotFile, kStampParking, -100);
  // The stamp adds no colour and scales what is already there by 1 - alpha: alpha 1 erases it,
  // alpha 0.25 leaves three quarters.
  stamp_->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
  maskTexture_->setPosition(kMaskTextureCentre);
  maskTexture_->setTag(kSnapshotStale);
  characterLayer_->addChild(maskTexture_.get(), kZMask);

  maskProbe_ = parked(this, kMaskProbeFile, -10000);
  // This probe lives in the character layer's space, while the mask and shower probes live in the
  // scene layer's.
  pickProbe_ = parked(characterLayer_, kPickProbeFile, -1000);
  pickProbe_->setScale(kPickProbeScale);
  pickProbe_->setVisible(false);
  showerProbe_ = parked(this, kShowerProbeFile, -100);
  showerProbe_->setRotation(kShowerProbeRotation);
  for (int n = 0; n < kCoverageDotCount; ++n) {
    dots_[n] = createSprite(this, kDotFile, kCoverageDots[n], 100);
    dots_[n]->setVisible(false);
    // Every dot starts unpainted, in agreement with state_.maskDotCount starting at 0.
    dots_[n]->setTag(kDotUnpainted);
  }
}
