// What a tool does at each move of the touch that holds it, and what every
// claimed touch end does: the gun firing, the return of an unfinished tool,
// and the arming of the completion.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "activities/piercing_tattoo_outfit/piercing_layout.h"
#include "activities/piercing_tattoo_outfit/piercing_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_helpers.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::MoveTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Sprite;
using engine::Vec2;
using namespace piercing;

namespace {

// Each touch end with both jewellery choices made schedules the completion under this one key.
constexpr const char* kCompletionKey = "phase_cmplt";

// The glide home to an icon: there in `seconds` while shrinking.
FiniteTimeAction* glideTo(Vec2 icon, float seconds, float scale, float scaleSeconds) {
  // The two actions run side by side and the step after them waits for the longer. With the
  // cotton's values, 0.4 s of travel and 0.5 s of shrinking, the next step starts after 0.5 s.
  return Spawn::create(MoveTo::create(seconds, icon), ScaleTo::create(scaleSeconds, scale));
}

FiniteTimeAction* call(std::function<void()> step) {
  return CallFunc::create(std::move(step));
}

}  // namespace

// Runs the held tool's work at each move of a claimed touch. The step counts asked for here match
// those in pickTool, which sets toolHeld before it checks them: a tool refused there still counts
// as held, and this second check keeps it from following the finger.
void PiercingScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = toLayer(touch);
  if (!state_.toolHeld) return;
  // The buttons stay hidden while a tool travels; onTouchEnded shows them again.
  setRoundButtons(false);
  eyeblink();
  switch (state_.selectedTool) {
    case kMarker:
      return workMarker();
    case kCotton:
      if (stepsDone(1)) workCotton();
      return;
    case kSoakedCotton:
      if (stepsDone(1)) workSoakedCotton();
      return;
    case kGun:
      if (stepsDone(2)) workGun();
      return;
    case kWipe:
      if (stepsDone(3)) workWipe();
      return;
    default:
      return;
  }
}

void PiercingScene::holdInFinger(Sprite* tool) {
  tool->setPosition(state_.touchPoint + kHeldAboveFinger);
  // Full size undoes the shrinking of an earlier glide home.
  tool->setScale(1);
}

// Follows the finger until the probe box meets the target box. That one contact finishes the step,
// and from there the marker draws by itself.
void PiercingScene::workMarker() {
  holdInFinger(marker_);
  toolProbe_->setPosition(state_.touchPoint + kMarkerProbe);
  if (!boxesMeet(toolProbe_, targetProbe_)) return;
  // Letting go first makes the rest run once: further moves of the same touch stop at the toolHeld
  // test in onTouchMoved and cannot drag the marker out of its stroke.
  state_.toolHeld = false;
  toolProbe_->setPosition(kParked);
  hint_->HideRoundHint();
  markDone(kMarker);
  reachMoment(Moment::MarkerReachedTarget);
  // The next tool opens either here, at the contact, or further down once the marker's icon is
  // back. The config picks one of the two, and the cotton, gun and wipe steps follow the same
  // pattern.
  if (config_.unlocksAtOnce) unlock(kCotton);
  // The stroke starts from a fixed point, wherever the finger happened to touch the target.
  marker_->setPosition(config_.markerStart);
  stopVoice();

  std::vector<FiniteTimeAction*> steps;
  // Each point takes 0.3 s, so four points would delay the marking sound by 1.2 s. A count of 0
  // goes straight to the sound.
  for (int i = 0; i < config_.markerStrokePoints; ++i)
    steps.push_back(MoveTo::create(0.3, config_.markerStroke[static_cast<size_t>(i)]));
  steps.push_back(call(
      [this] { state_.voiceId = engine::AudioEngine::getInstance()->playEffect(kMakeMarkSound); }));
  steps.push_back(MoveTo::create(0.3, config_.markerEnd));
  steps.push_back(call([this] { markSign_->setVisible(true); }));
  // A null voice adds no step, so the sequence simply closes up.
  if (config_.markDoneVoice) steps.push_back(call([this] { sayOnce(config_.markDoneVoice); }));
  steps.push_back(call([this] { toolBurst(); }));
  steps.push_back(glideTo(kIcons[kMarker], 0.5f, 0.5f, 0.3f));
  // The icon appears at the moment the shrunken marker reaches its place, and only then is the
  // marker moved off to the parking spot.
  steps.push_back(call([this] {
    icons_[kMarker]->setVisible(true);
    if (!config_.unlocksAtOnce) unlock(kCotton);
  }));
  steps.push_back(engine::Place::create(kParked));
  steps.push_back(call([this] { hint_->ShowTapHintHand(kIcons[kCotton], 0, 0.5f); }));
  marker_->runAction(Sequence::create(steps));
}

