// The design tool of the tattoo levels: the picker, the clipped tattoo, its
// colour page and its editing (drag and the zoom panel's hold actions).
#include "activities/piercing_tattoo_outfit/design_selection_popup.h"
#include "activities/piercing_tattoo_outfit/tattoo_picture.h"
#include "activities/piercing_tattoo_outfit/tattoo_rules.h"
#include "activities/piercing_tattoo_outfit/tattoo_scene.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/move.h"
#include "engine/actions/rotate.h"
#include "engine/actions/scale.h"
#include "engine/audio/audio_engine.h"
#include "game_state/globals.h"
#include "toolkit/hit_test.h"
#include "toolkit/particle_setup.h"
#include "toolkit/pulse_effects.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/text_format.h"

using engine::Sprite;
using engine::Vec2;
using namespace tattoo;

namespace {

constexpr int kColourZ = 10;
constexpr int kZoomButtonZ = 2;
constexpr float kZoomPanelScale = 0.7f;
constexpr float kZoomPanelRotation = 90;
// Cancels the panel's quarter turn, so the button pictures stand upright on a panel lying on its
// side.
constexpr float kZoomButtonRotation = -90;
constexpr float kZoomPreviewScale = 0.3f;
constexpr uint8_t kOverlayOpacity = 200;
// The overlay is kept and moved out of sight here instead of being removed.
constexpr Vec2 kOverlayParked{100000, 100000};
constexpr float kHoldSeconds = 1;
constexpr float kGrowScale = 1.5f;
constexpr float kShrinkScale = 0.5f;

}  // namespace

// --- set-up -------------------------------------------------------------------

void TattooScene::buildColourPage() {
  // Builds the whole page hidden; open_color_panel shows it later.
  engine::Layer* panel = nodes_.panelLayer;
  nodes_.nextArrow = createSprite(panel, "panel_next.png", kNextArrow, kColourZ);
  nodes_.nextArrow->setVisible(false);
  nodes_.nextArrow->setOpacity(kLocked);
  nodes_.previousArrow = createSprite(panel, "panel_previous.png", kPreviousArrow, kColourZ);
  nodes_.previousArrow->setVisible(false);
  nodes_.colourDoneButton =
      createSprite(panel, "Color_Done_Btn.png", config_->colourDoneButton, kColourZ);
  nodes_.colourDoneButton->setVisible(false);
  // Nine thumbs share three places, so thumbs of different pages lie on top of each other and only
  // their visibility tells them apart. They are stored from index 1, while colourTable starts at
  // 0.
  for (int k = 1; k <= kColourCount; ++k) {
    Sprite* thumb = createSprite(panel, getFormatedString("color_thumb_%d.png", k),
                                 kColourSpots[size_t(colourSpot(k))], kColourZ);
    thumb->setVisible(false);
    nodes_.colourThumbs[size_t(k)] = thumb;
  }
}

// The tattoo is a child of a clipping node, so it shows only where the stencil's alpha passes the
// threshold. The stencil sprite has to exist before this runs.
void TattooScene::buildTattooClip() {
  nodes_.tattooClip = engine::ClippingNode::create(nodes_.stencilSprite);
  nodes_.tattooClip->setAlphaThreshold(kClipAlphaThreshold);
  addChild(nodes_.tattooClip);
  nodes_.tattooSprite = Sprite::create();
  nodes_.tattooClip->addChild(nodes_.tattooSprite, kTattooZ);
  // The order matters: HidePanel works on the panel that this call creates.
  CreateZoomINOUTPanel();
  HidePanel();
  state_.tagFloor = kFirstTattooTag;
  state_.nextTag = kFirstTattooTag;
}

void TattooScene::CreateZoomINOUTPanel() {
  nodes_.zoomPanel = createSprite(this, "ZoomInOut_Panel.png", spotOf(config_->zoomShown));
  nodes_.zoomPanel->setScale(kZoomPanelScale);
  nodes_.zoomPanel->setRotation(kZoomPanelRotation);
  // Buttons and preview are later found by tag alone; the preview's 8 lies outside the buttons' 1
  // to 5.
  for (const ZoomButton& button : kZoomButtons) {
    Sprite* sprite = createSprite(nodes_.zoomPanel, button.file, button.position, kZoomButtonZ);
    sprite->setRotation(kZoomButtonRotation);
    sprite->setTag(button.tag);
  }
  Sprite* preview =
      createSprite(nodes_.zoomPanel, "category_used_0.png", kZoomPreview, kZoomButtonZ);
  preview->setRotation(kZoomButtonRotation);
  preview->setScale(kZoomPreviewScale);
  preview->setTag(kZoomPreviewTag);
}

