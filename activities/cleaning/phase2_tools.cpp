// The second phase's three touch handlers: a touch start picks the icon of
// the current step or taps a germ, its moves work the step, its end puts the
// tool away at once.

#include <cmath>

#include "activities/cleaning/cleanup_common.h"
#include "activities/cleaning/face_rig.h"
#include "activities/cleaning/phase2_second_view.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/design_space.h"
#include "toolkit/hit_test.h"
#include "toolkit/leaving_press.h"

using engine::Sprite;
using engine::Vec2;
using namespace phase2;
using namespace cleanup;

namespace {

// A touch start sets a held flag for each icon that answers, moves run the step of each set flag,
// and the touch end clears the flags and swaps the tool sprites back for their icons. Flags and
// counters live in state_, and the three handlers refresh touchPoint first because the hit tests
// read it. Opacity doubles as progress: icons, oil marks, tangles and germs are tested against
// thresholds, so changing a fade can change what counts as done. Steps that animate also start
// named timers, whose delays have to outlast the actions they follow.
constexpr const char* kTap = "Tap Button.mp3";
// Marks a germ as hit: tapGerms accepts only full opacity 255, so a germ lowered to 230 cannot be
// counted twice.
constexpr uint8_t kTapped = 230;

}  // namespace

// --- touch start ------------------------------------------------------------------

bool second_view::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // The popup claims the touch, but no icon or germ is tested under it.
  if (popup_open) return true;
  if (pressLevelButton()) return false;
  pickTools();
  return true;
}

bool second_view::pressLevelButton() {
  // The button is dead while magnifierBusy is set, which runs from the drop of the magnifier in
  // moveMagnifier to the close button in pickTools.
  if (state_.magnifierBusy || !boxHolds(levelButton_, state_.touchPoint)) return false;
  pressLeavingButton(*this, *levelButton_, [this] { onBackToLevels(); });
  return true;
}

// An icon answers while it is open (above `above`) and the magnified view is
// not over the panel.
bool second_view::iconReady(int number, int above) const {
  const Sprite* sprite = icon(number);
  // The comparison is strict: with `above` at 200, an icon at opacity 200 does not answer and one
  // at 201 does.
  return boxHolds(sprite, state_.touchPoint) && !state_.magnifierOpen &&
         sprite->getOpacity() > above;
}

// The tests are separate ifs, so their order matters. Closing the magnified view clears
// magnifierOpen before tapGerms is considered, which keeps a touch on the close button from also
// squashing a germ.
void second_view::pickTools() {
  const Vec2 t = state_.touchPoint;
  if (state_.rubMode && boxHolds(rubMark_, t)) rubMark_->setVisible(true);
  if (iconReady(kMagnifier, 200)) {
    playOnce(kTap);
    state_.magnifierHeld = 1;
    // The ring is offered only while at least one louse still shows; with none left the magnifier
    // can be picked but gets no ring.
    for (Sprite* louse : lice_)
      if (louse->isVisible()) magnifierRing_->setVisible(true);
  }
  if (state_.magnifierOpen && boxHolds(closeButton_, t)) {
    playOnce(kTap);
    // The layer takes a second to leave, yet magnifierOpen drops at once, so the icons tested
    // below already answer during the slide.
    magnifierLayer_->runAction(engine::MoveTo::create(1, {0, -40000}));
    state_.magnifierOpen = 0;
    state_.magnifierBusy = false;
    icon(kMagnifier)->setVisible(true);
  }
  if (iconReady(kOilBottle, 200)) {
    state_.bottleHeld = 1;
    playOnce(kTap);
    // pour() sets a used mark to opacity 0, so only spots still waiting for oil are shown again.
    for (Sprite* mark : oilMarks_)
      if (mark->getOpacity() > 230) mark->setVisible(true);
  }
  if (iconReady(kShower, 150)) {
    // The loop starts with the touch, before any move; its id stays in effectId so that
    // releaseTools can stop it.
    state_.effectId = playLoop("HS_Shower.mp3");
    playOnce(kTap);
    state_.showerHeld = 1;
  }
  if (iconReady(kTowel, 150)) {
    playOnce(kTap);
    state_.towelHeld = 1;
  }
  if (iconReady(kComb, 200)) {
    playOnce(kTap);
    state_.combHeld = 1;
    // A hint shows if any tangle its stroke clears is still there. The stroke with hint 1 clears
    // tangles 1 and 3, so either one above 230 brings the hint up; the -1 entries are skipped
    // before they can index the array.
    for (const CombStroke& stroke : kCombStrokes) {
      for (int cleared : stroke.cleared) {
        if (cleared >= 0 && tangles_[static_cast<size_t>(cleared)]->getOpacity() > 230)
          combHints_[static_cast<size_t>(stroke.hint)]->setVisible(true);
      }
    }
  }
  if (iconReady(kCap, 200)) {
    state_.capHeld = 1;
    playOnce(kTap);
    if (!headCap_->isVisible()) capHint_->setVisible(true);
  }
  // The magnifier stays held after it has opened the view, so germs answer only once a release has
  // cleared the flag.
  if (!state_.magnifierHeld && state_.magnifierOpen) tapGerms();
}

