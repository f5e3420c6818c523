// The first phase's three touch handlers: a touch start picks the tool of the
// current step, its moves work the step, its end sends the tool home.

#include <algorithm>

#include "activities/cleaning/cleanup_common.h"
#include "activities/cleaning/phase1_durte_view.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/design_space.h"
#include "toolkit/hit_test.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_common.h"
#include "toolkit/particle_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace phase1;
using namespace cleanup;

namespace {

using ShowSpot = void (ParticleCommon::*)(const Vec2&);
using HideSpot = void (ParticleCommon::*)();
// Indexed by splinter: entry j lights the marker for splinter j, so index 0 calls Indication1 and
// index 5 calls Indication6. pickTweezers walks it alongside spotPoints, so the two must keep the
// same order.
constexpr std::array<ShowSpot, kSplinterCount> kShowSpot{
    &ParticleCommon::Indication1, &ParticleCommon::Indication2, &ParticleCommon::Indication3,
    &ParticleCommon::Indication4, &ParticleCommon::Indication5, &ParticleCommon::Indication6};
// The hiding half of the pair, in the same order as kShowSpot, so that plucking splinter j puts
// out just that splinter's marker. releaseTweezers runs through the whole table instead.
constexpr std::array<HideSpot, kSplinterCount> kHideSpot{
    &ParticleCommon::IndicationHide1, &ParticleCommon::IndicationHide2,
    &ParticleCommon::IndicationHide3, &ParticleCommon::IndicationHide4,
    &ParticleCommon::IndicationHide5, &ParticleCommon::IndicationHide6};

// Opacity of a tool icon whose step is over, so that it stays visible but dimmed.
constexpr int kIconLocked = 150;
// Full opacity, for an icon whose tool may be taken up and for the tool sprite while it is in the
// hand.
constexpr int kIconOpen = 255;

}  // namespace

// --- touch start ------------------------------------------------------------------

bool Phase1_DurteView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // With a popup open the touch is still claimed, but no tool is picked and the level button is
  // not tested.
  if (popup_open) return true;
  if (pressLevelButton()) return false;
  // pick sets both flags, but a step that ends mid-touch clears only toolHeld. The guard then
  // still stops a second finger from taking the next step's tool while the first is down.
  if (!state_.toolHeld && !state_.touchGuard) pickTool();
  return true;
}

// Returns true when the press landed on the button, which tells onTouchBegan to give up the touch
// before any tool is considered.
bool Phase1_DurteView::pressLevelButton() {
  if (!boxHolds(levelButton_, state_.touchPoint)) return false;
  pressLeavingButton(*this, *levelButton_, [this] { onBackToLevels(); });
  return true;
}

// Only the tool of the current step can be taken up.
void Phase1_DurteView::pickTool() {
  const Vec2 t = state_.touchPoint;
  switch (state_.step) {
    case kDress:
      // dressPicked outlives the release of the dress, so it cannot be grabbed again while it is
      // still gliding home.
      if (boxHolds(bodyArea_, t) && !state_.dressPicked)
        pick(kDressTool, &Phase1_DurteView::pickDress);
      break;
    case kBrush:
      if (boxHolds(brushIcon_, t)) pick(kBrushTool, &Phase1_DurteView::pickBrush);
      break;
    case kGlass:
      // The glass has no separate icon: the sprite that is tested here is the one that gets
      // dragged.
      if (boxHolds(glass_, t)) pick(kGlassTool, &Phase1_DurteView::pickGlass);
      break;
    case kTweezers:
      if (boxHolds(tweezersIcon_, t)) pick(kTweezersTool, &Phase1_DurteView::pickTweezers);
      break;
    case kSoap:
      if (boxHolds(soapIcon_, t)) pick(kSoapTool, &Phase1_DurteView::pickSoap);
      break;
    case kShower:
      if (boxHolds(showerIcon_, t)) pick(kShowerTool, &Phase1_DurteView::pickShower);
      break;
    case kTowel:
      if (boxHolds(towelIcon_, t)) pick(kTowelTool, &Phase1_DurteView::pickTowel);
      break;
    // Intro, Gargle and Done have no tool, so a touch during them picks nothing.
    default:
      break;
  }
}