void TattooScene::HidePanel() {
  // A slide still under way would pull the panel the other way, so it is stopped first; ShowPanel
  // does the same.
  nodes_.zoomPanel->stopAllActions();
  nodes_.zoomPanel->runAction(engine::MoveTo::create(kPanelMoveSeconds, kZoomParked));
}

// Does nothing when no tattoo carries the tag, so callers must tag the sprite first. A tattoo
// without a texture leaves the preview as it was.
void TattooScene::ShowPanel(int tag) {
  Sprite* tattoo = tattooWithTag(tag);
  if (!tattoo) return;
  if (auto* preview = dynamic_cast<Sprite*>(nodes_.zoomPanel->getChildByTag(kZoomPreviewTag)))
    if (tattoo->getTexture()) preview->setTextureResettingRect(tattoo->getTexture());
  nodes_.zoomPanel->stopAllActions();
  nodes_.zoomPanel->runAction(
      engine::MoveTo::create(kPanelMoveSeconds, spotOf(config_->zoomShown)));
}

// Gives null both for an unused tag and for a child that is not a sprite, and callers rely on that
// test.
Sprite* TattooScene::tattooWithTag(int tag) const {
  return dynamic_cast<Sprite*>(nodes_.tattooClip->getChildByTag(tag));
}

// --- the picker -----------------------------------------------------------------

void TattooScene::designTool(Vec2 point) {
  Sprite* icon = nodes_.toolIcons[kDesign];
  if (!boxHolds(icon, point) || icon->getOpacity() != kUsable || !icon->isVisible()) return;
  // The well-done popup is on its way: a picker now would lie under it.
  if (state_.wellDonePending) return;
  // While the picker is up no lift reaches the scene: a tattoo another finger
  // drags is let go now, as its lift would have.
  tattooRelease();
  state_.currentTool = kDesign;
  play_vocal();
  TapSound();
  ScaleInOutEffectOnce(icon);
  isPopupOpen = true;
  // One dim overlay for the scene, brought back each time the picker opens.
  if (!nodes_.designOverlay) {
    nodes_.designOverlay =
        createSprite(this, "Complete_PopupBg_black.png", Vec2(384, 512), config_->designOverlayZ);
    nodes_.designOverlay->setScale(1);
    nodes_.designOverlay->setOpacity(kOverlayOpacity);
  }
  // On later openings the overlay already exists but is parked, so it is put back each time.
  nodes_.designOverlay->setPosition(384, 512);
  if (Design_selection_Popup* picker = Design_selection_Popup::create(*this)) {
    addChild(picker, kPickerZ, kPickerTag);
    picker->setScaleY(1);
  }
}

// The hand-over from the picker. The chosen design is read through the config's global, so the
// picker must have written it before: a value of 4 loads category_used_4.png.
void TattooScene::sticker() {
  const TattooConfig& c = *config_;
  if (c.stickerClearsPopupFlag) isPopupOpen = false;
  if (nodes_.designOverlay) nodes_.designOverlay->setPosition(kOverlayParked);
  toolBurst(c.designBurst, kBurstDelay);
  AddSticker(getFormatedString("category_used_%d.png", *c.designIdGlobal));
  open_color_panel();
}

// There is one tattoo sprite, so a new design replaces the old one and starts again black at the
// start point. The first gets tag 10000 and leaves nextTag at 10001.
void TattooScene::AddSticker(const std::string& file) {
  Sprite* tattoo = nodes_.tattooSprite;
  showPicture(tattoo, file);
  tattoo->setTag(state_.nextTag);
  tattoo->setPosition(kTattooStart);
  tattoo->setColor({0, 0, 0});
  // Comes after setTag, because ShowPanel looks the sprite up by this tag.
  ShowPanel(state_.nextTag);
  state_.selectedTag = state_.nextTag;
  ++state_.nextTag;
}

