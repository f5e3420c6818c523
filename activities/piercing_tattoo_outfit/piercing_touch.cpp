// The touch start of the piercing scenes: the input gate, the tool picks and
// the jewellery panel.

#include "activities/piercing_tattoo_outfit/piercing_layout.h"
#include "activities/piercing_tattoo_outfit/piercing_scene.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/design_space.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/leaving_press.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_helpers.h"

using engine::Sprite;
using engine::Vec2;
using namespace piercing;

namespace {

// An endless swing between -20 and +20 degrees.
void rock(engine::Node* node) {
  // Both turns go to absolute angles, so the first one, from 0 to -20, covers half the arc of the
  // later ones in the same time. It runs until stopRocking.
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(kRockSeconds, -kRockDegrees),
                               engine::RotateTo::create(kRockSeconds, kRockDegrees))));
}

void stopRocking(engine::Node* node) {
  // Both steps are needed: stopping alone would leave the node tilted at the angle it had reached.
  // Other actions on the node end as well, not just the swing.
  node->setRotation(0);
  node->stopAllActions();
}

}  // namespace

// Returning true claims the touch, so its moves and its end reach the scene; false drops the rest
// of it. Tool icons are tried before the soaked cotton, and the jewellery comes last.
bool PiercingScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  state_.touchPoint = toLayer(touch);
  const Vec2 p = state_.touchPoint;
  if (popup_open) return true;
  // Running actions on the background are the input gate. Besides the cool-down started below, the
  // voice delays that other methods run on the same node hold it shut, and it opens when the last
  // of them ends.
  if (background_->getNumberOfRunningActions() > 0) return false;
  background_->runAction(engine::DelayTime::create(kCoolDown));

  if (boxHolds(levelButton_, p)) {
    pressLeavingButton(*this, *levelButton_, [this] { onBackToLevels(); });
    return false;
  }
  if (doneButton_->isVisible() && !state_.doneTapped && boxHolds(doneButton_, p)) {
    pressDone();
    return false;
  }
  // With the gun in place, this touch may be the firing swipe, so the point its length is measured
  // from is set now for onTouchEnded.
  if (state_.gunPlaced) {
    hint_->HideHint();
    state_.gunOrigin = config_.gunOrigin;
  }
  // The panels get the world location because each converts it to its own space; the point p is in
  // the layer's space and suits the layer's own sprites.
  if (pickIcon(touch->getLocation())) return true;
  if (state_.cottonSoaked && boxHolds(cotton_, p)) pickUpSoakedCotton();
  // Scale 1 marks the panel as open, and pickJewellery sets it.
  if (jewelleryPanel_->getScale() != 1) return true;
  chooseItems(touch->getLocation());
  switchTabs(touch->getLocation());
  return true;
}

bool PiercingScene::pickIcon(Vec2 world) {
  // A panel at scale 0 has empty boxes: nothing on it can be hit.
  if (toolPanel_->getScale() == 0) return false;
  const Vec2 p = toolPanel_->convertToNodeSpace(world);
  for (int t = 0; t < kToolCount; ++t) {
    Sprite* icon = icons_[static_cast<size_t>(t)];
    if (!boxHolds(icon, p) || icon->getOpacity() != kPickable) continue;
    TapSound();
    // Set before pickTool, which may replace it with kSoakedCotton.
    state_.selectedTool = t;
    pickTool(t);
    return true;
  }
  return false;
}

void PiercingScene::pickTool(int tool) {
  if (tool == kJewellery) {
    pickJewellery();
    return;
  }
  // Set before the step checks below, so a tool refused there still counts as held; onTouchMoved
  // repeats the check before moving it.
  state_.toolHeld = true;
  const Vec2 held = state_.touchPoint + kHeldAboveFinger;
  Sprite* icon = icons_[static_cast<size_t>(tool)];
  switch (tool) {
    case kMarker:
      hint_->HideHint();
      hint_->RoundHint(targetProbe_->getPosition(), 0.1f);
      icon->setVisible(false);
      reachMoment(Moment::MarkerPicked);
      marker_->setScale(1);
      marker_->setPosition(held);
      sayVoice(kMarkVoice);
      break;
    case kCotton:
      if (!stepsDone(1)) return;
      icon->setVisible(false);
      reachMoment(Moment::CottonPicked);
      // For cotton that is already soaked, the moves must rub the target and not dip again, so the
      // selection switches tool.
      if (state_.cottonSoaked) {
        state_.selectedTool = kSoakedCotton;
      } else {
        sayVoice(kCottonVoice);
        hint_->HideHint();
        hint_->RoundHint(kBowlOut, 0.2f);
      }
      cotton_->setScale(1);
      cotton_->setPosition(held);
      bowl_->runAction(engine::MoveTo::create(0.1, kBowlOut));
      break;
    case kGun:
      if (!stepsDone(2)) return;
      hint_->HideHint();
      hint_->RoundHint(targetProbe_->getPosition(), 0.2f);
      icon->setVisible(false);
      reachMoment(Moment::GunPicked);
      gun_->setScale(1);
      gun_->setPosition(held);
      break;
    case kWipe:
      if (!stepsDone(3)) return;
      // The placed gun has been kept in mind until now. Clearing it stops later touch ends from
      // considering a shot and later touch starts from hiding the hint on its account.
      state_.gunPlaced = false;
      hint_->HideHint();
      hint_->RoundHint(targetProbe_->getPosition(), 0.2f);
      icon->setVisible(false);
      reachMoment(Moment::WipePicked);
      wipe_->setScale(1);
      wipe_->setPosition(held);
      break;
    default:
      break;
  }
}