// Carries the dry cotton until it meets the bowl. Once it is soaked a further contact does
// nothing, so the dip happens once.
void PiercingScene::workCotton() {
  holdInFinger(cotton_);
  toolProbe_->setPosition(state_.touchPoint + kCottonProbe);
  if (state_.cottonSoaked || !boxesMeet(toolProbe_, bowl_)) return;
  hint_->HideHint();
  setHintZ(kHintAboveToolZ);
  state_.toolHeld = false;
  // The hint must come after the move, because hintFromRestingCotton reads the cotton's position
  // at that time.
  cotton_->runAction(Sequence::create(
      MoveTo::create(0.1, kCottonResting), call([this] { onCottonSoaked(); }),
      call([this] { hintFromRestingCotton(); }), call([this] { sayVoice(kCleanVoice); })));
  // Set at once, although the texture changes 0.1 s later: a finger lifted in between must already
  // find the cotton soaked, or returnUnfinishedTool would send it home to its icon.
  state_.cottonSoaked = true;
}

void PiercingScene::onCottonSoaked() {
  cotton_->setTexture(kSoakedCottonFile);
}

void PiercingScene::hintFromRestingCotton() {
  setHintZ(kHintOverCottonZ);
  handHint(0.5f, cotton_->getPosition(), 1);
}

// Moves arrive much faster than the sound can play, so a delay running on the target probe serves
// as the timer: while it runs, calls are silent. Cotton and wipe share it, and another action on
// that probe would mute them too.
void PiercingScene::playRubSound() {
  if (targetProbe_->getNumberOfRunningActions() > 0) return;
  sayVoice(kRubSound);
  targetProbe_->runAction(DelayTime::create(kRubSoundGap));
}

// Counts touch moves during which the probe overlaps the target, not distance rubbed. Lifting the
// finger does not clear the count, so a rub that was broken off goes on from where it stopped.
void PiercingScene::workSoakedCotton() {
  setHintZ(kHudZ);
  holdInFinger(cotton_);
  toolProbe_->setPosition(state_.touchPoint + kCottonProbe);
  if (!boxesMeet(toolProbe_, targetProbe_)) return;
  playRubSound();
  ++state_.rubCount;
  hint_->HideHint();
  setHintZ(kHudZ);
  if (state_.rubCount < kCottonRubs) return;

  // Clearing this flag keeps the coming touch end from pulling the cotton back to the bowl, and
  // keeps the next touch from picking it up during its glide.
  state_.cottonSoaked = false;
  state_.toolHeld = false;
  // The wipe uses the same counter and has to start from 0.
  state_.rubCount = 0;
  markDone(kCotton);
  bowl_->runAction(MoveTo::create(0.5, kBowlAway));
  reachMoment(Moment::CottonRubbedClean);
  if (config_.unlocksAtOnce) unlock(kGun);
  std::vector<FiniteTimeAction*> steps;
  if (config_.cottonDoneVoice) steps.push_back(call([this] { sayOnce(config_.cottonDoneVoice); }));
  steps.push_back(call([this] { toolBurst(); }));
  steps.push_back(glideTo(kIcons[kCotton], 0.4f, 0.4f, 0.5f));
  steps.push_back(call([this] {
    icons_[kCotton]->setVisible(true);
    if (!config_.unlocksAtOnce) unlock(kGun);
  }));
  steps.push_back(engine::Place::create(kParked));
  steps.push_back(call([this] { handHint(0.8f, kIcons[kGun], 2); }));
  steps.push_back(DelayTime::create(0.9));
  steps.push_back(call([this] { sayOnce(kPiercingVoice); }));
  cotton_->runAction(Sequence::create(steps));
}