// What every pick does before the tool's own part.
void Phase1_DurteView::pick(Tool tool, void (Phase1_DurteView::*own)()) {
  // The shared state is set before the tool's own part runs, and the guard stays up until after
  // the finger has lifted (see onTouchEnded).
  state_.touchGuard = true;
  playOnce("Tap Button.mp3");
  state_.toolHeld = true;
  state_.currentTool = tool;
  // This relies on the numbering of Tool: tweezers, soap, shower and towel (3 to 6) change her
  // expression, while dress (-1), brush (1) and glass (2) do not. Renumbering the enum would
  // change who passes.
  if (tool >= kTweezersTool) {
    normal_expression();
    later(0.2f, "sad_expression", &Phase1_DurteView::sad_expression);
  }
  (this->*own)();
}

void Phase1_DurteView::pickDress() {
  state_.dressPicked = true;
  dress_->setPosition(state_.touchPoint);
  if (markers_) markers_->Indication(kBinMarker.x, kBinMarker.y);
  binBack_->runAction(engine::MoveTo::create(0.02, kBinsNear));
  binFront_->runAction(engine::MoveTo::create(0.02, kBinsNear));
}

void Phase1_DurteView::pickBrush() {
  // Icon and brush are separate sprites, so one vanishes as the other appears under the finger.
  // The icon's actions are stopped so that none goes on changing it while the brush is out.
  setAlpha(brushIcon_, 0);
  brushIcon_->stopAllActions();
  setAlpha(brush_, kIconOpen);
  brush_->setPosition(state_.touchPoint + kBrushPick);
  if (markers_) markers_->Indication(kMouthMarker.x, kMouthMarker.y);
  // The loop is started and paused at once; moveBrush resumes it over the teeth and pauses it
  // elsewhere. The id is kept because finishBrush and onTouchEnded need it to stop the loop.
  state_.brushSoundId = playLoop("brush teeth.mp3");
  pauseSound(state_.brushSoundId);
}

void Phase1_DurteView::pickGlass() {
  glass_->stopAllActions();
  glass_->setPosition(state_.touchPoint + kGlassPick);
  if (markers_) markers_->Indication(kMouthMarker.x, kMouthMarker.y);
}

void Phase1_DurteView::pickTweezers() {
  tweezersIcon_->stopAllActions();
  setAlpha(tweezersIcon_, 0);
  setAlpha(openTweezers_, kIconOpen);
  openTweezers_->setPosition(state_.touchPoint + kTweezersPick);
  if (!markers_) return;
  // The points come from state_.spotPoints and not from the constant table, because pluckSplinters
  // moves the point of a plucked splinter to kParking. A later pick therefore does not mark its
  // old place again.
  for (size_t j = 0; j < kSplinterCount; ++j) (markers_->*kShowSpot[j])(state_.spotPoints[j]);
}

void Phase1_DurteView::pickSoap() {
  soapIcon_->stopAllActions();
  setAlpha(soapIcon_, 0);
  setAlpha(soap_, kIconOpen);
  soap_->setPosition(state_.touchPoint);
  state_.scrubSoundId = playLoop("scrub.mp3");
  pauseSound(state_.scrubSoundId);
}

void Phase1_DurteView::pickShower() {
  // Unlike the brush, soap and towel loops, this one is not paused: the water is heard for as long
  // as the shower is held.
  state_.showerSoundId = playLoop("HS_Shower.mp3");
  setAlpha(showerIcon_, 0);
  showerIcon_->stopAllActions();
  setAlpha(shower_, kIconOpen);
  // The sprite's position lies far from the finger, and the spray is placed relative to the
  // sprite. Here the two offsets add up to (-750 + 830, -300 + 385), so the spray starts at (80,
  // 85) from the finger.
  shower_->setPosition(state_.touchPoint + kShowerPick);
  if (spray_) {
    // Restarts the emitter, which finishShower and releaseTool stop.
    spray_->resetSystem();
    spray_->setPosition(shower_->getPosition() + kSprayOffset);
  }
}

void Phase1_DurteView::pickTowel() {
  setAlpha(towelIcon_, 0);
  towelIcon_->stopAllActions();
  setAlpha(towel_, kIconOpen);
  towel_->setPosition(state_.touchPoint);
  towelProbe_->setPosition(towel_->getPosition());
  state_.towelSoundId = playLoop("towel.mp3");
  pauseSound(state_.towelSoundId);
}