// Swaps the tool panel for the jewellery panel. The touch that does this returns straight after
// pickIcon, so it cannot also choose an item.
void PiercingScene::pickJewellery() {
  if (!stepsDone(kStepCount)) return;
  rock(ringTab_);
  background_->runAction(engine::Sequence::create(
      engine::DelayTime::create(kJewelleryVoiceAfter),
      engine::CallFunc::create([this] { sayVoice(kStylishJewelleryVoice); })));
  hint_->HideHint();
  toolPanel_->runAction(engine::MoveTo::create(kPanelSlideSeconds, kToolPanelAway));
  // Scale 0 takes effect at once, ahead of the slide, and from then on pickIcon gives up
  // immediately.
  toolPanel_->setScale(0);
  jewelleryPanel_->setScale(1);
  jewelleryPanel_->runAction(engine::MoveTo::create(kPanelSlideSeconds, Vec2(0, 0)));
  state_.ringTabActive = true;
}

// The cotton stays where it lies until the first move brings it to the finger.
void PiercingScene::pickUpSoakedCotton() {
  TapSound();
  hint_->HideHint();
  hint_->RoundHint(targetProbe_->getPosition(), 0.2f);
  state_.toolHeld = true;
  state_.selectedTool = kSoakedCotton;
}

// --- the jewellery panel --------------------------------------------------------

void PiercingScene::chooseItems(Vec2 world) {
  const Vec2 p = jewelleryPanel_->convertToNodeSpace(world);
  auto choosable = [p](const Sprite* item) {
    // Items of the hidden kind are at scale 0 and fail here. The item chosen last is rocking,
    // which is a running action, so it cannot be chosen again until another of its kind stops it.
    return boxHolds(item, p) && item->getScale() == 1 && item->getNumberOfRunningActions() == 0;
  };
  for (int n = 1; n <= kItemCount; ++n) {
    if (choosable(ring(n))) {
      chooseItem(true, n);
      return;
    }
    if (choosable(stud(n))) {
      chooseItem(false, n);
      // With studSearchGoesOn, a later ring or stud whose box also holds the point can be chosen
      // by the same touch; a ring hit ends the search at once.
      if (!config_.studSearchGoesOn) return;
    }
  }
}

void PiercingScene::chooseItem(bool isRing, int n) {
  auto& items = isRing ? rings_ : studs_;
  // Stops only this kind, so a chosen ring and a chosen stud can rock together.
  for (Sprite* item : items) stopRocking(item);
  rock(items[static_cast<size_t>(n - 1)]);
  TapSound();
  Sprite* worn = isRing ? heroineRing_ : heroineStud_;
  worn->setScale(designScaleMean());
  worn->setTexture(numberedFile(isRing ? config_.ringPattern : config_.studPattern, n));
  particles_->ResetParticle(false, worn->getPosition(), 0.2f);
  if (isRing) {
    state_.ringChoice = n;
    state_.ringChosen = 1;
  } else {
    state_.tattooChoice = n;
    state_.tattooChosen = 1;
  }
  const int draw = engine::Random::shared().uniformInt(1, kPraiseDraws);
  // Draws start at 1 and the table at 0, so a draw of 1 reads entry 0. A null entry means no
  // praise this time.
  if (const char* praise = piercingPraiseVoices[static_cast<size_t>(draw - 1)]) sayVoice(praise);
}

void PiercingScene::switchTabs(Vec2 world) {
  const Vec2 p = jewelleryPanel_->convertToNodeSpace(world);
  if (boxHolds(ringTab_, p) && !state_.ringTabActive) {
    showKind(true);
  } else if (boxHolds(studTab_, p) && !state_.studTabActive) {
    showKind(false);
  }
}

// Items scale to 1 or 0, and both the scaling action and the final 0 make chooseItems pass them
// over. The voice delay runs on the background and so holds off touches until it ends.
void PiercingScene::showKind(bool showRings) {
  stopRocking(showRings ? studTab_ : ringTab_);
  rock(showRings ? ringTab_ : studTab_);
  TapSound();
  const char* voice = showRings ? kRingsVoice : kStudsVoice;
  background_->runAction(
      engine::Sequence::create(engine::DelayTime::create(kJewelleryVoiceAfter),
                               engine::CallFunc::create([this, voice] { sayVoice(voice); })));
  state_.ringTabActive = showRings;
  state_.studTabActive = !showRings;
  for (int n = 1; n <= kItemCount; ++n) {
    ring(n)->runAction(engine::ScaleTo::create(kItemScaleSeconds, showRings ? 1.0f : 0.0f));
    stud(n)->runAction(engine::ScaleTo::create(kItemScaleSeconds, showRings ? 0.0f : 1.0f));
  }
}
