// The salon's six tools between pick and return: what each touch move does to
// the targets on the hair, the animations that finish a step, the release and
// the glide home.

#include <algorithm>
#include <string>
#include <vector>

#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/salon_rules.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "toolkit/design_space.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_action.h"

using namespace salon;

namespace {

// Tests the first count sprites by opacity alone, so count must not exceed N and no tested pointer
// may be null. With count 4 on the eight small counters, the last four have no say. A count of 0
// gives true.
template <size_t N>
bool all(const std::array<engine::Sprite*, N>& sprites, size_t count, bool (*holds)(uint8_t)) {
  return std::all_of(sprites.begin(), sprites.begin() + static_cast<long>(count),
                     [holds](const engine::Sprite* s) { return holds(s->getOpacity()); });
}

template <size_t N>
bool all(const std::array<engine::Sprite*, N>& sprites, bool (*holds)(uint8_t)) {
  return all(sprites, N, holds);
}

template <size_t N>
void setAllOpacity(const std::array<engine::Sprite*, N>& sprites, uint8_t opacity) {
  for (engine::Sprite* sprite : sprites) sprite->setOpacity(opacity);
}

// Dry means exactly 0, with no tolerance, so a counter at opacity 1 still holds the drying open.
bool isDry(uint8_t opacity) {
  return opacity == 0;
}

// The origin is a corner of the box, not its centre, and is used as given; only the size is
// scaled. Callers must pass a point that is already in layer coordinates.
engine::Rect boxAt(engine::Vec2 origin, engine::Size size) {
  return {origin, {size.width * designScaleX(), size.height * designScaleY()}};
}

// Compares raw coordinates without converting them, so the box must be in the same space as the
// node's bounding box.
bool overlaps(const engine::Rect& box, const engine::Node* node) {
  return box.intersectsRect(node->getBoundingBox());
}

uint32_t randomDraw() {
  return engine::Random::shared().next();
}

// The loop never ends by itself: whoever runs it must stop the sprite's actions before giving it
// another loop. Three files at 0.5 s make a round of 1.5 s.
engine::Action* framesForever(const std::vector<std::string>& files, float seconds) {
  auto* animation = engine::Animation::create();
  for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
  animation->setDelayPerUnit(seconds);
  return engine::RepeatForever::create(engine::Animate::create(animation));
}

// Numbers 5, 6, 7 with kHairFrame give HS_hairanimation5.png to HS_hairanimation7.png, in that
// order.
std::vector<std::string> numberedFrames(const NumberedFile& file,
                                        const std::array<int, 3>& numbers) {
  std::vector<std::string> files;
  for (int n : numbers) files.push_back(file(n));
  return files;
}

}  // namespace

// --- touch moves ------------------------------------------------------------------

void HairSalon::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  engine::Sprite* pupils = heroine_[kPupils];
  const engine::Vec2 rest = kHeroineParts[kPupils].position;
  // The shift is measured from the resting place on each move, so it cannot build up. A touch 250
  // units to the right of the rest moves the pupils by 1 unit.
  pupils->setPosition(rest + (touchPoint_ - rest) * kPupilFollow);

  // A tool reacts only while its own page is current. Page 4 is no page of tools: pour() sets it
  // so that moves go to the rubbing hand, and the finished rub sets it back to 1.
  switch (state_.panelPage) {
    case 1:
      if (state_.activeTool == kConditioner) {
        moveConditioner();
      } else if (state_.activeTool == kShampoo) {
        moveShampoo();
      } else if (state_.activeTool == kShower) {
        moveShower();
      }
      break;
    case 2:
      if (state_.activeTool == kHairSpray) {
        moveHairSpray();
      } else if (state_.activeTool == kScissors) {
        moveScissors();
      } else if (state_.activeTool == kBlower) {
        moveBlower();
      }
      break;
    case 4:
      moveRubbingHand();
      break;
    default:
      break;
  }
}

// Needs a valid draggedTool_. The home button hidden here has to be shown again by whatever ends
// the drag, which is why the finishing steps, the release and several cases of returnTool() do so.
void HairSalon::dragging() {
  homeButton_->setVisible(false);
  draggedTool_->setPosition(touchPoint_);
}

