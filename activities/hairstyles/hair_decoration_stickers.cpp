// The stickers of the accessory level: taking one from the item panel,
// selecting, dragging, turning and pinching it, the pin pictures, deleting.
#include <algorithm>
#include <cmath>

#include "activities/hairstyles/hair_decoration_sticker.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/touch.h"
#include "game_state/globals.h"
#include "shell/demo_class.h"
#include "toolkit/hint_animation.h"
#include "toolkit/hit_test.h"
#include "toolkit/image_change.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"

using engine::Vec2;
using namespace hair_decoration;

namespace {

constexpr int kStickerZ = 10;
constexpr int kHeldZ = 12;
constexpr int kNewCloseMarkZ = 10;
constexpr int kReleasedCloseMarkZ = 6;
constexpr float kTouchLockAfterTake = 0.5f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr const char* kEnableTouchKey = "HairDecorationView.EnableTouch";
constexpr const char* kCheckDoneKey = "HairDecorationView.CheckDone";

// Praise by the number drawn from 1 to 12; the even numbers say nothing.
constexpr const char* kPraise[] = {
    "amazing.mp3", nullptr, "favourite.mp3", nullptr, "very unique.mp3", nullptr,
    "stylish.mp3", nullptr, "superb.mp3",    nullptr, "pretty.mp3",      nullptr,
};

}  // namespace

std::vector<HairDecorationSticker*> HairDecorationView::stickers() const {
  std::vector<HairDecorationSticker*> found;
  for (engine::Node* child : getChildren()) {
    if (auto* sticker = dynamic_cast<HairDecorationSticker*>(child)) found.push_back(sticker);
  }
  std::ranges::sort(found, [](const auto* a, const auto* b) { return a->getTag() > b->getTag(); });
  return found;
}

void HairDecorationView::update(float /*dt*/) {
  const bool any = !stickers().empty();
  stickerHint_->setVisible(any);
  deleteIcon_->setVisible(any);
}

// --- taking ---------------------------------------------------------------------

void HairDecorationView::takeItem(int category, int item) {
  state_.used[static_cast<size_t>(category)] = true;
  schedule([this](float) { CheckDone(); }, kCheckDoneKey);
  if (P21HintObj) P21HintObj->HideHint();
  TapSound();
  ScaleInOutEffectOnce(icon(category, item));
  touchListener_->setEnabled(false);
  unschedule(kEnableTouchKey);
  scheduleOnce([this](float) { EnableTouch(); }, kTouchLockAfterTake, kEnableTouchKey);
  StickerAppreciation();

  ++state_.tagCounter;
  HairDecorationSticker* sticker = HairDecorationSticker::create(
      stickerFile(category, item), category, category == kPins ? item : 0);
  if (!sticker) return;
  addChild(sticker, kStickerZ, state_.tagCounter);
  sticker->setPosition(kNewSticker);
  sticker->addCloseMark(kNewCloseMarkZ);
}

void HairDecorationView::StickerAppreciation() {
  auto* audio = engine::AudioEngine::getInstance();
  audio->stopEffect(state_.voiceId);
  const int draw = engine::Random::shared().uniformInt(1, 12);
  if (const char* praise = kPraise[draw - 1]) state_.voiceId = audio->playEffect(praise);
}

// --- deleting -------------------------------------------------------------------

void HairDecorationView::setDeleteMode(bool on) {
  state_.deleteMode = on;
  for (HairDecorationSticker* sticker : stickers()) sticker->showCloseMark(on);
}

// A shown close mark deletes its sticker; the delete icon switches delete
// mode; any other touch leaves it. True when the touch was used up here.
bool HairDecorationView::deleteSteps() {
  const Vec2 world = convertToWorldSpace(state_.touchPoint);
  for (HairDecorationSticker* sticker : stickers()) {
    engine::Sprite* mark = sticker->closeMark();
    if (!mark || !boxHolds(mark, sticker->convertToNodeSpace(world))) continue;
    TapSound();
    deleteSticker(sticker);
    TapSound();
    return true;
  }
  // While a finger holds a sticker its close mark must stay hidden, or another
  // finger could delete the sticker from under it.
  if (!state_.selected && deleteIcon_->isVisible() && boxHolds(deleteIcon_, state_.touchPoint)) {
    TapSound();
    setDeleteMode(!state_.deleteMode);
    return true;
  }
  setDeleteMode(false);
  return false;
}

