// Colouring: the covers the brush erases, the completion dots, applying a new
// colour, and region and level completion.

#include <vector>

#include "activities/hair_care/hair_day_actions.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_paint.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "toolkit/particle_setup.h"
#include "toolkit/render_texture_drawing.h"
#include "toolkit/sound_action.h"
#include "toolkit/sound_helpers.h"

using namespace hair_day;

namespace {

constexpr const char* kSetIsSFXKey = "HairDayView.setIsSFX";
constexpr double kRingHideAfter = 1;

}  // namespace

void HairDayView::setCompeletionDot(int region) {
  // A region number outside 1 to kRegionCount leaves the ring and the dots where they are.
  if (region < 1 || region > kRegionCount) return;
  const size_t r = static_cast<size_t>(region - 1);
  roundHint->setPosition(kHairRegions[r].hintPoint);
  for (size_t i = 0; i < completionDots.size(); ++i)
    completionDots[i]->setPosition(kCompletionDots[r][i]);
}

void HairDayView::preDrawCovers() {
  // The guard lives until the function returns, so it spans every redraw in the loop.
  UnsquashedDrawing unsquashed(nullptr);
  for (int r = 1; r <= kRegionCount; ++r)
    redrawTexture(state_.region(r).regionTexture, {basePart(r), shadePart(r)});
}

void HairDayView::paintStroke(engine::Vec2 current, engine::Vec2 previous) {
  UnsquashedDrawing unsquashed(this);
  roundHint->runAction(
      engine::Sequence::create(engine::DelayTime::create(kRingHideAfter), opacityNow(0)));
  // The probe must move before the dots are tested against its box. It and the brush follow
  // state_.lastTouch, so the caller has to update that first; the two arguments only place the
  // erase stamps.
  brushProbe->setPosition(state_.lastTouch + kProbeOffset);
  markDotsUnderProbe();
  engine::Sprite* held = brush(state_.activeRegion);
  held->setPosition(state_.lastTouch);
  held->setRotation(kBrushAngle);
  stampInto(state_.region(state_.activeRegion).regionTexture, *eraseStamp,
            eraseStampPoints(current, previous));
  // Comes after the stamping, because completion redraws the whole region texture and a later
  // stamp would cut into it.
  checkRegionCompletion();
}

void HairDayView::markDotsUnderProbe() {
  std::vector<engine::Rect> boxes;
  boxes.reserve(completionDots.size());
  // Boxes keep the order of completionDots, since the indices found below are passed to markDot.
  for (engine::Sprite* dot : completionDots) boxes.push_back(dot->getBoundingBox());
  RegionState& region = state_.region(state_.activeRegion);
  for (int dot : dotsUnder(brushProbe->getBoundingBox(), boxes)) {
    roundHint->setOpacity(0);
    markDot(region, dot);
    // While isSFX is set a hit still marks its dot but does nothing more. If one stroke meets two
    // dots, the first plays the sound and sets the flag, and the second is only marked.
    if (state_.isSFX) continue;
    playEffectOnce(kSpreadSound);
    state_.isSFX = true;
    scheduleOnce([this](float) { setIsSFX(); }, kSpreadSoundGap, kSetIsSFXKey);
    region.isPainted = true;
  }
}

void HairDayView::setIsSFX() {
  state_.isSFX = false;
}

void HairDayView::checkRegionCompletion() {
  const int active = state_.activeRegion;
  RegionState& region = state_.region(active);
  if (!takeRegionCompletion(region)) return;
  // Removes the burst of an earlier region, so the tag names one burst at a time.
  removeChildByTag(kRegionBurstTag);
  ParticleSetup* burst = ParticleSetup::create();
  if (burst) addChild(burst, kBurstZ, kRegionBurstTag);
  // From now on the whole region shows the chosen colour, brushed or not.
  redrawTexture(region.regionTexture, {basePart(active)});
  if (burst)
    burst->ResetParticle(false, kHairRegions[static_cast<size_t>(active - 1)].burstPoint, 0);
  // Set before checkLevelCompeletion(), which judges the level from state_.
  state_.doneFlag(active) = true;
  homeButton_->setVisible(true);
  randAprs();
  checkLevelCompeletion();
  touchEndAction();
}

void HairDayView::checkIsHairColorChang() {
  UnsquashedDrawing unsquashed(this);
  bool dotsLeftActiveRegion = false;
  for (int r = 1; r <= kRegionCount; ++r) {
    if (!state_.region(r).isColourChanged) continue;
    // Each call leaves the dots on region r. With region 1 active and only region 2 changed, they
    // end on 2 and are moved back below.
    applyColour(r);
    dotsLeftActiveRegion = dotsLeftActiveRegion || r != state_.activeRegion;
  }
  // A colour chosen for another region moved the dots there; the brush
  // paints the active region, so its dots must be the ones checked.
  if (dotsLeftActiveRegion) setCompeletionDot(state_.activeRegion);
}

void HairDayView::applyColour(int r) {
  RegionState& region = state_.region(r);
  applyColourRules(region);
  if (r == 1) engine::TextureCache::getInstance().removeAllTextures();
  // What the region shows now becomes its unbrushed look.
  flattenCover(region.regionTexture, basePart(r));
  // Colours are numbered from 1, so colour 3 reads kHairColours[2]; selectedColour must be at
  // least 1 here.
  basePart(r)->setColor(kHairColours[static_cast<size_t>(region.selectedColour - 1)]);
  setCompeletionDot(r);
}

void HairDayView::checkLevelCompeletion() {
  if (!isLevelReady(state_)) return;
  state_.isLevelDone = true;
  if (ParticleSetup* finale = ParticleSetup::create()) {
    addChild(finale, kBurstZ);
    finale->ResetParticle(true, engine::Vec2::zero(), 0);
    if (SoundAction* voice = SoundAction::create(kFinishVoice, kFinishVoiceSeconds, 0))
      finale->runAction(
          engine::Sequence::create(engine::DelayTime::create(kFinishVoiceAfter), voice));
  }
  // Runs on the view rather than on the finale, so the popup still follows when the finale or its
  // voice could not be created.
  runAction(engine::Sequence::create(engine::DelayTime::create(kWellDoneAfter),
                                     engine::CallFunc::create([this] { onShowWellDone(); })));
}
