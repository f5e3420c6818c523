/*
 * Runs the tattoo picker as a layer that swallows touches above its opener. A thumbnail tap writes
 * the design id into a global at once and queues a hand-over, which closes the picker and calls
 * the opener's sticker; the close button and back key call popup_Close instead. Both ways pass
 * through close, which stops input and puts off the removal, so the picker still exists while the
 * opener is called. Running actions on the sprites serve as short locks against repeated taps.
 */
#include "activities/piercing_tattoo_outfit/design_selection_popup.h"

#include <string>

#include "activities/piercing_tattoo_outfit/tattoo_picture.h"
#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "game_state/globals.h"
#include "shell/screen_announcement.h"
#include "toolkit/hit_test.h"
#include "toolkit/key_listening.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/tall_layout.h"
#include "toolkit/text_format.h"
#include "toolkit/touch_listening.h"

using engine::Sprite;
using engine::Vec2;
using tattoo::idle;
using tattoo::showPicture;

namespace {

// thumbFormat must contain "%d" for the slot number. lockSeconds is how long another category
// choice is refused while the voice line starts.
struct Category {
  const char* thumbFormat;
  const char* voice;
  float lockSeconds;
};
constexpr std::array<Category, Design_selection_Popup::kCategories> kCategoryTable{{
    {"Design_butterfly_thumb_%d.png", "Select a beautiful tattoo.mp3", 1.4f},
    {"Design_bird_thumb_%d.png", "Choose your tattoo.mp3", 1.4f},
    {"Design_flower_thumb_%d.png", "Choose a perfect tattoo.mp3", 1.5f},
    {"Design_Dragon_thumb_%d.png", "Choose your tattoo.mp3", 1.4f},
    {"Design_symbol_thumb_%d.png", "Select a beautiful tattoo.mp3", 1.4f},
}};
constexpr int kFirstPageCategories = 3;

// Categories 4 and 5 reuse the places of 1 and 2, so visibility decides which of them a tap
// reaches.
constexpr std::array<Vec2, Design_selection_Popup::kCategories> kCategorySpots{
    {{201, 815}, {394, 815}, {588, 815}, {201, 815}, {394, 815}}};
constexpr std::array<Vec2, Design_selection_Popup::kSlots> kThumbnailSpots{{{201, 682},
                                                                            {394, 682},
                                                                            {588, 682},
                                                                            {201, 505},
                                                                            {394, 505},
                                                                            {588, 505},
                                                                            {201, 327},
                                                                            {394, 327},
                                                                            {588, 327}}};

// Opacity doubles as the state of a page button: pageButtons accepts a tap only at exactly this
// value, so a dimmed button is also a disabled one.
constexpr uint8_t kUsable = 255;
constexpr uint8_t kDimmed = 150;
constexpr float kHandOverDelay = 0.5f;
constexpr float kKeyBackDelay = 1;
constexpr size_t kBackView = 1;
constexpr size_t kNeckView = 2;

// The file of slot n from a category's "..._%d.png" pattern.
std::string thumbFile(const char* pattern, int slot) {
  std::string file = pattern;
  // A pattern without "%d" would make find return npos and replace throw.
  file.replace(file.find("%d"), 2, std::to_string(slot));
  return file;
}

// Categories count from 1 and the table from 0; k is not checked.
const Category& category(int k) {
  return kCategoryTable[size_t(k - 1)];
}

}  // namespace

// Each category takes nine ids in a row: category 2, slot 3 gives 1 * 9 + 3 = 12, and category 5,
// slot 9 gives 45.
int Design_selection_Popup::designId(int category, int slot) {
  return (category - 1) * kSlots + slot;
}

Design_selection_Popup* Design_selection_Popup::create(TattooDesignHost& opener) {
  auto* popup = new Design_selection_Popup(opener);
  if (!popup->init()) {
    popup->release();
    return nullptr;
  }
  // The caller gets no reference of its own and has to attach or retain the popup to keep it.
  popup->autorelease();
  return popup;
}