void HairSalon::moveConditioner() {
  dragging();
  // The box starts 50 above the touch point, so the dabs worked on are those above the finger.
  const engine::Rect box = boxAt(touchPoint_ + kCreamBoxOffset, kCreamBoxSize);
  for (engine::Sprite* dab : dabs_) {
    if (!overlaps(box, dab)) continue;
    if (dab->getOpacity() <= kWorkInCeiling) {
      dab->setOpacity(workIn(dab->getOpacity()));
      if (hints_) hints_->HideHint();
      // Checked after each change, so the step completes within the very move that works in the
      // last dab. The return below then leaves the loop, and nothing is handled twice.
      if (all(dabs_, isWorkedIn)) {
        // Reopens the rinse: wetCounters() sets this flag to 1 again once the shower has done its
        // work.
        state_.showerAfterCream = 0;
        state_.creamDone = 1;
        state_.creamHintOff = 1;
        scheduleCheck(kCheckDelay);
        homeButton_->setVisible(true);
        dab->setOpacity(255);
        toolBurst(kToolBurst, 0);
        // Clears activeTool, so later moves of the same touch no longer reach this method.
        returnNow();
        touchPause(kShortTouchPause);
        // The mask leaves 0 to 3, so the index is 12 to 15, four entries that all hold a voice.
        praise(12 + static_cast<int>(randomDraw() & 3));
        return;
      }
    }
    // Reached for a touched dab even when it is already above the ceiling. The flag keeps the
    // sound from starting on every move; it is cleared again after 1.02 s.
    if (!state_.cream.playing)
      startToolSound(state_.cream, kCreamSound, false, &HairSalon::Reset_cream_sound,
                     kCreamSoundHold);
  }
}

void HairSalon::moveShampoo() {
  dragging();
  // Past stage 0 the bottle still follows the finger but cannot pour again.
  if (state_.shampooStage != 0) return;
  if (!overlaps(boxAt(kPourBox.origin, kPourBox.size), draggedTool_)) return;
  pour();
}

// Runs the whole pour on timers. The bottle waits 0.5 s, moves for 1 s, drips at 1.5 s, waits,
// moves again and drips at 3 s, which is also when the return starts. The glide takes 0.2 s, so
// the upright turn and the blinking hint at 3.5 s come when the bottle is already parked.
void HairSalon::pour() {
  if (hints_) hints_->HideRoundHint();
  engine::Sprite* bottle = draggedTool_;
  bottle->setPosition(kPourPosition);
  bottle->setRotation(kPourTilt);
  drips_[0]->runAction(engine::Sequence::create(engine::DelayTime::create(kDripDelay),
                                                engine::FadeIn::create(kDripFadeSeconds)));
  // The fade-in of zero length makes the drip opaque at once, so the same sprite can flash again
  // for each of the three drips.
  bottleDrip_->runAction(engine::Sequence::create(engine::FadeIn::create(0),
                                                  engine::FadeOut::create(kDripFadeSeconds)));
  // The id is kept so that showDrip() can stop this sound before it starts the next one.
  state_.lastDripSound = engine::AudioEngine::getInstance()->playEffect(kDripSound);
  touchPause(kPourTouchPause);

  // Both shifts count from this starting point, not from each other: at scale 1 the bottle goes
  // from x 541 to 491 and then to 391, at the same height.
  const engine::Vec2 at = bottle->getPosition();
  const float sx = designScaleX();
  bottle->runAction(engine::Sequence::create(
      engine::DelayTime::create(kPourStepPause),
      engine::MoveTo::create(kPourStepSeconds, {at.x - kPourFirstShift * sx, at.y}),
      engine::CallFunc::create([this] { Show_Shampoo_Drop(); }),
      engine::DelayTime::create(kPourStepPause),
      engine::MoveTo::create(kPourStepSeconds, {at.x - kPourSecondShift * sx, at.y}),
      engine::CallFunc::create([this] { Show_Shampoo_Drop1(); }),
      engine::DelayTime::create(kPourStepPause), engine::RotateTo::create(0, 0),
      engine::CallFunc::create([this] {
        if (hints_) hints_->BlinkHint(kRubBlink, kRubBlinks);
      })));
  // Dims the icon at 3.05 s, shortly before returnTool()'s own Show at 3.2 s. That Show leaves the
  // opacity alone, so the icon stays at 150.
  icon(kShampoo)->runAction(engine::Sequence::create(engine::DelayTime::create(kIconDimAfterPour),
                                                     engine::Show::create(),
                                                     engine::FadeTo::create(0, kIconDone)));
  // The hand appears at 3.2 s, when the bottle has finished its glide. The page changes at once,
  // but moveRubbingHand() ignores moves until the hand is visible and the stage is 1. The arrows
  // stay off until the foam is complete.
  if (!hand_->isVisible()) {
    hand_->runAction(engine::Sequence::create(engine::DelayTime::create(kHandAfterPour),
                                              engine::Show::create()));
    state_.panelPage = 4;
    arrowMenu_->setEnabled(false);
  }
  // Drops a return still pending under this key, so that just one is left to fire.
  unschedule("move_to_original_place");
  scheduleOnce([this](float) { move_to_original_place(); }, kPourReturn, "move_to_original_place");
}

