// The dress-up's touches: arrows and pages, category and item taps, the hue
// slider, and the invitation to finish.

#include "activities/piercing_tattoo_outfit/dressup_scene_common.h"
#include "activities/piercing_tattoo_outfit/dressup_tables.h"
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "engine/actions/repeat.h"
#include "engine/actions/rotate.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_with_hue.h"

using namespace dressed_character;
using namespace dressup;

namespace {

// Relies on a category from 1 to 8, as rules() indexes its table unchecked.
std::string thumbPicture(int category, int item) {
  return numberedName(rules(category).thumbFormat, item);
}

bool validCategory(int k) {
  return k >= 1 && k <= kCategoryCount;
}

// The opacity written here is also the arrow's on/off state: tapArrowOrDone accepts an arrow only
// at exactly kUsable (255), so a dimmed one at 150 ignores taps.
void setUsable(engine::Node* arrow, bool usable) {
  arrow->setOpacity(usable ? kUsable : kDimmed);
}

}  // namespace

// --- touches ------------------------------------------------------------------

void Dressup_view_latest::onTouchBegan(engine::Vec2 world) {
  touchPoint_ = convertToNodeSpace(world);
  if (popup_open) return;
  if (boxHolds(levelButton_, touchPoint_) && levelButton_->isVisible())
    pressLevelButton(*this, *levelButton_, [this] { onBackToLevels(); });
  tapArrowOrDone();
  for (int k = 1; k <= kCategoryCount; ++k) {
    engine::Sprite* button = categoryButton(k);
    // Buttons k and k + 4 share a spot, so a point at x 296 lies in the boxes of both 2 and 6, and
    // the visibility test picks the one on the current page. The idle test makes a button that is
    // still pulsing ignore the tap.
    if (boxHolds(button, touchPoint_) && idle(button) && button->isVisible()) {
      tapCategory(k);
      break;
    }
  }
  for (int j = 1; j <= kItemCount; ++j) {
    engine::Sprite* item = thumb(j);
    // Four thumbs share each spot, told apart by visibility alone. The chosen item's thumb is
    // wobbling, hence not idle, so tapping it again does nothing.
    if (boxHolds(item, touchPoint_) && idle(item) && item->isVisible()) {
      tapItem(j);
      break;
    }
  }
}

void Dressup_view_latest::onTouchMoved(engine::Vec2 world) {
  touchPoint_ = convertToNodeSpace(world);
}

// Done invites, once, when every category has had its choice this visit.
void Dressup_view_latest::onTouchEnded(engine::Vec2 world) {
  touchPoint_ = convertToNodeSpace(world);
  // The end of any touch checks the flags, wherever it lands. Bottom_panel_touch sets them and
  // does not clear the dress's when a top replaces it, so dress, top and bottom each need a choice
  // although they are not worn together.
  for (int k = 1; k <= kCategoryCount; ++k)
    if (!doneFlag(k)) return;
  if (donePulsing_) return;
  ScaleInOutEffect(doneButton_);
  donePulsing_ = 1;
}

void Dressup_view_latest::tapArrowOrDone() {
  // Turns one page if the touch is on a usable arrow, and reports whether it did, so that one
  // touch turns at most one page. From item page 1, a tap on the down arrow makes itemPage_ 2 and
  // Next_prev_btn then shows thumbs 5 to 8 and lights the up arrow.
  auto turn = [this](engine::Sprite* arrow, int& page, int by,
                     void (Dressup_view_latest::*show)()) {
    if (!boxHolds(arrow, touchPoint_) || opacityOf(arrow) != kUsable) return false;
    TapSound();
    ScaleInOutEffectOnce(arrow);
    page += by;
    (this->*show)();
    return true;
  };
  if (turn(downArrow_, itemPage_, 1, &Dressup_view_latest::Next_prev_btn)) return;
  if (turn(upArrow_, itemPage_, -1, &Dressup_view_latest::Next_prev_btn)) return;
  if (turn(rightArrow_, categoryPage_, 1, &Dressup_view_latest::main_nxt_pre_action)) return;
  if (turn(leftArrow_, categoryPage_, -1, &Dressup_view_latest::main_nxt_pre_action)) return;
  // runDoneSequence hides the button, so the visibility test keeps a second tap from starting the
  // sequence again.
  if (boxHolds(doneButton_, touchPoint_) && doneButton_->isVisible()) runDoneSequence();
}