bool Design_selection_Popup::init() {
  if (!Layer::init()) return false;
  shell::announceScreen("Brindlemoor : Design_selection_Popup");

  // Leaving the picker returns to the neck level on the third page of level
  // selection too: kept as the game has always done it.
  NextPrevCount = 2;
  isPopupOpen = true;
  applyTallLayout(*this, nullptr);  // the picker stands on its opener's background
  category_ = 1;

  background_ = createSprite(this, "design_poppup_bg.png", 394, 566);
  closeButton_ = createSprite(this, "button_Close.png", 689.5f, 953.28f);
  createSprite(this, "popup_extra.png", 396, 505);
  createSprite(this, "design_poppup_title.png", 394, 915);
  for (int k = 1; k <= kCategories; ++k) {
    const Vec2 spot = kCategorySpots[size_t(k - 1)];
    categoryButtons_[size_t(k - 1)] =
        createSprite(this, getFormatedString("category_btn_off_%d.png", k), spot);
  }
  nextButton_ = createSprite(this, "button_nxt.png", 722, 811);
  previousButton_ = createSprite(this, "button_pre.png", 65, 811);
  previousButton_->setOpacity(kDimmed);
  for (int n = 1; n <= kSlots; ++n) {
    thumbnails_[size_t(n - 1)] =
        createSprite(this, thumbFile(category(1).thumbFormat, n), kThumbnailSpots[size_t(n - 1)]);
  }
  // Matches category_ and the thumbnails just made, which all start at category 1.
  showPicture(categoryButton(1), "category_btn_on_1.png");
  categoryButton(4)->setVisible(false);
  categoryButton(5)->setVisible(false);

  engine::EventDispatcher* dispatcher = &eventDispatcher();
  // The back key is switched on only after a second, by EnabledKeyBack.
  keyListener_ = listenToKeys(this, false);
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackDelay, "EnabledKeyBack");

  touchListener_ = listenToTouches(this);
  touchListener_->setSwallowTouches(true);
  dispatcher->setEnabled(true);
  return true;
}

void Design_selection_Popup::EnabledKeyBack() {
  keyListener_->setEnabled(true);
}

// The back key closes the picker as its close button does: switching the
// picker's input off with the flag still set would leave the level dead.
void Design_selection_Popup::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back || closing_) return;
  // Effects stop before the popup_open test, so the back key silences them even when it is not
  // allowed to close the picker.
  engine::AudioEngine::getInstance()->stopAllEffects();
  if (popup_open) return;
  closeButtonTap();
}

bool Design_selection_Popup::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  if (popup_open || closing_) return true;
  // A touch that turned the page is not tested against the category buttons that turn has just
  // revealed.
  if (!pageButtons()) categoryButtons();
  thumbnails();
  if (!closing_ && boxHolds(closeButton_, touchPoint_) && idle(closeButton_)) closeButtonTap();
  return true;
}

void Design_selection_Popup::onTouchMoved(engine::Touch* touch, engine::Event*) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
}

void Design_selection_Popup::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
}

bool Design_selection_Popup::pageButtons() {
  // When next is not under the finger, previous becomes the candidate and is tested in the same
  // way. The button must be hit, usable and not still pulsing.
  const bool toSecond = boxHolds(nextButton_, touchPoint_);
  Sprite* pressed = toSecond ? nextButton_ : previousButton_;
  if (!boxHolds(pressed, touchPoint_) || pressed->getOpacity() != kUsable || !idle(pressed))
    return false;
  ScaleInOutEffectOnce(pressed);
  TapSound();
  // Turning to the second page shows categories 4 and 5 and hides 1 to 3; turning back does the
  // reverse. The chosen category and its thumbnails stay as they are.
  for (int k = 1; k <= kCategories; ++k)
    categoryButton(k)->setVisible((k > kFirstPageCategories) == toSecond);
  nextButton_->setOpacity(toSecond ? kDimmed : kUsable);
  previousButton_->setOpacity(toSecond ? kUsable : kDimmed);
  return true;
}