void HairSalon::Show_Shampoo_Drop() {
  showDrip(1);
}

void HairSalon::Show_Shampoo_Drop1() {
  showDrip(2);
}

// Takes an index into drips_, 0 to 2. The first drip is started by pour() itself, the other two
// come through here. The previous sound is stopped first so that drips do not pile up.
void HairSalon::showDrip(int drip) {
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  audio->stopEffect(state_.lastDripSound);
  state_.lastDripSound = audio->playEffect(kDripSound);
  drips_[static_cast<size_t>(drip)]->runAction(engine::Sequence::create(
      engine::DelayTime::create(kDripDelay), engine::FadeIn::create(kDripFadeSeconds)));
  bottleDrip_->runAction(engine::Sequence::create(engine::FadeIn::create(0),
                                                  engine::FadeOut::create(kDripFadeSeconds)));
}

void HairSalon::moveRubbingHand() {
  // Stage 1 is the rub in progress; a visible hand alone is not enough.
  if (state_.shampooStage != 1 || !hand_->isVisible()) return;
  homeButton_->setVisible(false);
  if (hints_) hints_->HideHint();
  // The hand is drawn 70 above the finger to stay in sight, yet the box below sits at the touch
  // point itself, so the foam grows under the finger and not under the picture.
  hand_->setPosition(touchPoint_.x, touchPoint_.y + kHandAboveFinger);
  const engine::Rect box = boxAt(touchPoint_, kRubBoxSize);
  for (engine::Sprite* blob : blobs_) {
    if (!overlaps(box, blob)) continue;
    if (blob->getOpacity() <= kWorkInCeiling) {
      blob->setOpacity(workIn(blob->getOpacity()));
      // The first foam replaces the poured drips, so all three vanish together.
      for (engine::Sprite* drip : drips_) drip->setVisible(false);
      if (all(blobs_, isWorkedIn)) {
        homeButton_->setVisible(true);
        praise(2);
        // Stage 2 is what rinseFoam() waits for. It also keeps onTouchEnded() from treating the
        // coming lift as an interrupted rub, which would reset the stage to 0.
        state_.shampooStage = 2;
        arrowMenu_->setEnabled(true);
        // Gives moves back to the tools of page 1, among them the shower needed for the rinse.
        state_.panelPage = 1;
        state_.showerAfterShampoo = 0;
        scheduleCheck(kCheckDelay);
        toolBurst(kFoamBurst, 0);
        blob->setOpacity(255);
        hand_->setVisible(false);
        hand_->setPosition(kHandHome);
        return;
      }
    }
    if (!state_.rub.playing)
      startToolSound(state_.rub, kRubSound, false, &HairSalon::Reset_Soap_Sound, kRubSoundHold);
  }
}

void HairSalon::moveShower() {
  dragging();
  engine::Sprite* closedEyes = heroine_[kClosedEyes];
  engine::Sprite* lashes = heroine_[kLashes];
  // The blinking started by EyeBlink() repeats for ever and would reopen the eyes under the water,
  // so it is stopped before they are shut. EyeBlink() starts it again when a step completes or the
  // shower returns.
  closedEyes->stopAllActions();
  lashes->stopAllActions();
  closedEyes->setVisible(true);
  lashes->setVisible(false);

  const float sx = designScaleX();
  const float sy = designScaleY();
  const engine::Vec2 shower = draggedTool_->getPosition();
  // At scale 1 a shower at (300, 500) puts the spray at (400, 680) and the hit sprite at (400,
  // 630). The hit sprite must be moved before the three calls below, since each reads its bounding
  // box.
  const engine::Vec2 spray{shower.x + kSprayFromShower.x * sx, shower.y + kSprayFromShower.y * sy};
  showerSpray_->setPosition(spray);
  showerHit_->setPosition(spray.x, spray.y - kShowerHitBelowSpray * sy);

  // The move that completes the wetting wipes the foam and the cream, and
  // so rinses them too.
  const bool wiped = wetCounters();
  rinseFoam(wiped);
  rinseDabs(wiped);
}