// Only puts the gun in place. Firing takes a further touch, which onTouchEnded judges by its
// distance.
void PiercingScene::workGun() {
  holdInFinger(gun_);
  toolProbe_->setPosition(state_.touchPoint + config_.gunProbeOffset);
  if (!boxesMeet(toolProbe_, targetProbe_)) return;
  hint_->HideHint();
  state_.toolHeld = false;
  // The exact value matters: onTouchEnded compares the gun's position with gunRest to learn that
  // it has been placed.
  gun_->setPosition(config_.gunRest);
  toolProbe_->setPosition(kParked);
  setHintZ(kHintAboveToolZ);
  hint_->OneWayHintAnimation(0.5f, config_.swipeFrom.x, config_.swipeFrom.y, config_.swipeTo.x,
                             config_.swipeTo.y, -1, 1);
  // The delay runs on the background, whose running actions close the input gate in onTouchBegan,
  // so the half second before the voice also holds off new touches.
  background_->runAction(
      Sequence::create(DelayTime::create(0.5), call([this] { sayOnce(kMachineVoice); })));
}

void PiercingScene::workWipe() {
  holdInFinger(wipe_);
  toolProbe_->setPosition(state_.touchPoint + kWipeProbe);
  // The wipe is tested against a fixed square from the config, not against the target probe as the
  // other tools are.
  const engine::Rect box{config_.wipeBoxOrigin, engine::Size(kWipeBoxSide, kWipeBoxSide)};
  if (!toolProbe_->getBoundingBox().intersectsRect(box)) return;
  wipe_->setTexture(kUsedWipeFile);
  // The subtraction is done in int and held at 0 before the cast. Without that, -1 would become
  // 255 and the blood would turn opaque again.
  blood_->setOpacity(static_cast<uint8_t>(std::max(0, blood_->getOpacity() - kBloodPerWipe)));
  hint_->HideHint();
  ++state_.rubCount;
  playRubSound();
  if (state_.rubCount < kWipeRubs) return;

  state_.rubCount = 0;
  // Hides whatever opacity is left when the count is reached.
  blood_->setVisible(false);
  state_.toolHeld = false;
  markDone(kWipe);
  reachMoment(Moment::WipedClean);
  if (config_.unlocksAtOnce) unlock(kJewellery);
  std::vector<FiniteTimeAction*> steps;
  if (config_.wipeDoneVoice) steps.push_back(call([this] { sayOnce(config_.wipeDoneVoice); }));
  steps.push_back(call([this] { toolBurst(); }));
  steps.push_back(glideTo(kIcons[kWipe], 0.5f, 0.5f, 0.5f));
  steps.push_back(MoveTo::create(0.1, kParked));
  wipe_->runAction(Sequence::create(steps));
  // The icon waits on its own for 0.5 s, the length of the wipe's glide, so it shows as the wipe
  // arrives. Changing one time means changing the other.
  icons_[kWipe]->runAction(
      Sequence::create(DelayTime::create(0.5), engine::Show::create(), call([this] {
                         if (!config_.unlocksAtOnce) unlock(kJewellery);
                         hint_->ShowTapHintHand(kIcons[kJewellery], 0, 0.5f);
                       }),
                       DelayTime::create(0.8), call([this] { sayVoice(kUniqueJewelleryVoice); })));
}

// --- touch end ------------------------------------------------------------------

void PiercingScene::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = toLayer(touch);
  state_.touchEndPoint = state_.touchPoint;
  // Ring and stud are chosen at touch start, so the lift that ends the second choice is the first
  // to arm the completion.
  if (state_.ringChosen == 1 && state_.tattooChosen == 1)
    scheduleOnce([this](float) { phase_cmplt(); }, kCompletionAfter, kCompletionKey);
  setRoundButtons(true);
  // Tested before gunPlaced is set below, so the lift that puts the gun down cannot also fire it.
  // The distance runs from the config's gun origin, stored at touch start, to the lift point. The
  // stepDone test is needed because gunPlaced stays true after the shot.
  if (state_.gunPlaced &&
      state_.gunOrigin.distance(state_.touchEndPoint) > config_.firingDistance &&
      state_.stepDone[kGun] != 1)
    fireGun();
  // Has to come before returnUnfinishedTool, which leaves the gun alone only when this flag is
  // set.
  if (gun_->getPosition() == config_.gunRest) state_.gunPlaced = true;
  state_.toolHeld = false;
  eyeblink();
  returnUnfinishedTool();
}

void PiercingScene::setRoundButtons(bool visible) {
  levelButton_->setVisible(visible);
  nextButton_->setVisible(visible);
  previousButton_->setVisible(visible);
}

