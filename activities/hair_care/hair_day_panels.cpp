// The panel, colour and glitter buttons.

#include <string>

#include "activities/hair_care/hair_day_actions.h"
#include "activities/hair_care/hair_day_images.h"
#include "activities/hair_care/hair_day_view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_action.h"
#include "toolkit/sound_helpers.h"

using namespace hair_day;

namespace {

constexpr double kBrushLeaves = 0.3;
constexpr double kBrushComesAfter = 0.28;
constexpr double kBrushComes = 0.4;
// The arriving brush starts at 0.28 s and moves for 0.4 s, so 0.68 s is the moment it reaches its
// rest. If either of those changes, this sum has to follow.
constexpr double kHandAfterSwitch = 0.68;

// A null sender, or one that is not a node, yields kInvalidTag. The callers range-check the
// remainder before using it as a number.
int tagOf(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  return node ? node->getTag() : engine::Node::kInvalidTag;
}

}  // namespace

// Switches between the three brush panels and the glitter panel. A delay action on the panel menu
// serves as the lock: while it runs, for 1 s, further taps are dropped, as is a tap on the panel
// already open.
void HairDayView::PanelMenuAction(engine::Ref* sender) {
  const int panel = tagOf(sender) % 10;
  if (panel < 1 || panel > 4) return;
  if (panel == state_.selectedPanel || panelMenu_->getNumberOfRunningActions() > 0) return;
  TapSound();
  state_.selectedPanel = panel;
  panelButton(panel)->runAction(buttonPress(1));
  panelMenu_->runAction(engine::DelayTime::create(kPanelLock));
  showPanelButtonImages();
  for (engine::Menu* menu : colourMenus_) menu->setScale(0);
  glitterMenu_->setScale(0);
  // Every brush is sent out, the chosen one included, to x 105.58 - 300 = -194.42. Pulses and
  // unfinished returns are stopped first so they don't pull against this move, and a brush lifted
  // at -40 degrees is straightened.
  for (engine::Sprite* brush : brushes) {
    brush->stopAllActions();
    brush->setRotation(0);
    brush->runAction(
        engine::MoveTo::create(kBrushLeaves, brushHome - engine::Vec2(kBrushOffScreen, 0)));
  }
  handHint->setOpacity(0);
  endStroke();

  const int region = kPanelRegion[static_cast<size_t>(panel - 1)];
  // Panel 3 maps to region 0: no brush comes back, and activeRegion keeps its last value.
  if (region == 0) {
    glitterMenu_->setScale(1);
    return;
  }
  bringBrushIn(region);
}

void HairDayView::bringBrushIn(int region) {
  setCompeletionDot(region);
  colourMenu(region)->setScale(1);
  state_.activeRegion = region;
  handHint->runAction(
      engine::Sequence::create(engine::DelayTime::create(kHandAfterSwitch), opacityNow(255)));
  engine::Sprite* brush = this->brush(region);
  brush->runAction(engine::Sequence::create(engine::DelayTime::create(kBrushComesAfter),
                                            engine::MoveTo::create(kBrushComes, brushHome)));
  brush->runAction(pulseForever(kChosenScale));
  // The two flags work together: isTouch keeps a new touch from starting a stroke, and isReturning
  // makes a release do nothing. setIsTouch clears both after 1 s, later than the brush's arrival
  // at 0.68 s.
  state_.isTouch = true;
  state_.isReturning = true;
  scheduleOnce([this](float) { setIsTouch(); }, kPanelLock, kSetIsTouchKey);
}

void HairDayView::ColorPanelRightMenuAction(engine::Ref* sender) {
  chooseColour(1, sender);
}

void HairDayView::ColorPanelLeftMenuAction(engine::Ref* sender) {
  chooseColour(2, sender);
}

void HairDayView::ColorPanelFrontMenuAction(engine::Ref* sender) {
  chooseColour(3, sender);
}

// Records the choice and shows it on the button and the brush. Tag 1003 gives colour 3, whose tint
// is entry 2 of kHairColours. Tapping the current colour again changes nothing, so the region's
// progress is kept.
void HairDayView::chooseColour(int region, engine::Ref* sender) {
  const int colour = tagOf(sender) % 100;
  if (colour < 1 || colour > kColourCount) return;
  RegionState& chosen = state_.region(region);
  engine::Menu* menu = colourMenu(region);
  if (colour == chosen.selectedColour || menu->getNumberOfRunningActions() > 0) return;
  TapSound();
  menu->runAction(engine::DelayTime::create(kColourLock));
  chosen.selectedColour = colour;
  for (int n = 1; n <= kColourCount; ++n)
    if (n != colour) colourButton(region, n)->setScale(1);
  colourButton(region, colour)->runAction(buttonPress(kChosenScale));
  // The hair takes the colour at the next pick-up; the brush shows it now.
  chosen.isColourChanged = true;
  brush(region)->setColor(kHairColours[static_cast<size_t>(colour - 1)]);
}

void HairDayView::GlitterPanelMenuAction(engine::Ref* sender) {
  const int glitter = tagOf(sender) % 100;
  if (glitter < 1 || glitter > kGlitterCount) return;
  if (glitterMenu_->getNumberOfRunningActions() > 0) return;
  TapSound();
  glitterMenu_->runAction(engine::DelayTime::create(kGlitterLock));
  for (engine::MenuItemSprite* button : glitterButtons_) button->setScale(1);
  // Tapping the glitter in use turns it off, but isGlitterDone stays true, so the level's glitter
  // step remains met.
  if (glitter == state_.selectedGlitter) {
    state_.selectedGlitter = 0;
    glitterOverlay->setOpacity(0);
    return;
  }
  state_.selectedGlitter = glitter;
  state_.isGlitterDone = true;
  // The flag has to be set before this check, and the check comes before the praise: a pending
  // hand-over on the layer then keeps randAprs silent.
  checkLevelCompeletion();
  randAprs();
  glitterButton(glitter)->runAction(buttonPress(kChosenScale));
  showGlitter(glitter);
  burstGlitter();
}

void HairDayView::showGlitter(int glitter) {
  const std::string file = glitterPictureFile(glitter);
  if (engine::Texture2D* picture = engine::TextureCache::getInstance().addImage(file))
    glitterOverlay->setTextureResettingRect(picture);
  glitterOverlay->setOpacity(255);
}

void HairDayView::burstGlitter() {
  // One burst layer for every tap: a new layer per tap would pile up for the
  // scene's life.
  if (!glitterBurst_) {
    glitterBurst_ = ParticleSetup::create();
    // A failed creation leaves the pointer null, so the next tap tries again; this tap goes
    // without burst and sound.
    if (!glitterBurst_) return;
    addChild(glitterBurst_, kBurstZ);
  }
  glitterBurst_->ResetParticle(false, glitterOverlay->getPosition() + kGlitterBurstOffset, 0);
  if (SoundAction* sound = SoundAction::create(kGlitterSound, kGlitterSoundSeconds, 0))
    glitterBurst_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kGlitterSoundAfter), sound));
}