// True when this move completed the wetting step (the shower is then home).
bool HairSalon::wetCounters() {
  const engine::Rect hit = showerHit_->getBoundingBox();
  for (engine::Sprite* counter : bigCounters_) {
    // Counters above the ceiling are left alone, so a soaked one is not raised further.
    if (!overlaps(hit, counter) || counter->getOpacity() > kWetCeiling) continue;
    counter->setOpacity(wet(counter->getOpacity()));
    if (all(bigCounters_, isFull)) state_.bigWetFlag = 1;
  }
  for (engine::Sprite* counter : smallCounters_) {
    if (!overlaps(hit, counter) || counter->getOpacity() > kWetCeiling) continue;
    counter->setOpacity(wet(counter->getOpacity()));
    // Only the first four small counters decide, those on water points 3 to 6. The other four get
    // wet too but are not waited for. All drops appear together at this moment, not one by one.
    if (all(smallCounters_, kDecidingSmallCounters, isFull)) {
      for (engine::Sprite* drop : drops_) drop->setVisible(true);
      state_.smallWetFlag = 1;
    }
  }
  // The two groups may fill in either order and over several moves; each flag remembers its group
  // until the other is ready.
  if (state_.bigWetFlag != 1 || state_.smallWetFlag != 1) return false;

  EyeBlink();
  praise(1);
  // Value 2 marks this wetting as handled, because the test above needs both flags at 1. The dry
  // flags go from 3 back to 0, which lets decrease_opacity() complete a new drying.
  state_.bigWetFlag = state_.smallWetFlag = 2;
  state_.bigDryFlag = state_.smallDryFlag = 0;
  // Foam and cream go whatever their progress, even if the shower never touched some of them.
  setAllOpacity(blobs_, 0);
  setAllOpacity(dabs_, 0);
  state_.showerAfterShampoo = 1;
  state_.showerAfterCream = 1;
  scheduleCheck(kCheckDelay);
  toolBurst(kToolBurst, 0);
  returnNow();
  touchPause(kShortTouchPause);
  homeButton_->setVisible(true);
  // Cut hair keeps its own picture; the wet one shows the uncut hair and would undo the cut on
  // screen.
  if (!state_.hairIsCut) heroine_[kHair]->setTexture(kWetHairFile);
  return true;
}

// A rinse completes only on a move that washed something off (or wiped it,
// completing the wetting): foam and cream that were never there are not
// rinsed again on every move.
void HairSalon::rinseFoam(bool wiped) {
  // Foam from an unfinished rub is not rinsed here; only a completed one, at stage 2, counts.
  if (state_.shampooStage != 2) return;
  const engine::Rect hit = showerHit_->getBoundingBox();
  bool washed = wiped;
  for (engine::Sprite* blob : blobs_) {
    if (!overlaps(hit, blob) || blob->getOpacity() <= kRinseFloor) continue;
    blob->setOpacity(rinse(blob->getOpacity()));
    washed = true;
  }
  // Unlike the wetting, a finished rinse does not send the shower home, so the player can go on
  // with it in hand.
  if (!washed || !all(blobs_, isRinsed)) return;
  scheduleCheck(kCheckDelay);
  homeButton_->setVisible(true);
  EyeBlink();
  // Clears any remainder, so the next rub starts from nothing.
  setAllOpacity(blobs_, 0);
}

// Has no stage to check, so cream that is only partly worked in can be washed off as well.
// Completion sets creamHintOff back to 0, the reverse of what moveConditioner() does.
void HairSalon::rinseDabs(bool wiped) {
  const engine::Rect hit = showerHit_->getBoundingBox();
  bool washed = wiped;
  for (engine::Sprite* dab : dabs_) {
    if (!overlaps(hit, dab) || dab->getOpacity() <= kRinseFloor) continue;
    dab->setOpacity(rinse(dab->getOpacity()));
    washed = true;
  }
  if (!washed || !all(dabs_, isRinsed)) return;
  EyeBlink();
  homeButton_->setVisible(true);
  state_.creamHintOff = 0;
  scheduleCheck(kCheckDelay);
  setAllOpacity(dabs_, 0);
}