void second_view::tapGerms() {
  for (Sprite* germ : germs_) {
    if (!boxHolds(germ, state_.touchPoint) || !germ->isVisible() || germ->getOpacity() != 255)
      continue;
    germ->setOpacity(kTapped);
    playOnce("insect kill.mp3");
    // Must come before the new actions, or it would stop the squash and the fade as well.
    germ->stopAllActions();
    engine::Animation* squash = engine::Animation::create();
    squash->addSpriteFrameWithFile("magni_germs1.png");
    squash->addSpriteFrameWithFile("magni_germsglue.png");
    squash->setDelayPerUnit(0.1f);
    germ->runAction(engine::Animate::create(squash));
    germ->runAction(engine::FadeTo::create(0.2, kTapped));
    // The first tick at 0.3 s falls after the squash, whose two frames of 0.1 s end at 0.2 s.
    every(0.3f, "lice_hide", &second_view::lice_hide);
    ++state_.germsKilled;
    // Equality makes each reaction happen once as the count climbs: the third kill hides louse 0
    // and speaks, the fourth hides louse 2.
    if (state_.germsKilled == 3) {
      playOnce("AW FEW MORE .mp3");
      lice_[0]->setVisible(false);
    }
    if (state_.germsKilled == 4) lice_[2]->setVisible(false);
  }
}

// --- touch moves ----------------------------------------------------------------------

void second_view::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  // Rubbing needs no held tool; rubMode alone lets a finger move rub, beside whatever tool flag is
  // set.
  if (state_.rubMode) rub(touch);
  if (state_.magnifierHeld) moveMagnifier();
  if (state_.bottleHeld) moveBottle();
  if (state_.showerHeld) moveShower();
  if (state_.towelHeld) moveTowel();
  if (state_.combHeld) moveComb();
  if (state_.capHeld) moveCap();
}

void second_view::rub(engine::Touch* touch) {
  showButtons(false);
  if (boxesMeet(rubProbe_, heroine_->frontHair())) {
    rubMark_->setVisible(false);
    startLoop("shampoo rub.mp3", state_.rubSoundId);
  } else {
    state_.loopReady = 1;
    stopSound(state_.rubSoundId);
    rubMark_->setVisible(false);
  }
  // Moved only now: the hair test above saw the probe where the previous move left it, while the
  // dots and puddles below see it at the finger.
  rubProbe_->setPosition(state_.touchPoint);
  paintSnapshot(touch->getLocation(), touch->getPreviousLocation());
  for (size_t i = 0; i < rubDots_.size(); ++i) {
    Sprite* dot = rubDots_[i];
    // Visibility records that a dot was counted, so each dot adds to rubDots once. The break
    // allows one new dot a move, so a fast swipe over several dots needs several moves to collect
    // them.
    if (dot->isVisible() || !boxesMeet(dot, rubProbe_)) continue;
    dot->setVisible(true);
    ++state_.rubDots;
    every(0, "dot_count_method", &second_view::dot_count_method);
    break;
  }
  for (size_t i = 0; i < oilPuddles_.size(); ++i) {
    Sprite* puddle = oilPuddles_[i];
    // Once the fade has begun the opacity is below 255, which keeps later moves from stacking
    // further fades on the puddle.
    if (boxHolds(rubProbe_, kPuddleRubs[i]) && puddle->getOpacity() == 255)
      puddle->runAction(engine::FadeTo::create(1, 0));
  }
}

