// The two washes: a brush reveals a mask by erasing a snapshot of the face,
// a shower rinses it off (and a layer of dirt) leaving drops, a towel wipes
// the drops. The steam and cucumber steps end with a towel too.
#include <cmath>

#include "activities/cleaning/spa_view.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/particle_setup.h"
#include "toolkit/render_texture_drawing.h"
#include "toolkit/sound_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace spa;

// Takes a mask from brush to towel. The brush erases the face snapshot and counts dots, update()
// fades the mask under its matching shower, and the finished rinse shows drops and unlocks the
// towel that wipes them. Tags on the masks, dots, drops and snapshot hold the current round and
// are set back for the next one, while the done flags in state_ stay, so a wash can be repeated
// but is rewarded once. A rinse marks the snapshot stale, and reset() takes a new one only then.
void SpaView::toolBurst(Vec2 at) {
  if (par) par->ResetParticle(false, at, kBurstDelay);
}

// Sounds that would pile up wait for the background's plain timer to run out.
bool SpaView::throttled(float seconds) {
  // False means go ahead, and the same call has already started the next quiet period, so ask only
  // when the sound will really be played. Brush and towel share this one timer.
  if (background_->getNumberOfRunningActions() > 0) return true;
  background_->stopAllActions();
  background_->runAction(engine::DelayTime::create(seconds));
  return false;
}

// Returns the field itself so that callers can set it; any k other than 1 means the second mask.
int& SpaView::maskDoneFlag(int k) {
  return k == 1 ? state_.mask1Done : state_.mask2Done;
}

int& SpaView::dirtCleared(int k) {
  return k == 1 ? state_.dirt1Cleared : state_.dirt2Cleared;
}

// --- the snapshot and the brush ------------------------------------------------------

void SpaView::reset() {
  // A snapshot that has not been rinsed is kept with its strokes and its dot count, so a
  // half-painted mask can be continued.
  if (maskTexture_->getTag() != kSnapshotStale) return;
  state_.maskDotCount = 0;
  state_.maskWashPending = 0;
  for (Sprite* dot : dots_) dot->setTag(kDotUnpainted);
  for (Sprite* m : masks_) {
    m->setTag(0);
    m->setOpacity(255);
  }
  UnsquashedDrawing unsquashed(this);
  maskTexture_->setTag(kSnapshotTaken);
  // The face as it is now: removed pimples, plucked hairs and faded dirt too.
  std::vector<engine::Node*> face{background_, parts_[0], parts_[1],
                                  parts_[2],   parts_[3], parts_[6]};
  // One loop serves three lists, which works only while there are at least as many pimples as
  // hairs and as dirt layers; any beyond that would be left out of the picture.
  for (int k = 1; k <= kPimpleCount; ++k) {
    face.insert(face.end(), {pimple(k), pimpleDot(k)});
    if (k <= kHairCount) face.push_back(hair(k));
    if (k <= kDirtCount) face.push_back(dirt(k));
  }
  face.push_back(parts_[9]);
  redrawTexture(maskTexture_.get(), face);
}

void SpaView::clear() {
  state_.maskDotCount = 0;
  // Also stops update(), and with it the rinsing, until updates are scheduled again.
  unscheduleUpdate();
  maskTexture_->clear(0, 0, 0, 0);
}

void SpaView::moveBrush(Vec2 inCharacter) {
  // Kept in a local because the choice of mask below comes after toolEnd has ended the hold.
  const int brush = state_.currentTool;
  maskProbe_->setPosition(state_.touchPoint + kMaskProbeOffset);
  state_.stampPoint = inCharacter + kStampPointOffset;
  stamp_->setScale(kStampScale);
  Draw_Render();
  // Equality is enough since Draw_Render adds at most one dot a move, and clear() puts the count
  // back to 0 after a full mask.
  if (state_.maskDotCount != kDotsForAMask) return;
  state_.maskWashPending = 1;
  toolEnd(brush, true);
  clear();
  int& done = maskDoneFlag(brush == kFirstBrush ? 1 : 2);
  if (done) return;
  done = 1;
  toolBurst(mask(2)->getPosition());
  CharacterEyeblink();
  RandomVocal();
}