void HairDecorationView::deleteSticker(HairDecorationSticker* sticker) {
  if (sticker == state_.selected) clearSelection();
  sticker->removeFromParent();
}

// --- selecting and gestures -----------------------------------------------------

void HairDecorationView::selectSticker() {
  for (HairDecorationSticker* sticker : stickers()) {
    if (!boxHolds(sticker, state_.touchPoint)) continue;
    demoClass::setMultiTouchOn(true);
    stickerHint_->setOpacity(0);
    deleteIcon_->setOpacity(0);
    levelButton_->setVisible(false);
    setDeleteMode(false);
    TapSound();
    state_.selected = sticker;
    state_.selectedTag = sticker->getTag();
    if (state_.currentCategory == kPins)
      sticker->setOpacity(HairDecorationSticker::kPinMarkOpacity);
    if (sticker->hasPinMark() && sticker->pinNumber() != 0)
      sticker->runAction(ImageChange::create(loosePinFile(sticker->pinNumber()), 0));
    reorderChild(sticker, kHeldZ);
    state_.dragOn = true;
    state_.gesturesOn = true;
    return;
  }
}

void HairDecorationView::stickerGestures(const std::vector<engine::Touch*>& touches) {
  if (!state_.selected) return;
  if (touches.size() == 2 && state_.gesturesOn) {
    turnAndPinch(*touches[0], *touches[1]);
  } else if (touches.size() == 1 && state_.dragOn && state_.gesturesOn) {
    state_.selected->setPosition(state_.selected->getPosition() + touches.front()->getDelta());
  }
}

// The sticker ends at the direction from the second finger to the first
// (clockwise from straight up); the first two-finger move of a visit only
// records it. The scale follows the fingers' spread within the pinch limits.
void HairDecorationView::turnAndPinch(const engine::Touch& first, const engine::Touch& second) {
  HairDecorationSticker* sticker = state_.selected;
  sticker->setRotation(state_.fingerAngle);
  const Vec2 a = first.getLocation();
  const Vec2 b = second.getLocation();
  const float angle = std::atan2(a.x - b.x, a.y - b.y) * kDegreesPerRadian;
  state_.fingerAngle = angle;
  if (state_.turningStarted)
    sticker->setRotation(angle - state_.previousAngle + sticker->getRotation());
  state_.previousAngle = angle;

  // Fingers that met give no ratio; any spread at all does.
  const float before = first.getPreviousLocation().distance(second.getPreviousLocation());
  if (before > 0) {
    const float scale = sticker->getScale() * a.distance(b) / before;
    if (scale > state_.pinchMin && scale < state_.pinchMax) sticker->setScale(scale);
  }
  state_.turningStarted = true;
}

// --- release --------------------------------------------------------------------

void HairDecorationView::ToolTouchEnd() {
  stickerHint_->setOpacity(255);
  deleteIcon_->setOpacity(255);
  levelButton_->setVisible(true);
  if (HairDecorationSticker* sticker = state_.selected) {
    if (sticker->hasPinMark() && designLook(design_).releaseHolds(state_.touchPoint) &&
        sticker->pinNumber() != 0)
      sticker->runAction(ImageChange::create(pinnedPinFile(sticker->pinNumber()), 0));
    ++state_.tagCounter;
    sticker->retag(state_.tagCounter, kReleasedCloseMarkZ);
  }
  clearSelection();
}

void HairDecorationView::clearSelection() {
  state_.selected = nullptr;
  state_.dragOn = false;
  state_.gesturesOn = false;
}