// --- touch moves ----------------------------------------------------------------------

void Phase1_DurteView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // The wetting band follows the bar's box of the previous move; its width is
  // the box's right edge, which makes it reach far to the right.
  const engine::Rect bar = showerBar_->getBoundingBox();
  // With a box from x 300 to x 400, the band starts at 300 and is 400 wide, so it ends at 700. It
  // is refreshed on every move, even with no tool held, and moveShower uses it to decide which
  // drops appear.
  state_.waterRect = engine::Rect(bar.minX(), bar.minY(), bar.maxX(), kWaterRectHeight);
  if (!state_.toolHeld) return;
  // Tool and step are copied first because a handler may end the step and change both. Testing the
  // copies means that one move runs at most one handler, even when moveDress has just advanced the
  // step to kBrush.
  const Tool tool = state_.currentTool;
  const Step step = state_.step;
  if (tool == kDressTool && step == kDress && state_.dressPicked) moveDress();
  if (tool == kBrushTool && step == kBrush) moveBrush();
  if (tool == kGlassTool && step == kGlass) moveGlass();
  if (tool == kTweezersTool && step == kTweezers) moveTweezers();
  if (tool == kSoapTool && step == kSoap) moveSoap();
  if (tool == kShowerTool && step == kShower) moveShower();
  if (tool == kTowelTool && step == kTowel) moveTowel();
}