void HairSalon::moveHairSpray() {
  dragging();
  // The round marker belongs to hints_, so without hints the spray cannot start. The box of 50 by
  // 100 begins at the touch point, not at the can.
  if (!hints_ || !overlaps(boxAt(touchPoint_, kSprayStartBoxSize), hints_->roundMarker)) return;
  state_.sprayDone = 1;
  scheduleCheck(kSprayCheck);
  if (!state_.spray.playing)
    startToolSound(state_.spray, kSpraySound, true, &HairSalon::Reset_Spray_Sound, kSpraySoundHold);
  hints_->HideRoundHint();

  engine::Sprite* can = draggedTool_;
  can->setPosition(kSprayCanStart);
  touchPause(kSprayTouchPause);
  // The legs last 1 + 1.9 + 1.9 + 1.9 = 6.7 s, equal to kSprayLength, so the burst, the full
  // brightness of the stars and the return all meet the end of the path. Touch pause and check
  // last 7 s to outlive them.
  toolBurst(kToolBurst, kSprayLength);
  arrowMenu_->setEnabled(false);
  std::vector<engine::FiniteTimeAction*> path;
  // Every offset counts from the start point, not from the previous leg: the can visits (620,
  // 435), (610, 785), (250, 785) and (250, 335).
  for (const PathLeg& leg : kSprayPath)
    path.push_back(engine::MoveTo::create(leg.seconds, kSprayCanStart + leg.offset));
  path.push_back(engine::CallFunc::create([this] { play_sound_spray(); }));
  can->runAction(engine::Sequence::create(path));
  for (engine::Sprite* star : stars_) star->runAction(engine::FadeIn::create(kSprayLength));
  unschedule("move_to_original_place");
  scheduleOnce([this](float) { move_to_original_place(); }, kSprayLength, "move_to_original_place");
}

void HairSalon::play_sound_spray() {
  // The remainder is 0 to 4, so the index is 16 to 20, and 20 is the last entry of the table.
  praise(16 + static_cast<int>(randomDraw() % 5));
}

void HairSalon::moveScissors() {
  // Once cut_hair2() has dimmed the icon, the scissors no longer even follow the finger.
  if (icon(kScissors)->getOpacity() != kIconUsable) return;
  dragging();
  if (state_.hairIsCut || !hints_ || !overlaps(draggedTool_->getBoundingBox(), hints_->roundMarker))
    return;
  state_.cutDone = 1;
  arrowMenu_->setEnabled(false);
  scheduleCheck(kCutCheck);
  // Set before the animation runs, so no further move can start a second cut, and returnTool()
  // already knows not to restore the uncut hair.
  state_.hairIsCut = 1;
  hints_->HideRoundHint();
  engine::AudioEngine::getInstance()->playEffect(kCutSound);

  engine::Sprite* scissors = draggedTool_;
  scissors->setPosition(kScissorsStart);
  // The slide runs from 1 s to 2 s, then cut_hair2() drops the second piece, which lands at 2.5 s
  // just as the return starts. The glide ends at 2.7 s, inside the touch pause of 2.8 s.
  scissors->runAction(engine::Sequence::create(
      engine::DelayTime::create(kScissorsWait),
      engine::Spawn::create(engine::FlipX::create(true),
                            engine::MoveTo::create(kScissorsSlide, kScissorsEnd)),
      engine::CallFunc::create([this] { cut_hair2(); })));
  touchPause(kCutTouchPause);
  toolBurst(kFirstCutBurst, kCutBurstDelay);
  // A separate action beside the sequence, so the blades open and close while the scissors wait
  // and slide.
  scissors->runAction(
      framesForever({kScissorsFrames.begin(), kScissorsFrames.end()}, kScissorsFrameSeconds));
  engine::Sprite* piece = heroine_[kFirstCutPiece];
  // At scale 1 the piece falls from y 430 to 240 in half a second and is then hidden.
  piece->runAction(engine::Sequence::create(
      engine::MoveTo::create(
          kCutPieceSeconds, piece->getPosition() - engine::Vec2(0, kCutPieceFall * designScaleY())),
      engine::Hide::create()));
  unschedule("move_to_original_place");
  scheduleOnce([this](float) { move_to_original_place(); }, kCutReturn, "move_to_original_place");
}