// Stamps the erasing brush along the finger's path, one point apart, in screen
// coordinates; the oily hair under the snapshot shows where it has been.
void second_view::paintSnapshot(Vec2 current, Vec2 previous) {
  if (!hairPicture_) return;
  const Vec2 way = previous - current;
  // For current (100, 100) and previous (103, 104), way is (3, 4) and d is 5, so stamps fall 0 to
  // 4 points from current. The previous point is left out because the move before stamped it as
  // its own start. With no movement d is 0 and nothing is drawn.
  const float d = std::sqrt(way.x * way.x + way.y * way.y);
  const float lift = -rubProbe_->getContentSize().height / 2 + (isIphone5 ? 120 : 60);
  // The stamps share one begin and end pair; a return placed between the two would leave the
  // texture open for drawing.
  hairPicture_->begin();
  for (float i = 0; d > 0 && i < d; i += 1) {
    const Vec2 at = current + way * (i / d);
    brush_->setPosition(at.x, at.y + lift);
    hairPicture_->drawNode(brush_);
  }
  hairPicture_->end();
}

void second_view::moveMagnifier() {
  Sprite* magnifier = tool(kMagnifier);
  showButtons(false);
  magnifier->setPosition(state_.touchPoint + kToolGrip);
  magnifier->setVisible(true);
  icon(kMagnifier)->setVisible(false);
  heroine_->sad_expression();
  // The tool follows the finger in any case; the view opens only if it is neither open already nor
  // finished with.
  if (!boxesMeet(magnifier, magnifierRing_) || state_.magnifierOpen || state_.magnifierDone) return;
  state_.magnifierBusy = true;
  magnifier->setPosition(kMagnifierDropped);
  setInputOn(*this, true);
  later(0.5f, "set_touch", &second_view::set_touch);
  later(0.8f, "so_many_lice", &second_view::so_many_lice);
  later(1, "first_tool_set_position", &second_view::first_tool_set_position);
  // The layer waits 0.5 s and slides for 0.5 s, so it arrives at 1 s, just when
  // first_tool_set_position is due.
  magnifierLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                                      engine::MoveTo::create(0.5, {0, 0})));
  magnifierRing_->setVisible(false);
  // Set at once, not on arrival, so the next move cannot start a second opening while the layer is
  // still sliding.
  state_.magnifierOpen = 1;
}

void second_view::moveBottle() {
  Sprite* bottle = tool(kOilBottle);
  showButtons(false);
  bottle->setPosition(state_.touchPoint + kToolGrip);
  bottle->setVisible(true);
  icon(kOilBottle)->setVisible(false);
  for (int mark = 0; mark < kOilSpotCount && state_.bottleHeld; ++mark) {
    // The fixed point decides where to pour and the mark's opacity whether to: pour() zeroes it,
    // so a spot gets oil once.
    if (boxHolds(bottle, kOilMarks[static_cast<size_t>(mark)]) &&
        oilMarks_[static_cast<size_t>(mark)]->getOpacity() == 255)
      pour(mark);
  }
}

// Input stays off while the oil runs; the release it swallows leaves the
// bottle in the finger for the next touch.
void second_view::pour(int mark) {
  const Pour& spot = kPours[static_cast<size_t>(mark)];
  Sprite* bottle = tool(kOilBottle);
  startLoop("shampoo  drop.mp3", state_.effectId);
  showButtons(true);
  heroine_->sad_expression();
  oilMarks_[static_cast<size_t>(mark)]->setOpacity(0);
  setInputOn(*this, false);
  bottle->setPosition(spot.at);
  // Tilt, hold and return take 0.2 + 1.1 + 0.2 = 1.5 s, so the timers at 1.7 s find the bottle
  // upright again.
  bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.2, spot.tilt),
                                             engine::DelayTime::create(1.1),
                                             engine::RotateTo::create(0.2, 0)));
  // The puddle starts to grow when the tilt is complete and is full size at 1.0 s, before the
  // bottle turns back at 1.3 s.
  oilPuddles_[static_cast<size_t>(mark)]->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.2),
                               engine::ScaleTo::create(0.8, designScaleX(), designScaleY())));
  later(0.2f, "hair_animation_call", &second_view::hair_animation_call);
  later(1.7f, "set_touch", &second_view::set_touch);
  later(1.7f, "comb_sound_stop", &second_view::comb_sound_stop);
  later(1.7f, "sound_flag_method", &second_view::sound_flag_method);
  later(1.7f, "bottle_anim_complete", &second_view::bottle_anim_complete);
}