void Phase1_DurteView::moveDress() {
  showButtons(false);
  dress_->setPosition(state_.touchPoint);
  rig_->reorderChild(dress_, 10);
  // The finger's point, as a box of one by one, has to reach the bin; the dress's own box does not
  // count. Until then the dress merely follows.
  if (!engine::Rect(state_.touchPoint.x, state_.touchPoint.y, 1, 1)
           .intersectsRect(binTarget_->getBoundingBox()))
    return;
  if (markers_) markers_->IndicationHide();
  dress_->setPosition(kDressInBin);
  // The step ends with the finger still down. Clearing toolHeld makes the later moves of this
  // touch return early and keeps onTouchEnded from calling releaseTool, which would send the dress
  // home again.
  state_.step = kBrush;
  state_.currentTool = kNoTool;
  state_.toolHeld = false;
  // Raised to the same order as the dress, which was put at 10 above, so that the bin's front is
  // not left below it as it sinks.
  rig_->reorderChild(binFront_, 10);
  playOnce("put in bucket.mp3");
  dress_->runAction(engine::Spawn::create(
      engine::MoveTo::create(0.1, kDressSinking),
      engine::ScaleTo::create(0.1, 0.4f * designScaleX(), 0.2f * designScaleY())));
  later(1, "Cloth_Complate", &Phase1_DurteView::Cloth_Complate);
  setTick(kDressTick);
  later(1.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
}

void Phase1_DurteView::moveBrush() {
  showButtons(false);
  brush_->setPosition(state_.touchPoint + kBrushGrip);
  // The probe, not the brush's whole box, is what has to meet the teeth. It sits at (20 + 50, 70 +
  // 20), that is (70, 90), from the finger.
  brushProbe_->setPosition(brush_->getPosition() + kBrushProbe);
  if (!boxesMeet(brushProbe_, teethTarget_)) {
    pauseSound(state_.brushSoundId);
    return;
  }
  resumeSound(state_.brushSoundId);
  if (markers_) markers_->IndicationHide();
  // Counts moves that touch the teeth, not whole strokes; a move that misses them has returned
  // above. The count survives letting go, so brushing resumes where it stopped.
  const int before = state_.brushStrokes++;
  // The foam thickens every ten strokes; the fiftieth ends the step.
  if (before % 10 == 9 && before < 40) {
    for (Sprite* foam : teethFoam_) setAlpha(foam, 50 * (before + 1) / 10);
  }
  if (before == kBrushMovesToFinish - 1) finishBrush();
}

void Phase1_DurteView::finishBrush() {
  for (Sprite* foam : teethFoam_) setAlpha(foam, 255);
  // The step moves on and the hand is emptied here, so lifting the finger does not run the brush's
  // release, which would light its icon again.
  state_.step = kGlass;
  state_.currentTool = kNoTool;
  state_.toolHeld = false;
  toolBurst(kTeethBurst);
  pulseIcon(glass_);
  glideHome(brush_, kBrushDone);
  fadeIconTo(brushIcon_, kIconLocked);
  plateLayer_->runAction(engine::MoveTo::create(1, {0, 0}));
  stopSound(state_.brushSoundId);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::moveGlass() {
  showButtons(false);
  glass_->setPosition(state_.touchPoint + kGlassGrip);
  // The mouth marker set by pickGlass is itself the target, so the test needs markers_ and has to
  // come before IndicationHide.
  if (!markers_ || !boxesMeet(glass_, markers_->indicationMarkers[0])) return;
  markers_->IndicationHide();
  state_.toolHeld = false;
  // No tool belongs to this step, so nothing can be picked up until the step changes again.
  state_.step = kGargle;
  state_.currentTool = kNoTool;
  glass_->runAction(engine::MoveTo::create(0.2, kGlassAtMouth));
  later(0.5f, "GlassAnimation", &Phase1_DurteView::GlassAnimation);
}

void Phase1_DurteView::moveTweezers() {
  showButtons(false);
  openTweezers_->setPosition(state_.touchPoint + kTweezersGrip);
  // Both tweezers follow the finger although one of them is transparent, so swapping open for
  // closed needs no repositioning.
  closedTweezers_->setPosition(state_.touchPoint + kTweezersGrip);
  tweezersProbe_->setPosition(openTweezers_->getPosition() + kTweezersProbe);
  // Set when a load is laid on the tray. While it holds, the tweezers still follow the finger but
  // neither pluck nor lay down.
  if (state_.plateBusy) return;
  // Loaded tweezers can only deliver, so splinters passed on the way to the tray stay in.
  if (state_.holdingPiece) {
    if (boxesMeet(tweezersProbe_, trayHand_)) layOnTray();
  } else {
    pluckSplinters();
  }
}

// Every splinter in the tweezers goes onto the plate, not only the last one.
void Phase1_DurteView::layOnTray() {
  playOnce("object put in plate.mp3");
  state_.holdingPiece = false;
  state_.plateBusy = true;
  for (size_t j = 0; j < kSplinterCount; ++j) {
    if (!state_.heldPieces[j]) continue;
    state_.heldPieces[j] = false;
    setAlpha(heldSplinters_[j], 0);
    heldSplinters_[j]->setPosition(kParking);
    setAlpha(traySplinters_[j], 255);
  }
  setAlpha(tweezersTip_, 0);
  setAlpha(closedTweezers_, 0);
  setAlpha(openTweezers_, kIconOpen);
  toolBurst(trayHand_->getPosition() + kTrayOffset);
  sendTrayBack();
  later(1.3f, "PlacedTray", &Phase1_DurteView::PlacedTray);
  // piecesPlucked counts splinters taken out, including those dropped earlier, so the step ends
  // when the load that contains the last one arrives, however many trips it took.
  if (state_.piecesPlucked >= kSplinterCount) finishTweezers();
}

void Phase1_DurteView::finishTweezers() {
  playOnce("PARTICLE 1.mp3");
  if (engine::ParticleSystem* burst =
          AddParticle(this, "ToolCompleteParticle.plist", trayHand_->getPosition() + kTrayOffset,
                      false, false, 10000000))
    setScreenScale(burst);
  later(0.2f, "Happy", &Phase1_DurteView::Happy);
  state_.currentTool = kNoTool;
  setTick(kSplinterTick);
  state_.step = kSoap;
  // Keeps onTouchEnded from running releaseTweezers, which would handle the end of this step a
  // second time.
  state_.toolHeld = false;
  setAlpha(tweezersIcon_, kIconLocked);
  setAlpha(soapIcon_, kIconOpen);
  sendTrayBack();
  glideHome(openTweezers_, kTweezersDone);
  fadeIconTo(tweezersIcon_, kIconLocked);
  pulseIcon(soapIcon_);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

// Every splinter under the probe comes out in the same move, and each counts.
void Phase1_DurteView::pluckSplinters() {
  for (size_t j = 0; j < kSplinterCount; ++j) {
    Sprite* splinter = splinters_[j];
    if (!boxesMeet(tweezersProbe_, splinter)) continue;
    playOnce("object pluck.mp3");
    state_.holdingPiece = true;
    ++state_.piecesPlucked;
    setAlpha(openTweezers_, 0);
    setAlpha(closedTweezers_, 255);
    setAlpha(tweezersTip_, 255);
    setAlpha(heldSplinters_[j], 255);
    setAlpha(splinter, 0);
    // The loop does not ask whether a splinter is already out; moving it to kParking is what keeps
    // the probe from meeting and counting it again.
    splinter->setPosition(kParking);
    state_.spotPoints[j] = kParking;
    state_.heldPiece = static_cast<int>(j);
    state_.heldPieces[j] = true;
    // The tray may still be sliding away from the last delivery, so that move is stopped before it
    // is called in.
    trayLayer_->stopAllActions();
    trayLayer_->runAction(engine::MoveTo::create(0.2, {0, 0}));
    if (markers_) (markers_->*kHideSpot[j])();
  }
}

void Phase1_DurteView::moveSoap() {
  showButtons(false);
  soap_->setPosition(state_.touchPoint + kSoapGrip);
  soapProbe_->setPosition(soap_->getPosition());
  for (Sprite* blob : foam_) {
    if (!boxesMeet(soapProbe_, blob)) {
      pauseSound(state_.scrubSoundId);
      continue;
    }
    // The background's action list serves as a timer: the delay run on it lasts kBubblesGate
    // seconds, and no new bubbles loop starts until it is over. releaseTool clears the list, so
    // the next soaping starts the loop at once.
    if (background_->getNumberOfRunningActions() == 0) {
      // One bubbles loop at a time: the one it replaces stops.
      stopSound(state_.bubblesSoundId);
      state_.bubblesSoundId = playLoop("Bubbles (2).mp3");
      background_->runAction(engine::DelayTime::create(kBubblesGate));
    }
    shutEyes();
    resumeSound(state_.scrubSoundId);
    // Only a blob that is still transparent counts, so rubbing the same place twice adds nothing.
    if (blob->getOpacity() == 0) {
      ++state_.soapFoamShown;
      setAlpha(blob, 255);
    }
  }
  // 53 of the 54 blobs are enough, so the player need not hunt for the last one.
  if (state_.soapFoamShown >= kSoapBlobsToFinish) finishSoap();
}

void Phase1_DurteView::finishSoap() {
  stopSound(state_.bubblesSoundId);
  // This also silences the scrub loop, which is not stopped by its id here.
  engine::AudioEngine::getInstance()->stopAllEffects();
  setTick(kSoapTick);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  state_.step = kShower;
  state_.toolHeld = false;
  toolBurst(kWashBurst);
  setAlpha(showerIcon_, kIconOpen);
  setAlpha(soapIcon_, kIconLocked);
  setAlpha(soapDishIcon_, kIconLocked);
  soapProbe_->setPosition(kSoapDone);
  glideHome(soap_, kSoapDone);
  fadeIconTo(soapIcon_, kIconLocked);
  pulseIcon(showerIcon_);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::moveShower() {
  showButtons(false);
  shower_->setPosition(state_.touchPoint + kShowerGrip);
  if (spray_) spray_->setPosition(shower_->getPosition() + kSprayOffset);
  // The bar that washes off mud and foam ends up at (-700 + 910, -350 + 150), that is (210, -200),
  // from the finger.
  showerBar_->setPosition(shower_->getPosition() + kShowerBar);
  for (Sprite* drop : drops_) {
    // A drop that is already visible is skipped, so each is counted once. dropsShown is the number
    // the towel later has to wipe away.
    if (drop->isVisible() || !state_.waterRect.intersectsRect(drop->getBoundingBox())) continue;
    ++state_.dropsShown;
    drop->setVisible(true);
  }
  for (Sprite* mud : mud_) {
    if (mud->getOpacity() == 255 && boxesMeet(showerBar_, mud)) setAlpha(mud, 0);
  }
  for (Sprite* blob : foam_) {
    if (!boxesMeet(showerBar_, blob)) continue;
    if (blob->getOpacity() != 0) {
      // Each move under the bar takes 3 off, so a full blob needs 85 moves to go from 255 to 0.
      // The next move that meets it parks it and takes it off the count; parking keeps it from
      // being counted off twice.
      setAlpha(blob, std::max(0, blob->getOpacity() - 3));
    } else {
      blob->setPosition(kParking);
      --state_.soapFoamShown;
    }
  }
  if (state_.soapFoamShown <= 0) finishShower();
}

void Phase1_DurteView::finishShower() {
  // A blob the soap missed is transparent from the start and is counted off as well, so the count
  // can reach zero with foam still showing. This hides what is left.
  for (Sprite* blob : foam_) setAlpha(blob, 0);
  BlinkingEyeExpression();
  stopSound(state_.showerSoundId);
  later(0.2f, "final_happy", &Phase1_DurteView::final_happy);
  setTick(kShowerTick);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  state_.step = kTowel;
  // Emptying the hand keeps the shower's release from running when the finger lifts, which would
  // light its icon again.
  state_.toolHeld = false;
  toolBurst(kWashBurst);
  showerBar_->setPosition(kShowerHome);
  glideHome(shower_, kShowerHome);
  if (spray_) spray_->stopSystem();
  setAlpha(showerIcon_, kIconLocked);
  setAlpha(towelIcon_, kIconOpen);
  fadeIconTo(showerIcon_, kIconLocked);
  pulseIcon(towelIcon_);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

void Phase1_DurteView::moveTowel() {
  showButtons(false);
  shutEyes();
  if (boxesMeet(body_, towel_)) {
    resumeSound(state_.towelSoundId);
  } else {
    pauseSound(state_.towelSoundId);
  }
  towel_->setPosition(state_.touchPoint + kTowelGrip);
  towelProbe_->setPosition(towel_->getPosition());
  for (Sprite* drop : drops_) {
    if (drop->isVisible() && boxesMeet(towelProbe_, drop)) {
      drop->setVisible(false);
      --state_.dropsShown;
    }
    // Tested after every drop, wiped or not, so a count left at zero would end the step again for
    // each drop still to come. finishTowel prevents that by raising the count. If no drop was
    // showing, the towel's first move ends the step.
    if (state_.dropsShown <= 0) finishTowel();
  }
}

void Phase1_DurteView::finishTowel() {
  BlinkingEyeExpression();
  later(0.2f, "Happy", &Phase1_DurteView::Happy);
  setTick(kTowelTick);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  stopSound(state_.towelSoundId);
  // The loop in moveTowel is still running when this is called; moving the probe away keeps it
  // from wiping at its old place.
  towelProbe_->setPosition(kParking);
  // High enough that the rest of this move's drops cannot end the step again.
  state_.dropsShown = 50;
  state_.toolHeld = false;
  glideHome(towel_, kTowelDone);
  fadeIconTo(towelIcon_, kIconLocked);
  toolBurst(kWashBurst);
  state_.step = kDone;
  state_.currentTool = kNoTool;
  later(0.5f, "Level_Complate", &Phase1_DurteView::Level_Complate);
}

// --- touch end ----------------------------------------------------------------------------

void Phase1_DurteView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  showButtons(true);
  // Only a tool still in the hand is sent home; a step completed during this touch has already
  // emptied the hand and sent its tool off.
  if (state_.toolHeld) releaseTool();
  // The loops are stopped on every lift, whatever was held, so that none outlasts the touch.
  stopSound(state_.brushSoundId);
  stopSound(state_.showerSoundId);
  stopSound(state_.scrubSoundId);
  stopSound(state_.towelSoundId);
  // The guard is not dropped at once: its handler is called 0.7 s after the lift, which leaves the
  // tools time to glide home.
  if (state_.touchGuard) later(0.7f, "ManageMultiTouch", &Phase1_DurteView::ManageMultiTouch);
}

void Phase1_DurteView::releaseTool() {
  // Kept in a local because the state is cleared before the switch needs to know which tool it
  // was.
  const Tool tool = state_.currentTool;
  state_.currentTool = kNoTool;
  state_.toolHeld = false;
  switch (tool) {
    case kDressTool:
      // Undoes the raise to 10 that moveDress made for the drag.
      rig_->reorderChild(dress_, 8);
      if (markers_) markers_->IndicationHide();
      // A quick tap lets go while the bins still move in: stopped first, they stay away.
      for (Sprite* bin : {binBack_, binFront_}) {
        bin->stopAllActions();
        bin->setPosition(kBinsAway);
      }
      dress_->runAction(engine::MoveTo::create(0.2, kDressHome));
      later(1, "ClothPlaced", &Phase1_DurteView::ClothPlaced);
      break;
    case kBrushTool:
      if (markers_) markers_->IndicationHide();
      pulseIcon(brushIcon_);
      glideHome(brush_, kBrushHome);
      fadeIconTo(brushIcon_, kIconOpen);
      break;
    case kGlassTool:
      if (markers_) markers_->IndicationHide();
      glass_->runAction(engine::MoveTo::create(0.1, kGlassHome));
      pulseIcon(glass_);
      break;
    case kTweezersTool:
      releaseTweezers();
      break;
    case kSoapTool:
      // Ends the delay that gates the bubbles loop. Its sound is stopped next, so without this a
      // quick new pick would scrub in silence until the delay ran out.
      background_->stopAllActions();
      stopSound(state_.bubblesSoundId);
      BlinkingEyeExpression();
      normal_expression();
      pulseIcon(soapIcon_);
      glideHome(soap_, kSoapHome);
      fadeIconTo(soapIcon_, kIconOpen);
      break;
    case kShowerTool:
      normal_expression();
      pulseIcon(showerIcon_);
      glideHome(shower_, kShowerHome);
      if (spray_) {
        spray_->stopSystem();
        spray_->runAction(engine::MoveTo::create(0.1, kSprayHome));
      }
      fadeIconTo(showerIcon_, kIconOpen);
      break;
    case kTowelTool:
      BlinkingEyeExpression();
      pulseIcon(towelIcon_);
      glideHome(towel_, kTowelHome);
      fadeIconTo(towelIcon_, kIconOpen);
      break;
    default:
      break;
  }
}

// There are three outcomes: empty tweezers just go home; a dropped load with splinters still to
// pluck leaves the step open; dropping the last load ends the step much as finishTweezers does,
// with the burst at a fixed point instead of the tray.
void Phase1_DurteView::releaseTweezers() {
  normal_expression();
  if (markers_)
    for (HideSpot hide : kHideSpot) (markers_->*hide)();
  if (!state_.holdingPiece) {
    pulseIcon(tweezersIcon_);
    glideHome(openTweezers_, kTweezersHome);
    fadeIconTo(tweezersIcon_, kIconOpen);
    return;
  }
  dropHeldSplinters();
  // Dropped splinters were counted when plucked, so this asks whether any are still in, not how
  // many reached the tray.
  if (state_.piecesPlucked < kSplinterCount) {
    pulseIcon(tweezersIcon_);
    return;
  }
  later(0.2f, "Happy", &Phase1_DurteView::Happy);
  setAlpha(tweezersIcon_, kIconLocked);
  setAlpha(soapIcon_, kIconOpen);
  setAlpha(soapDishIcon_, kIconOpen);
  setTick(kSplinterTick);
  later(0.5f, "StatusBarParticle", &Phase1_DurteView::StatusBarParticle);
  state_.step = kSoap;
  toolBurst(kDroppedSplinterBurst);
  glideHome(openTweezers_, kTweezersDone);
  fadeIconTo(tweezersIcon_, kIconLocked);
  pulseIcon(soapIcon_);
  later(0.2f, "All_Vocal", &Phase1_DurteView::All_Vocal);
}

// Let go before the plate: every splinter in the tweezers falls off the screen
// (and still counts).
void Phase1_DurteView::dropHeldSplinters() {
  normal_expression();
  setTick(kSplinterTick);
  later(1.3f, "PlacedTray", &Phase1_DurteView::PlacedTray);
  state_.holdingPiece = false;
  setAlpha(tweezersTip_, 0);
  setAlpha(closedTweezers_, 0);
  setAlpha(openTweezers_, kIconOpen);
  sendTrayBack();
  for (size_t j = 0; j < kSplinterCount; ++j) {
    if (!state_.heldPieces[j]) continue;
    // Cleared at once, so that layOnTray on a later trip does not put a fallen splinter on the
    // tray.
    state_.heldPieces[j] = false;
    // Falls 1500 units in one second and is hidden only afterwards, so the fall itself can be
    // seen.
    heldSplinters_[j]->runAction(
        engine::Sequence::create(engine::MoveBy::create(1, {0, -1500}), engine::Hide::create()));
  }
  glideHome(openTweezers_, kTweezersHome);
  fadeIconTo(tweezersIcon_, kIconOpen);
}