void HairSalon::cut_hair2() {
  engine::Sprite* piece = heroine_[kSecondCutPiece];
  piece->runAction(engine::Sequence::create(
      engine::MoveTo::create(
          kCutPieceSeconds, piece->getPosition() - engine::Vec2(0, kCutPieceFall * designScaleY())),
      engine::Hide::create()));
  toolBurst(kSecondCutBurst, kCutBurstDelay);
  engine::AudioEngine::getInstance()->playEffect(kCutSound);
  icon(kScissors)->setOpacity(kIconDone);
  // Gives index 7 to 11, each with a voice.
  praise(7 + static_cast<int>(randomDraw() % 5));
}

void HairSalon::moveBlower() {
  dragging();
  const engine::Rect blower = draggedTool_->getBoundingBox();
  auto anyOverlap = [&](const std::array<engine::Vec2, 2>& origins) {
    return std::any_of(origins.begin(), origins.end(), [&](engine::Vec2 origin) {
      return blower.intersectsRect(boxAt(origin, kBlowerSideBoxSize));
    });
  };
  // The left side is tried first and wins if the blower touches boxes of both sides. Between the
  // sides the hair keeps its last animation.
  if (anyOverlap(kLeftSideBoxes)) {
    blowHair(true);
  } else if (anyOverlap(kRightSideBoxes)) {
    blowHair(false);
  }
  if (!state_.blower.playing)
    startToolSound(state_.blower, kBlowerSound, false, &HairSalon::Reset_blower_sound,
                   kBlowerSoundHold);
  // Runs on every move, wherever the blower is: drying depends on how much it is moved, not on
  // what it points at.
  decrease_opacity();
}

// The blower turns towards the side it dries and the hair flies away from it.
// The hair's animation starts again only when the side changes, so it plays
// while the blower is moved over one side.
void HairSalon::blowHair(bool leftSide) {
  const float airY = draggedTool_->getContentSize().height - kAirBelowTop;
  draggedTool_->setFlippedX(!leftSide);
  air_->setPosition(leftSide ? kAirX : kAirFlippedX, airY);
  air_->setFlippedX(!leftSide);
  (leftSide ? state_.blowLeftDone : state_.blowRightDone) = 1;

  // blownSide_ is -1 for left, 1 for right and 0 for none yet. Returning early on the same side
  // keeps each further move from restarting the loop at its first frame.
  const int side = leftSide ? -1 : 1;
  if (side == blownSide_) return;
  blownSide_ = side;
  const std::array<int, 3>& frames = leftSide ? kLeftBlowFrames : kRightBlowFrames;
  // Cut hair is drawn in two parts while blown: a still front and an animated back that together
  // replace the single picture. returnTool() swaps them back.
  if (state_.hairIsCut) {
    heroine_[kFrontUpHair]->setVisible(true);
    heroine_[kBackHair]->setVisible(true);
    heroine_[kHair]->setVisible(false);
    heroine_[kBackHair]->stopAllActions();
    heroine_[kBackHair]->runAction(
        framesForever(numberedFrames(kBackHairFrame, frames), kHairFrameSeconds));
  } else {
    // The loop of the other side must stop first, or two loops would set frames on the same
    // sprite.
    heroine_[kHair]->stopAllActions();
    heroine_[kHair]->runAction(
        framesForever(numberedFrames(kHairFrame, frames), kHairFrameSeconds));
  }
}

// Drying: a drying that was handled stays handled until the shower wets the
// hair again, so further moves neither repeat it nor keep pushing the return.
void HairSalon::decrease_opacity() {
  // Flag values: 0 not dry, 1 dry, 3 handled. Counters at 0 pass the test on every move, so
  // without this guard a handled drying would fall back to 1 and complete again.
  auto markDry = [](int& flag) {
    if (flag != 3) flag = 1;
  };
  for (engine::Sprite* counter : bigCounters_) {
    counter->setOpacity(dry(counter->getOpacity()));
    if (all(bigCounters_, isDry)) markDry(state_.bigDryFlag);
  }
  // All eight small counters dry, but as in the wetting only the first four decide.
  for (engine::Sprite* counter : smallCounters_) counter->setOpacity(dry(counter->getOpacity()));
  if (all(smallCounters_, kDecidingSmallCounters, isDry)) markDry(state_.smallDryFlag);
  if (state_.bigDryFlag != 1 || state_.smallDryFlag != 1) return;

  state_.bigDryFlag = state_.smallDryFlag = 3;
  scheduleCheck(kCheckDelay);
  scheduleOnce([this](float) { move_to_original_place(); }, kDryReturn, "move_to_original_place");
  for (engine::Sprite* drop : drops_) drop->setVisible(false);
  // The drying can complete again after each wetting; the burst comes only the first time.
  if (!state_.dryBurstDone) {
    state_.dryBurstDone = 1;
    toolBurst(kToolBurst, kDryBurstDelay);
  }
}