void second_view::moveShower() {
  Sprite* shower = tool(kShower);
  shower->setPosition(state_.touchPoint + kShowerGrip);
  // The spray hangs on the shower, not on the finger. A finger at (500, 600) puts the shower at
  // (-200, 300), the spray at (640, 685) and the probe at (710, 700).
  if (spray_) spray_->setPosition(shower->getPosition() + kSprayOffset);
  showerProbe_->setPosition(state_.touchPoint + kShowerProbe);
  showButtons(false);
  shower->setVisible(true);
  icon(kShower)->setVisible(false);
  heroine_->sad_expression();
  heroine_->EyeClose();
  const Vec2 probe = showerProbe_->getPosition();
  // With the probe offset of (210, 100), water works for a finger with x from 190 to 590 and y of
  // at least 400.
  if (probe.x < 400 || probe.x > 800 || probe.y < 500) return;
  every(0.55f, "water_drop_show", &second_view::water_drop_show);
  // Each move in the zone takes one step off, and the test stops it at 1: the mask never reaches 0
  // here, and 255 takes 254 moves.
  if (oilMask_->getOpacity() >= 2) oilMask_->setOpacity(oilMask_->getOpacity() - 1);
}

void second_view::moveTowel() {
  Sprite* towel = tool(kTowel);
  showButtons(false);
  towel->setPosition(state_.touchPoint + kToolGrip);
  towelProbe_->setPosition(state_.touchPoint + kToolGrip);
  towel->setVisible(true);
  icon(kTowel)->setVisible(false);
  heroine_->sad_expression();
  // At most one drop a move: the first shown one under the towel.
  for (Sprite* drop : drops_) {
    // Eyes and sound react before the visibility test, so a drop already wiped can still set them
    // off without being counted.
    if (!boxesMeet(drop, towelProbe_)) continue;
    heroine_->EyeClose();
    startLoop("towel.mp3", state_.effectId);
    if (!drop->isVisible()) continue;
    // Ends the drop's own animation first, so that nothing keeps driving it once it is hidden and
    // counted.
    drop->stopAllActions();
    drop->setVisible(false);
    ++state_.dropsWiped;
    every(0, "drop_particle_show", &second_view::drop_particle_show);
    break;
  }
}

void second_view::moveComb() {
  Sprite* comb = tool(kComb);
  showButtons(false);
  comb->setPosition(state_.touchPoint + kToolGrip);
  combProbe_->setPosition(state_.touchPoint + kCombProbe);
  comb->setVisible(true);
  icon(kComb)->setVisible(false);
  heroine_->normal_expression();
  for (const CombStroke& s : kCombStrokes) {
    // The tested tangle passes until its 1.7 s fade reaches 0; stroke() turns input off so that
    // moves in between do not start it again.
    if (boxesMeet(combProbe_, combHints_[static_cast<size_t>(s.hint)]) &&
        tangles_[static_cast<size_t>(s.tested)]->getOpacity() != 0)
      stroke(s);
  }
}