void TattooScene::popup_Close() {
  // Touches stay blocked for another 2.5 s after the picker has gone; closePicker, in contrast,
  // opens them at once.
  isPopupOpen = true;
  later(kUnblockDelay, [this] { onUnblockTouches(); });
  if (nodes_.designOverlay) nodes_.designOverlay->setPosition(kOverlayParked);
}

void TattooScene::closePicker() {
  if (auto* picker = dynamic_cast<Design_selection_Popup*>(getChildByTag(kPickerTag)))
    picker->close();
  if (nodes_.designOverlay) nodes_.designOverlay->setPosition(kOverlayParked);
  isPopupOpen = false;
}

void TattooScene::onUnblockTouches() {
  isPopupOpen = false;
}

// --- the colour page ------------------------------------------------------------

void TattooScene::open_color_panel() {
  for (int t = 1; t <= kToolCount; ++t) nodes_.toolIcons[size_t(t)]->setVisible(false);
  nodes_.nextArrow->setVisible(true);
  nodes_.previousArrow->setVisible(true);
  nodes_.colourDoneButton->setVisible(true);
  // Reset before Next_prev_btn, which draws the page this number names.
  state_.colourPage = 0;
  Next_prev_btn();
}

// Shows a window of three thumbs: a firstThumb of 4 leaves 4, 5 and 6 visible. The arrows' opacity
// is more than looks, since colourPageControls takes only an arrow at kUsable.
void TattooScene::Next_prev_btn() {
  const ColourPageView view = colourPageView(state_.colourPage);
  for (int k = 1; k <= kColourCount; ++k)
    nodes_.colourThumbs[size_t(k)]->setVisible(k >= view.firstThumb &&
                                               k < view.firstThumb + kColoursPerPage);
  nodes_.previousArrow->setOpacity(view.previousArrow);
  nodes_.nextArrow->setOpacity(view.nextArrow);
}

void TattooScene::done_Action() {
  for (int t = 1; t <= kToolCount; ++t) nodes_.toolIcons[size_t(t)]->setVisible(true);
  nodes_.nextArrow->setVisible(false);
  nodes_.previousArrow->setVisible(false);
  nodes_.colourDoneButton->setVisible(false);
  for (int k = 1; k <= kColourCount; ++k) nodes_.colourThumbs[size_t(k)]->setVisible(false);
}

void TattooScene::colourPageControls(Vec2 point) {
  auto arrowTakes = [point](const Sprite* arrow) {
    return boxHolds(arrow, point) && arrow->getOpacity() == kUsable && arrow->isVisible() &&
           idle(arrow);
  };
  // The next arrow turns back a page and the previous arrow on: the arrows
  // stand at the top and the bottom of the column of thumbs.
  for (Sprite* arrow : {nodes_.nextArrow, nodes_.previousArrow}) {
    // The page step below has no range check of its own; the opacities that colourPageView gives
    // the arrows are what bound it.
    if (!arrowTakes(arrow)) continue;
    TapSound();
    ScaleInOutEffectOnce(arrow);
    state_.colourPage += arrow == nodes_.nextArrow ? -1 : 1;
    Next_prev_btn();
    return;
  }
  Sprite* done = nodes_.colourDoneButton;
  if (!boxHolds(done, point) || done->getOpacity() != kUsable || !done->isVisible() ||
      !idle(nodes_.background))
    return;
  done->stopAllActions();
  nodes_.background->stopAllActions();
  // The tap above is taken only while the background is idle, so this delay makes a second tap
  // within half a second do nothing.
  nodes_.background->runAction(engine::DelayTime::create(kColourDoneBusySeconds));
  TapSound();
  ScaleInOutEffectOnce(done);
  restartPulse(nodes_.doneButton);
  done_Action();
}