void SpaView::Draw_Render() {
  const Vec2 from = state_.lastStampPoint;
  const Vec2 to = state_.stampPoint;
  const float d = from.distance(to);
  // A step of one point or less draws nothing and leaves lastStampPoint alone, so slow movement
  // adds up until it is long enough.
  if (d > 1) {
    UnsquashedDrawing unsquashed(this);
    maskTexture_->begin();
    const int n = static_cast<int>(std::floor(d));
    // From (0, 0) to (3, 4) d is 5, giving stamps at fractions 0, 0.2 and so on to 0.8, the last
    // at (2.4, 3.2) before the draw offset. The end point becomes the first stamp of the next
    // stroke.
    for (int i = 0; i < n; ++i) {
      stamp_->setPosition(from + (to - from) * (static_cast<float>(i) / d) + kStampDrawOffset);
      stamp_->setRotation(static_cast<float>(engine::Random::shared().next() % 360));
      maskTexture_->drawNode(stamp_);
    }
    maskTexture_->end();
    state_.lastStampPoint = to;
  }
  const engine::Rect probe = maskProbe_->getBoundingBox();
  Sprite* painted = nullptr;
  for (Sprite* dot : dots_) {
    if (dot->getTag() == kDotUnpainted && dot->getBoundingBox().intersectsRect(probe)) {
      painted = dot;
      break;
    }
  }
  if (!painted) return;
  // Only the sound is held back; the dot below counts either way.
  if (!throttled(kPinkMaskThrottle)) state_.effectId = audio().playEffect(kPinkMaskSound);
  // A single painted dot makes the mask washable, so an unfinished mask can be rinsed off too.
  if (state_.currentTool == kSecondBrush) mask(2)->setTag(kMaskApplied);
  if (state_.currentTool == kFirstBrush) mask(1)->setTag(kMaskApplied);
  painted->setTag(kDotPainted);
  ++state_.maskDotCount;
}

// --- showers ---------------------------------------------------------------------------

void SpaView::moveShower(int n) {
  CharacterEyeClose();
  particle(Effect::Shower)->setPosition(state_.touchPoint + kShowerParticleOffset);
  showerProbe_->setPosition(state_.touchPoint + kShowerProbeOffset);
  // While the mask shows, washMask brings the drops and the towel. This way is for a shower with
  // no mask on the face, which gets them by reaching the upper right.
  if (mask(n == kFirstShower ? 1 : 2)->isVisible()) return;
  const Vec2 at = tool(n)->getPosition();
  if (at.y >= kUpperRightY && at.x > kUpperRightX) {
    Show_Water_Drops();
    setTowelIcon(n == kFirstShower ? kFirstTowel : kSecondTowel, kUsable);
  }
}

// Runs by frame, not by move, so a shower held still goes on rinsing. The tool test keeps each
// shower to its own mask where the probe meets both areas.
void SpaView::update(float) {
  const engine::Rect probe = showerProbe_->getBoundingBox();
  if (probe.intersectsRect(maskTest(1)->getBoundingBox()) && state_.currentTool == kFirstShower) {
    washMask(1);
  } else if (probe.intersectsRect(maskTest(2)->getBoundingBox()) &&
             state_.currentTool == kSecondShower) {
    washMask(2);
  }
}

void SpaView::washMask(int k) {
  Sprite* m = mask(k);
  if (m->getTag() != kMaskApplied) return;
  Sprite* d = dirt(k);
  // Dirt fades only under a mask that has been brushed in full at least once, and only until it
  // has been cleared.
  const bool fadesDirt = maskDoneFlag(k) == 1 && !dirtCleared(k);
  if (m->getOpacity() > 0) {
    // Taking the smaller of 3 and what is left stops at 0: an opacity of 2 becomes 0 instead of
    // wrapping round. From 255 that is 85 frames, and the next one finishes the wash.
    m->setOpacity(static_cast<uint8_t>(m->getOpacity() - std::min<int>(3, m->getOpacity())));
    maskTexture_->setTag(kSnapshotStale);
    if (fadesDirt) d->setOpacity(static_cast<uint8_t>(std::max(0, d->getOpacity() - 3)));
    return;
  }
  // Only a full set of dots leaves this pending, so rinsing a partly brushed mask ends the shower
  // without its reward.
  if (state_.maskWashPending == 1) {
    state_.maskWashPending = 0;
    int& showered = k == 1 ? state_.shower1Done : state_.shower2Done;
    if (!showered) {
      showered = 1;
      toolBurst(mask(k + 1)->getPosition());
      RandomVocal();
      CharacterEyeblink();
      playVoice(k == 1 ? kFirstShowerDoneVoice : kSecondShowerDoneVoice);
    }
  }
  m->setTag(0);
  m->setVisible(false);
  m->setOpacity(0);
  if (fadesDirt) {
    d->setOpacity(0);
    dirtCleared(k) = 1;
  }
  CharacterEyeClose();
  Show_Water_Drops();
  setTowelIcon(k == 1 ? kFirstTowel : kSecondTowel, kUsable);
  toolEnd(k == 1 ? kFirstShower : kSecondShower, true);
}