void second_view::stroke(const CombStroke& s) {
  showButtons(true);
  setInputOn(*this, false);
  startLoop("comb.mp3", state_.effectId);
  combHints_[static_cast<size_t>(s.hint)]->setVisible(false);
  // Counts strokes, not tangles: five strokes clear all six, since one of them takes two, and
  // kStrokesToFinish is 5 accordingly.
  ++state_.tanglesCombed;
  // Two swings of 0.5 + 0.5 s last 2 s, so both they and the fade are over when the timers fire at
  // 2.5 s.
  tool(kComb)->runAction(
      engine::Repeat::create(engine::Sequence::create(engine::MoveTo::create(0.5, s.swingFrom),
                                                      engine::MoveTo::create(0.5, s.swingTo)),
                             2));
  for (int cleared : s.cleared)
    if (cleared >= 0)
      tangles_[static_cast<size_t>(cleared)]->runAction(engine::FadeTo::create(1.7, 0));
  later(2.5f, "set_touch", &second_view::set_touch);
  later(2.5f, "comb_sound_stop", &second_view::comb_sound_stop);
  later(2.5f, "comb_particle", &second_view::comb_particle);
}

void second_view::moveCap() {
  Sprite* cap = tool(kCap);
  showButtons(false);
  cap->setPosition(state_.touchPoint + kToolGrip);
  cap->setVisible(true);
  icon(kCap)->setVisible(false);
  heroine_->sad_expression();
  // The cap on the head is the lock here: once it shows, further moves only carry the tool and
  // cannot restart the clock.
  if (!boxHolds(cap, kCapPoint) || headCap_->isVisible()) return;
  showButtons(true);
  state_.effectId = playOnce("cap put on head.mp3");
  state_.effectId = playOnce("LEAVE IT FOR SOME TIME .mp3");
  capHint_->setVisible(false);
  headCap_->setVisible(true);
  cap->setVisible(false);
  setInputOn(*this, false);
  clock_->runAction(engine::MoveTo::create(0.5, kClockShown));
  // A full turn in ten seconds, 36 degrees a second, beginning while the clock is still sliding
  // in.
  clockHand_->runAction(engine::RotateBy::create(kClockSeconds, kClockTurn));
  every(0, "clock_method", &second_view::clock_method);
  engine::AudioEngine::getInstance()->playBackgroundMusic("Time clock.mp3", true);
}

// --- touch end ----------------------------------------------------------------------------

void second_view::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = convertToNodeSpace(touch->getLocation());
  stopSound(state_.rubSoundId);
  showButtons(true);
  // The probe follows the finger only in rub(), so it normally lies under the release after a rub.
  // The rub mark then returns, but only while the hair snapshot still shows.
  if (boxHolds(rubProbe_, state_.touchPoint)) {
    stopSound(state_.rubSoundId);
    state_.loopReady = 1;
    if (hairSnapshot_->isVisible()) rubMark_->setVisible(true);
  }
  releaseTools();
}

// A tool let go vanishes at once and its icon shows in its place.
void second_view::releaseTools() {
  // Takes the flag by reference, so the caller has to pass the field in state_ itself; a copy
  // would leave the tool held.
  auto putAway = [this](int& held, int number) {
    held = 0;
    tool(number)->setVisible(false);
    icon(number)->setVisible(true);
  };
  auto cutLoop = [this] {
    stopSound(state_.effectId);
    state_.loopReady = 1;
  };
  // Separate ifs again: if one touch picked several tools, all of them go back.
  if (state_.magnifierHeld) {
    putAway(state_.magnifierHeld, kMagnifier);
    magnifierRing_->setVisible(false);
  }
  if (state_.bottleHeld) {
    putAway(state_.bottleHeld, kOilBottle);
    for (Sprite* mark : oilMarks_) mark->setVisible(false);
  }
  if (state_.showerHeld) {
    heroine_->BlinkingEyeExpression();
    cutLoop();
    putAway(state_.showerHeld, kShower);
    // The spray is moved far out of view instead of being stopped, so moveShower only has to place
    // it again.
    if (spray_) spray_->setPosition(kSprayParked);
    // Without this the drops would keep appearing after the shower was let go.
    unschedule("water_drop_show");
  }
  if (state_.towelHeld) {
    heroine_->BlinkingEyeExpression();
    cutLoop();
    putAway(state_.towelHeld, kTowel);
  }
  if (state_.combHeld) {
    cutLoop();
    putAway(state_.combHeld, kComb);
    // The next pick of the comb works out afresh which hints are still due.
    for (Sprite* hint : combHints_) hint->setVisible(false);
  }
  if (state_.capHeld) {
    putAway(state_.capHeld, kCap);
    capHint_->setVisible(false);
  }
}