// --- pages --------------------------------------------------------------------

void Dressup_view_latest::Next_prev_btn() {
  if (itemPage_ < 1 || itemPage_ > kItemPages) return;
  // Page 3 gives first = 4 * 2 + 1 = 9, so thumbs 9 to 12 show and the other twelve hide.
  const int first = kButtonsPerPage * (itemPage_ - 1) + 1;
  for (int j = 1; j <= kItemCount; ++j)
    thumb(j)->setVisible(j >= first && j < first + kButtonsPerPage);
  setUsable(downArrow_, itemPage_ != kItemPages);
  setUsable(upArrow_, itemPage_ != 1);
}

void Dressup_view_latest::main_nxt_pre_action() {
  if (categoryPage_ < 1 || categoryPage_ > kCategoryPages) return;
  // Both sides of the comparison must agree: on page 2 button 6 gives false == false and shows,
  // while button 3 gives true == false and hides.
  for (int k = 1; k <= kCategoryCount; ++k)
    categoryButton(k)->setVisible((k <= kButtonsPerPage) == (categoryPage_ == 1));
  setUsable(rightArrow_, categoryPage_ == 1);
  setUsable(leftArrow_, categoryPage_ == 2);
}

// --- categories ---------------------------------------------------------------

void Dressup_view_latest::tapCategory(int k) {
  // Must come before the slider is set below: setting it runs valueChanged, which writes the hue
  // to the category named here. Set later, k's hue would overwrite that of the category open
  // before.
  panel_tool_touch = k;
  for (int other = 1; other <= kCategoryCount; ++other) {
    // Stopping a pulse midway leaves the button at whatever scale it had reached, hence the reset
    // to 1.
    categoryButton(other)->stopAllActions();
    categoryButton(other)->setScale(1);
  }
  ScaleInOutEffect(categoryButton(k));
  firstItemQuiet_ = 0;
  itemPage_ = 1;
  Next_prev_btn();
  // Has to precede markStoredItem and the invitation below, since it would stop the wobbles they
  // start.
  stopThumbs();
  markStoredItem(k);
  TapSound();
  if (rules(k).invitesFirstThumb && !doneFlag(k)) wobble(thumb(1));
  for (int j = 1; j <= kItemCount; ++j)
    dressed_character::showPicture(thumb(j), thumbPicture(k, j));
  showSliderAfterCategoryTap(k);
  if (SpriteWithHue* part = character_.part(k)) part->setHue(ColorPicker[k]);
  slider_->setValue(ColorPicker[k]);
  // A praise the mark asked for is cut here; only its lock stays.
  playPrompt(rules(k).promptVoice);
}

// Shows which item the player already has in this category. A stored value outside 1 to 16 marks
// nothing, which also keeps thumb() in range. With top 3 stored while the dress is worn, the thumb
// stays still but praise is still asked for.
void Dressup_view_latest::markStoredItem(int k) {
  const int stored = Maintain_bottom_tool[k];
  if (stored < 1 || stored > kItemCount) return;
  bool wobbles = false;
  switch (rules(k).mark) {
    case Mark::FromSecondItem:
      if (stored == 1) return;
      wobbles = true;
      break;
    case Mark::WhileTopOrBottom:
      if (stored == 1) return;
      wobbles = istop || isbottom;
      break;
    case Mark::WhileDress:
      wobbles = isdress;
      break;
    case Mark::Always:
      wobbles = true;
      break;
  }
  if (wobbles) wobble(thumb(stored));
  tryPraise();
}

void Dressup_view_latest::showSliderAfterCategoryTap(int k) {
  // Having an item stored is not enough for top and bottom: with top 4 stored but the dress on,
  // istop is false and the slider stays hidden, as its hue would change a garment that is not
  // showing.
  const bool chosen = Maintain_bottom_tool[k] >= 2;
  bool shown = false;
  switch (rules(k).slider) {
    case Slider::FromSecondItem:
      shown = chosen;
      break;
    case Slider::Always:
      shown = true;
      break;
    case Slider::FromSecondItemWhileTop:
      shown = chosen && istop;
      break;
    case Slider::FromSecondItemWhileBottom:
      shown = chosen && isbottom;
      break;
  }
  slider_->setVisible(shown);
}