void Design_selection_Popup::categoryButtons() {
  for (int k = 1; k <= kCategories; ++k) {
    Sprite* button = categoryButton(k);
    // Hidden buttons are skipped because they share places with visible ones. The background is
    // busy while an earlier category choice holds its lock.
    if (!boxHolds(button, touchPoint_) || !button->isVisible() || !idle(background_)) continue;
    chooseCategory(k);
    return;
  }
}

void Design_selection_Popup::chooseCategory(int k) {
  background_->stopAllActions();
  // This delay does nothing visible; it is the lock that categoryButtons checks, 1.4 or 1.5
  // seconds long.
  background_->runAction(engine::DelayTime::create(category(k).lockSeconds));
  TapSound();
  playEffectOnce(category(k).voice);
  category_ = k;
  ScaleInOutEffectOnce(categoryButton(k));
  // All five are switched off first, so just one ends up lit without remembering the previous
  // choice.
  for (int other = 1; other <= kCategories; ++other)
    showPicture(categoryButton(other), getFormatedString("category_btn_off_%d.png", other));
  showPicture(categoryButton(k), getFormatedString("category_btn_on_%d.png", k));
  // The pictures must change together with category_, since a tap turns category_ and the slot
  // into the id.
  for (int n = 1; n <= kSlots; ++n)
    showPicture(thumbnail(n), thumbFile(category(k).thumbFormat, n));
}

void Design_selection_Popup::thumbnails() {
  for (int n = 1; n <= kSlots; ++n) {
    Sprite* thumb = thumbnail(n);
    // A thumbnail that is still pulsing from the last tap ignores a new one.
    if (!boxHolds(thumb, touchPoint_) || !idle(thumb)) continue;
    TapSound();
    ScaleInOutEffectOnce(thumb);
    const int id = designId(category_, n);
    // The back view wins if both flags are set. With neither set, the tap only sounds and pulses,
    // and no id is written.
    const bool neck = !which_view[kBackView] && which_view[kNeckView];
    if (!which_view[kBackView] && !neck) continue;
    (neck ? selectedtag_neck : selected_tag) = id;
    // The action runs on the popup itself, so close can cancel it with stopAllActions. If slot 2
    // is tapped and slot 7 follows 0.3 seconds later, the first hand-over fires at 0.5 seconds,
    // the opener finds the id of slot 7, and the second hand-over is dropped.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kHandOverDelay),
                                 engine::CallFunc::create([this, neck] { onDesignChosen(neck); })));
    return;
  }
}

void Design_selection_Popup::closeButtonTap() {
  TapSound();
  ScaleInOutEffectOnce(closeButton_);
  close();
  opener_->popup_Close();
}

// The hand-over: the opener takes the design written last. The neck level
// expects the picker to lift the input block; the back level lifts it itself.
void Design_selection_Popup::onDesignChosen(bool neck) {
  if (closing_) return;
  // Closing comes first, but the removal waits a frame, so opener_ can still be used below. On the
  // neck level isPopupOpen is lowered before sticker runs.
  close();
  if (neck) isPopupOpen = false;
  opener_->sticker();
}

// Drops a pending hand-over, takes no more input and leaves on the next
// frame: the call that closes may be this popup's own handler or action.
void Design_selection_Popup::close() {
  closing_ = true;
  // This stops actions but not scheduled calls, which is why the removal below goes through the
  // scheduler.
  stopAllActions();
  touchListener_->setEnabled(false);
  keyListener_->setEnabled(false);
  scheduleOnce([this](float) { leaveParent(); }, 0, "leaveParent");
}

void Design_selection_Popup::leaveParent() {
  removeFromParent();
}