// Three nodes run in parallel from here, matched only by their times. The gun part goes out and
// back in 1 s, then the drawn mark gives way to the drill mark and the blood. The icon appears at
// 1.5 s, which meets the gun's 0.5 s glide when gunHomeDelay is 1.
void PiercingScene::fireGun() {
  setHintZ(kHudZ);
  markDone(kGun);
  if (config_.hintStopsWhenGunFires) hint_->HideHint();
  reachMoment(Moment::GunFired);
  if (config_.unlocksAtOnce) unlock(kWipe);
  const Vec2 stroke{config_.gunPartStroke, 0};
  gunPart_->runAction(Sequence::create(
      engine::MoveBy::create(0.5, stroke), engine::MoveBy::create(0.5, -stroke),
      call([this] { markSign_->setVisible(false); }), call([this] {
        drillMark_->setVisible(true);
        blood_->setVisible(true);
        if (!config_.unlocksAtOnce) unlock(kWipe);
      }),
      call([this] { toolBurst(); }), call([this] { reachMoment(Moment::GunStrokeEnded); })));
  gun_->runAction(Sequence::create(DelayTime::create(config_.gunHomeDelay),
                                   glideTo(kIcons[kGun], 0.5f, 0.5f, 0.5f),
                                   MoveTo::create(0.1, kParked)));
  icons_[kGun]->runAction(Sequence::create(DelayTime::create(1.5), engine::Show::create(),
                                           call([this] { handHint(0.5f, kIcons[kWipe], 2); }),
                                           DelayTime::create(0.8),
                                           call([this] { sayVoice(kWipeVoice); })));
}

// The glide takes 0.5 s, and the callers delay the icon's return by the same time.
void PiercingScene::returnHome(Sprite* tool, int icon) {
  tool->runAction(Sequence::create(glideTo(kIcons[static_cast<size_t>(icon)], 0.5f, 0.5f, 0.5f),
                                   MoveTo::create(0.1, kParked)));
}

// Goes by selectedTool, which outlives the hold, so it also runs for touches that held nothing.
// The flags and the icon's opacity decide whether there is a tool to bring back.
void PiercingScene::returnUnfinishedTool() {
  const int tool = state_.selectedTool;
  if (tool == kSoakedCotton) {
    if (!state_.cottonSoaked) return;
    hint_->HideHint();
    // The soaked cotton goes back to the bowl at full size, where onTouchBegan can pick it up by
    // its own box.
    cotton_->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5, kCottonResting), ScaleTo::create(0.2, 1)),
        call([this] { hintFromRestingCotton(); })));
    return;
  }
  // Keeps the array index below within the four tools that have a way home.
  if (tool < kMarker || tool > kWipe) return;
  Sprite* icon = icons_[static_cast<size_t>(tool)];
  // The same opacity test as in pickIcon: a tool that could not be picked now is not sent home
  // either.
  if (icon->getOpacity() != kPickable) return;
  const Vec2 home = kIcons[static_cast<size_t>(tool)];
  switch (tool) {
    case kMarker:
      hint_->HideHint();
      returnHome(marker_, kMarker);
      icon->runAction(Sequence::create(DelayTime::create(0.5), engine::Show::create()));
      handHint(1.5f, home, 2);
      return;
    case kCotton:
      // The dipped cotton stays by the bowl.
      if (state_.cottonSoaked) return;
      hint_->HideHint();
      returnHome(cotton_, kCotton);
      icon->runAction(Sequence::create(DelayTime::create(0.5), engine::Show::create()));
      bowl_->runAction(Sequence::create(MoveTo::create(0.2, kBowlAway), call([this] {
                                          hint_->ShowTapHintHand(kIcons[kCotton], 0, 0.5f);
                                        })));
      return;
    case kGun:
      // A gun resting on the target waits there for the firing touch.
      if (state_.gunPlaced) return;
      hint_->HideHint();
      gun_->runAction(Sequence::create(DelayTime::create(0.1), glideTo(home, 0.5f, 0.5f, 0.5f),
                                       MoveTo::create(0.1, kParked)));
      icon->runAction(Sequence::create(DelayTime::create(0.5), engine::Show::create(),
                                       call([this, home] { handHint(0.8f, home, 2); })));
      return;
    case kWipe:
      hint_->HideHint();
      returnHome(wipe_, kWipe);
      icon->runAction(Sequence::create(DelayTime::create(0.5), engine::Show::create(),
                                       call([this, home] { handHint(0.5f, home, 2); })));
      return;
    default:
      return;
  }
}