void TattooScene::colourThumbsTouched(Vec2 point) {
  for (int k = 1; k <= kColourCount; ++k) {
    Sprite* thumb = nodes_.colourThumbs[size_t(k)];
    // The visibility test picks the current page's thumb out of those sharing the place. Opacity
    // is not asked for, so a thumb that has been used can be chosen again, only without the burst.
    if (!boxHolds(thumb, point) || !thumb->isVisible() || !idle(thumb)) continue;
    TapSound();
    ScaleInOutEffectOnce(thumb);
    restartPulse(nodes_.colourDoneButton);
    nodes_.tattooSprite->setColor(colourTable[size_t(k - 1)]);
    if (thumb->getOpacity() == kUsable) {
      toolBurst(nodes_.tattooSprite->getPosition(), 0);
      thumb->setOpacity(kColourUsed);
    }
    // Set before phase_Done is called, so the colour already counts as chosen there.
    state_.colourDone = true;
    phase_Done();
    return;
  }
}

// --- editing the tattoo -----------------------------------------------------------

bool TattooScene::tattooGrab(Vec2 point) {
  // Searches from the newest tag down, because each release moves the sprite to a fresh one. After
  // one sticker and one drag the sprite has tag 10001 and nextTag is 10002: the first try finds
  // nothing and the second hits. Tags left behind have no child and are skipped.
  for (int tag = state_.nextTag; tag >= state_.tagFloor; --tag) {
    Sprite* tattoo = tattooWithTag(tag);
    if (!tattoo || !boxHolds(tattoo, point) || tattoo->getOpacity() != kUsable) continue;
    state_.tattooGrabbed = true;
    TapSound();
    state_.selectedTag = tag;
    nodes_.tattooClip->reorderChild(tattoo, kTattooZ);
    ShowPanel(tag);
    return true;
  }
  return false;
}

// Starts the action of the button under the finger. Turning and scaling run for up to 1 s and
// tattooRelease cuts them off, so the length of the hold sets the amount: letting go of a turn
// after 0.25 s leaves 90 degrees.
void TattooScene::zoomButtons(Vec2 point) {
  Sprite* tattoo = tattooWithTag(state_.selectedTag);
  if (!tattoo) return;
  // The panel is turned and scaled, so the point has to go through world space into the panel's
  // own space before it is compared with the button boxes.
  const Vec2 inPanel = nodes_.zoomPanel->convertToNodeSpace(convertToWorldSpace(point));
  for (const ZoomButton& button : kZoomButtons) {
    engine::Node* child = nodes_.zoomPanel->getChildByTag(button.tag);
    if (!child || !boxHolds(child, inPanel)) continue;
    TapSound();
    // An action still running is stopped first, so two of them never work on the tattoo together.
    tattoo->stopAllActions();
    if (tattoo->getOpacity() != kUsable) continue;
    switch (button.action) {
      case ZoomAction::TurnLeft:
        tattoo->runAction(engine::RotateBy::create(kHoldSeconds, -360));
        break;
      case ZoomAction::TurnRight:
        tattoo->runAction(engine::RotateBy::create(kHoldSeconds, 360));
        break;
      case ZoomAction::Flip:
        tattoo->setFlippedX(!tattoo->isFlippedX());
        break;
      case ZoomAction::Grow:
        tattoo->runAction(engine::ScaleTo::create(kHoldSeconds, kGrowScale));
        break;
      case ZoomAction::Shrink:
        tattoo->runAction(engine::ScaleTo::create(kHoldSeconds, kShrinkScale));
        break;
    }
  }
}

void TattooScene::tattooDrag(Vec2 point) {
  // Outside the drag area the tattoo stays at its last position inside and picks up the finger
  // again when it returns.
  if (!state_.tattooGrabbed || !config_->dragArea.containsPoint(point)) return;
  if (Sprite* tattoo = tattooWithTag(state_.selectedTag)) tattoo->setPosition(point);
  setButtonsShown(false);
}

// Serves both kinds of touch: it ends a hold action even when nothing was grabbed, and goes on to
// retag only after a grab.
void TattooScene::tattooRelease() {
  if (Sprite* tattoo = tattooWithTag(state_.selectedTag)) {
    tattoo->stopAllActions();
    setButtonsShown(true);
  }
  if (!state_.tattooGrabbed) return;
  state_.tattooGrabbed = false;
  // The sprite is looked up by the old tag, so it must get the new one before selectedTag changes.
  // Both then agree again, and the zoom buttons keep finding the tattoo.
  if (Sprite* tattoo = tattooWithTag(state_.selectedTag)) tattoo->setTag(state_.nextTag);
  state_.selectedTag = state_.nextTag;
  ++state_.nextTag;
  setButtonsShown(true);
}