// --- release and return -------------------------------------------------------------

void HairSalon::onTouchEnded(engine::Touch*, engine::Event*) {
  heroine_[kPupils]->setPosition(kHeroineParts[kPupils].position);
  // When a step has already sent its tool home, activeTool is 0 and the lift skips this branch, so
  // the tool is not returned twice.
  if (state_.activeTool != 0 && draggedTool_) {
    homeButton_->setVisible(true);
    returnNow();
    // Far off the screen the hit box overlaps none of the targets.
    showerHit_->setPosition(kParking);
    touchPause(kShortTouchPause);
  } else if (state_.shampooStage == 1) {
    // The rub was interrupted: the foam so far stays, the hand goes back and
    // must be tapped again.
    state_.shampooStage = 0;
    homeButton_->setVisible(true);
    cutToolSound(state_.rub);
    hand_->setPosition(kHandHome);
    if (hints_) hints_->BlinkHint(kRubBlink, 0);
  }
}

// The pending timer has to go first. Left running, it could fire after another tool was picked and
// send that one home.
void HairSalon::returnNow() {
  unschedule("move_to_original_place");
  move_to_original_place();
}

void HairSalon::move_to_original_place() {
  const int tool = state_.activeTool;
  // Makes repeated calls harmless, for instance a release that follows a finished step.
  if (tool == 0) return;  // already home
  if (draggedTool_) {
    // Glides to the icon in 0.2 s, hides there and only then jumps to the parking place, so the
    // jump is not seen.
    draggedTool_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kGlideHomeSeconds, icon(tool)->getPosition()),
        engine::Hide::create(), engine::MoveTo::create(0, kParking)));
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(kGlideHomeSeconds),
                                     SoundAction::create(kToolBackSound, kToolBackLength, 0)));
  // Must come before activeTool is cleared and while draggedTool_ still points to the tool, which
  // the blower's case uses.
  returnTool(tool);
  state_.activeTool = 0;
}

void HairSalon::returnTool(int tool) {
  // Waits out the glide, so the icon appears as the tool in hand vanishes.
  auto iconBack = [this](int n) {
    icon(n)->runAction(engine::Sequence::create(engine::DelayTime::create(kGlideHomeSeconds),
                                                engine::Show::create()));
  };
  engine::Sprite* hair = heroine_[kHair];
  switch (tool) {
    case kConditioner:
      if (hints_) hints_->HideHint();
      cutToolSound(state_.cream);
      // The conditioner brings back the brush lying on its icon instead of the icon itself.
      brush_->runAction(engine::Sequence::create(engine::DelayTime::create(kGlideHomeSeconds),
                                                 engine::Show::create()));
      break;
    case kShampoo:
      homeButton_->setVisible(true);
      if (hints_) hints_->HideRoundHint();
      iconBack(kShampoo);
      break;
    case kShower:
      // Opens the eyes that moveShower() shut and starts the blinking again.
      EyeBlink();
      showerSpray_->stopSystem();
      showerSpray_->setPosition(kSprayHome);
      cutToolSound(state_.shower);
      iconBack(kShower);
      break;
    case kHairSpray:
      homeButton_->setVisible(true);
      if (hints_) hints_->HideRoundHint();
      iconBack(kHairSpray);
      cutToolSound(state_.spray);
      break;
    case kScissors:
      // Only an uncut head goes back to the resting picture with both pieces hidden; after a cut
      // the hair is left as the cut made it.
      if (!state_.hairIsCut) {
        hair->stopAllActions();
        hair->setTexture(kHairRestFile);
        heroine_[kFirstCutPiece]->setVisible(false);
        heroine_[kSecondCutPiece]->setVisible(false);
      }
      if (hints_) hints_->HideRoundHint();
      homeButton_->setVisible(true);
      iconBack(kScissors);
      // Undoes the flip made during the slide, so the next pick starts the right way round.
      inUse(kScissors)->setFlippedX(false);
      break;
    case kBlower:
      if (state_.hairIsCut) {
        heroine_[kBackHair]->stopAllActions();
        heroine_[kFrontUpHair]->setVisible(false);
        heroine_[kBackHair]->setVisible(false);
        hair->setVisible(true);
        hair->setTexture(kCutHairFile);
      } else {
        hair->stopAllActions();
        // Also replaces the wet picture, so any return of the blower shows dry hair, even before
        // the counters are dry.
        hair->setTexture(kHairRestFile);
      }
      // Lets the next pick start the animation even on the side that was blown last.
      blownSide_ = 0;
      homeButton_->setVisible(true);
      draggedTool_->setFlippedX(false);
      air_->setPosition(kAirX, draggedTool_->getContentSize().height - kAirBelowTop);
      air_->setFlippedX(false);
      cutToolSound(state_.blower);
      iconBack(kBlower);
      // Gives index 3 to 6, of which only 3 holds a voice, so three draws in four are silent
      // before praiseVoice() even has its say.
      praise(3 + static_cast<int>(randomDraw() & 3));
      break;
    default:
      break;
  }
}