// --- drops and towels --------------------------------------------------------------------

void SpaView::Show_Water_Drops() {
  for (Sprite* drop : drops_) {
    // Drops already showing or wiped are left alone, so repeated calls neither restart the fade
    // nor bring back a drop wiped in this round.
    if (drop->getTag() != kDropResting) continue;
    drop->setVisible(true);
    drop->setOpacity(255);
    drop->runAction(engine::FadeIn::create(kDropShowFadeSeconds));
    drop->setTag(kDropShowing);
  }
}

void SpaView::Hide_Water_Drops() {
  for (Sprite* drop : drops_) {
    drop->setTag(kDropResting);
    drop->setOpacity(0);
    drop->setVisible(false);
  }
}

void SpaView::Towel_Tool() {
  const engine::Rect wipe{state_.touchPoint + kWipeOffset, {kWipeSide, kWipeSide}};
  // The order matters: throttled() starts its timer when it returns false, so it is asked only
  // when the towel is on the face.
  if (mask(2)->getBoundingBox().intersectsRect(wipe) && !throttled(kTowelRubThrottle))
    state_.effectId = audio().playEffect(kTowelRubSound);
  for (Sprite* drop : drops_) {
    if (drop->getTag() != kDropShowing || !drop->getBoundingBox().intersectsRect(wipe)) continue;
    drop->setTag(kDropWiped);
    drop->setOpacity(0);
    drop->setVisible(false);
  }
}

void SpaView::moveTowel() {
  CharacterEyeClose();
  Towel_Tool();
  // Every drop has to be wiped; one still resting or showing keeps the towel in use.
  for (Sprite* drop : drops_)
    if (drop->getTag() != kDropWiped) return;
  // Wiped drops would be skipped by Show_Water_Drops, so they go back to resting before the next
  // wash.
  for (Sprite* drop : drops_) drop->setTag(kDropResting);
  finishTowel(state_.currentTool);
}

void SpaView::finishTowel(int towel) {
  SpaState& s = state_;
  switch (towel) {
    case kFirstTowel:
    case kSecondTowel: {
      const bool first = towel == kFirstTowel;
      int& done = first ? s.towel1Done : s.towel2Done;
      // The reward needs both the full mask and its shower. Without them the towel still goes back
      // and locks, and its flag stays open for a later round.
      if (!done && (first ? s.mask1Done && s.shower1Done : s.mask2Done && s.shower2Done)) {
        done = 1;
        toolBurst(mask(first ? 2 : 3)->getPosition());
      }
      CharacterEyeblink();
      toolEnd(towel, true);
      setTowelIcon(towel, kLocked);
      return;
    }
    case kThirdTowel:
      s.towel3Done = 1;
      toolEnd(towel, true);
      toolBurst(mask(2)->getPosition());
      CharacterEyeblink();
      setTowelIcon(kThirdTowel, kLocked);
      icon(kPlate)->setOpacity(kLocked);
      return;
    case kFourthTowel:
      // The towel can also be used when no laid cucumber was washed off; it then ends without a
      // burst or its done flag.
      if (s.cucumberWashDone == 1) {
        s.towel4Done = 1;
        toolBurst(mask(3)->getPosition());
      }
      CharacterEyeblink();
      toolEnd(towel, true);
      setTowelIcon(towel, kLocked);
      return;
    default:
      return;
  }
}