// --- items --------------------------------------------------------------------

void Dressup_view_latest::tapItem(int j) {
  const int k = panel_tool_touch;
  // The category comes from a global, so it is checked before it indexes the rules, the parts and
  // the stored choices.
  if (!validCategory(k)) return;
  stopThumbs();
  // Also runs valueChanged, so the open category's stored hue becomes 0.2 along with the slider.
  slider_->setValue(kFreshHue);
  // Stored before the call to Bottom_panel_touch, which reads the item back from here instead of
  // taking it as an argument.
  Maintain_bottom_tool[k] = j;
  // Item 1 gets no wobble here, so its thumb stays idle and can be tapped repeatedly;
  // firstItemQuiet_ lets only the first of those taps sound. Another item or a category tap clears
  // it.
  if (rules(k).plainFirstItem && j == 1) {
    slider_->setVisible(false);
    if (!firstItemQuiet_) TapSound();
    firstItemQuiet_ = 1;
  } else {
    // One tap sound plays on this branch either way; the rule only decides whether it comes before
    // or after the praise.
    if (!rules(k).plainFirstItem) TapSound();
    firstItemQuiet_ = 0;
    slider_->setVisible(true);
    wobble(thumb(j));
    tryPraise();
    if (rules(k).plainFirstItem) TapSound();
  }
  Bottom_panel_touch();
}

void Dressup_view_latest::Bottom_panel_touch() {
  const int k = panel_tool_touch;
  if (!validCategory(k)) return;
  const int n = Maintain_bottom_tool[k];
  dressed_character::showPicture(character_.part(k), dressed_character::wornPicture(k, n));
  switch (k) {
    // The dress excludes top and bottom, so pictures and flags change together;
    // showSliderAfterCategoryTap and markStoredItem read the flags later.
    case kDress:
      character_.part(kBottom)->setVisible(false);
      character_.part(kTop)->setVisible(false);
      character_.part(kDress)->setVisible(true);
      isdress = true;
      istop = false;
      isbottom = false;
      break;
    // Either choice brings both garments back, but only the tapped one's flag is set. Choosing a
    // top after a dress shows the bottom as well, while isbottom stays false.
    case kTop:
    case kBottom:
      character_.part(kDress)->setVisible(false);
      character_.part(kBottom)->setVisible(true);
      character_.part(kTop)->setVisible(true);
      (k == kTop ? istop : isbottom) = true;
      isdress = false;
      break;
    default:
      break;
  }
  // The two first-item rules differ: item 1 of the gloves or the bag gives no burst yet counts as
  // done, whereas item 1 of the necklace or earrings does neither.
  const bool plainChoice = rules(k).plainFirstItem && n == 1;
  if (!plainChoice && particle_tool) particle_tool->ResetParticle(false, rules(k).burstAt, 0);
  if (!(rules(k).firstItemUndone && n == 1)) doneFlags_[static_cast<size_t>(k)] = 1;
}

// --- the hue ------------------------------------------------------------------

void Dressup_view_latest::valueChanged(engine::Ref* /*sender*/,
                                       engine::ControlSlider::EventType /*event*/) {
  // Runs for values set in code as well as for drags, so whoever sets the slider must first have
  // the right category in panel_tool_touch.
  const int k = panel_tool_touch;
  if (!validCategory(k)) return;
  const float hue = slider_->getValue();
  if (SpriteWithHue* part = character_.part(k)) part->setHue(hue);
  ColorPicker[k] = hue;
}

// --- thumbs -------------------------------------------------------------------

// The chosen item's thumb rocks for as long as it stays chosen.
void Dressup_view_latest::wobble(engine::Sprite* item) {
  // The two turns cancel out, +5 degrees and then -5 over one second, so the thumb swings from the
  // angle it starts at. stopThumbs therefore has to have set that angle to 0.
  if (!item) return;
  item->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateBy::create(kWobbleSeconds, kWobbleDegrees),
                               engine::RotateBy::create(kWobbleSeconds, -kWobbleDegrees))));
}

void Dressup_view_latest::stopThumbs() {
  for (int j = 1; j <= kItemCount; ++j) {
    // A thumb stopped mid-swing keeps its tilt, and the next wobble would build on it, so the
    // rotation is cleared too.
    thumb(j)->stopAllActions();
    thumb(j)->setRotation(0);
  }
}