// --- sounds, praise and bursts --------------------------------------------------------

void HairSalon::startToolSound(ToolSound& sound, const char* file, bool loop, Reset reset,
                               float holdSeconds) {
  // The flag is cleared by the timer after holdSeconds, not by the end of the sound. The sound's
  // own resetKey lets cutToolSound() cancel just that timer.
  sound.playing = true;
  sound.id = engine::AudioEngine::getInstance()->playEffect(file, loop);
  scheduleOnce([this, reset](float) { (this->*reset)(); }, holdSeconds, sound.resetKey);
}

// The sound keeps playing only when it loops or is still sounding; either
// way the tool's flag and its pending reset go.
void HairSalon::cutToolSound(ToolSound& sound) {
  sound.playing = false;
  // A reset left pending could fire after the next start, clear the flag too early and let a
  // second copy of the sound begin.
  unschedule(sound.resetKey);
  engine::AudioEngine::getInstance()->stopEffect(sound.id);
}

// The Reset methods clear only the flag and stop nothing; they merely allow the next start.
void HairSalon::Reset_shower_sound() {
  state_.shower.playing = false;
}

void HairSalon::Reset_cream_sound() {
  state_.cream.playing = false;
}

void HairSalon::Reset_Soap_Sound() {
  state_.rub.playing = false;
}

void HairSalon::Reset_blower_sound() {
  state_.blower.playing = false;
}

void HairSalon::Reset_Spray_Sound() {
  state_.spray.playing = false;
}

// The index travels through state_, so it must be stored before the call.
void HairSalon::praise(int index) {
  state_.appreciationIndex = index;
  appreciation_sound();
}

// Half the time the heroine says nothing.
void HairSalon::appreciation_sound() {
  if (const char* voice = praiseVoice(state_.appreciationIndex, randomDraw()))
    engine::AudioEngine::getInstance()->playEffect(voice);
}

void HairSalon::toolBurst(engine::Vec2 point, float delay) {
  if (particles_) particles_->ResetParticle(false, point, delay);
}

// The eyes close for half a second, 3 to 10 s from now, then again after
// every pause of up to 10 s. A new call starts the blinking over: the rhythms
// repeat for ever, and a shower picked and dropped without a move would
// otherwise add one more pair each time.
void HairSalon::EyeBlink() {
  // Drawn in its own statement because C++ does not fix the order in which two arguments of one
  // call are evaluated.
  const uint32_t r1 = randomDraw();
  const BlinkTiming timing = blinkTiming(r1, randomDraw());
  engine::Sprite* closedEyes = heroine_[kClosedEyes];
  engine::Sprite* lashes = heroine_[kLashes];
  closedEyes->stopAllActions();
  lashes->stopAllActions();
  // Stopping the old actions may catch the eyes shut, so they are set open before the new rhythm
  // starts.
  closedEyes->setVisible(false);
  lashes->setVisible(true);
  // Both sprites share one timing, so lids and lashes swap at the same moments. The first delay is
  // part of the repeated cycle: with a delay of 3 and a pause of 2, the eyes close at 3 s, open at
  // 3.5 s and close again at 9.5 s.
  auto cycle = [&](engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(timing.firstDelay), first, engine::DelayTime::create(0.5), second,
        engine::DelayTime::create(timing.pause + 1)));
  };
  closedEyes->runAction(cycle(engine::Show::create(), engine::Hide::create()));
  lashes->runAction(cycle(engine::Hide::create(), engine::Show::create()));
}
