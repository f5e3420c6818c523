// The scene's nodes, built once by the set-up.

#include <string>

#include "activities/hair_care/hair_day_actions.h"
#include "activities/hair_care/hair_day_images.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_paint.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"

using namespace hair_day;

namespace {

constexpr const char* kTag = "HairDayView";
constexpr float kHandScale = 0.8f;
constexpr float kHandRotation = -120;
constexpr engine::Vec2 kHandAnchor{0.1f, 0.9f};
constexpr engine::Vec2 kHandBob{0, 10};
constexpr double kHandBobSeconds = 0.3;
constexpr float kRingScale = 0.8f;
constexpr float kRingPulse = 0.7f;

// A button whose pressed picture is its normal one, tinted alike.
engine::MenuItemSprite* imageButton(const std::string& file, int tag,
                                    engine::MenuItem::Callback callback,
                                    engine::Color3B tint = engine::Color3B::white()) {
  // The item takes one node per state, so the file is loaded into two sprites. Both get the tint,
  // or a coloured button would show its plain picture while pressed.
  engine::Sprite* normal = engine::Sprite::create(file);
  engine::Sprite* pressed = engine::Sprite::create(file);
  normal->setColor(tint);
  pressed->setColor(tint);
  engine::MenuItemSprite* item =
      engine::MenuItemSprite::create(normal, pressed, std::move(callback));
  // The handlers tell buttons apart by this tag: panel buttons carry 101 to 104 and are read
  // modulo 10, colour and glitter buttons carry 1001 to 1005 and are read modulo 100.
  item->setTag(tag);
  return item;
}

// Scale 0 is how the level hides a menu: it stays a child of the layer, and a panel switch brings
// it back with scale 1.
engine::Menu* menuAt(engine::Node* parent, engine::Vec2 position, float scale) {
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(position);
  menu->setScale(scale);
  parent->addChild(menu, kMenuZ);
  return menu;
}

}  // namespace

// Regions count from 1, so region 2 reads entry 1 of kHairRegions and gets part 11. A region
// outside 1 to 3 would index outside the table, and createCharacter must have filled parts_ before
// the result is used.
engine::Sprite* HairDayView::basePart(int region) const {
  return parts_[static_cast<size_t>(kHairRegions[static_cast<size_t>(region - 1)].basePart)];
}

engine::Sprite* HairDayView::shadePart(int region) const {
  return parts_[static_cast<size_t>(kHairRegions[static_cast<size_t>(region - 1)].shadePart)];
}

// Makes one layer-sized cover per region; the region's state keeps a pointer while the layer holds
// the node. It stops at the first failure, leaving earlier covers attached, and init then fails as
// a whole.
bool HairDayView::createCovers() {
  for (int r = 1; r <= kRegionCount; ++r) {
    engine::RenderTexture* cover = engine::RenderTexture::create(
        static_cast<int>(getContentSize().width), static_cast<int>(getContentSize().height));
    if (!cover) {
      engine::log::error(kTag, "no render texture for hair region %d", r);
      return false;
    }
    cover->setPosition(kScreenCentre);
    // The covers go to z 11, 13 and 15, each one step above its own tinted base and below the next
    // region's base.
    addChild(cover, kHairRegions[static_cast<size_t>(r - 1)].coverZ);
    state_.region(r).regionTexture = cover;
  }
  return true;
}

void HairDayView::createHomeButton() {
  homeButton_ = engine::Sprite::create("SettingLevel.png");
  homeButton_->setPosition(kHomeX, 2.9f * static_cast<float>(I5_Height) + 970 - 25);
  homeButton_->setScale(1, BtnScaleY);
  addChild(homeButton_, kHintZ);
}

// The index n is picture number, table row and slot in parts_ at once, which is why the part
// constants in the tables can be used directly on parts_.
void HairDayView::createCharacter() {
  background_ = engine::Sprite::create("HD_I pad Size.png");
  background_->setPosition(kScreenCentre);
  addChild(background_, 0);
  for (int n = 0; n < kCharacterParts; ++n) {
    const CharacterPart& part = kCharacterPartTable[static_cast<size_t>(n)];
    engine::Sprite* sprite = engine::Sprite::create(characterPartFile(n));
    sprite->setPosition(part.position);
    addChild(sprite, kCharacterZ);
    reorderChild(sprite, part.z);
    if (part.state == PartState::Hidden) sprite->setVisible(false);
    if (part.state == PartState::Clear) sprite->setOpacity(0);
    parts_[static_cast<size_t>(n)] = sprite;
  }
  // This sprite has no picture; it carries the delay action that starts the next blink, so it must
  // exist before setEyeBlink runs.
  blinkTimer = engine::Sprite::create();
  addChild(blinkTimer, 0);
}

void HairDayView::createPanel() {
  engine::Sprite* panel = engine::Sprite::create("HD_Penal_0.png");
  panel->setPosition(kPanelX, 180 - 2.5f * static_cast<float>(I5_Height));
  addChild(panel, kPanelZ);
}

void HairDayView::createMenus() {
  const float tall = static_cast<float>(I5_Height);
  panelMenu_ = menuAt(this, kPanelMenuAt, 1);
  for (int p = 1; p <= 4; ++p) {
    engine::MenuItemSprite* button = imageButton(panelButtonFile(p, false), 100 + p,
                                                 [this](engine::Ref* s) { PanelMenuAction(s); });
    // Button places are in the menu's space and add kPanelMenuAt a second time: panel 1 gets x 384
    // - 600 = -216, which with the menu at 384 comes to 168 in the layer.
    button->setPosition(kPanelMenuAt +
                        engine::Vec2(kPanelButtonDx[static_cast<size_t>(p - 1)], 2.5f * tall));
    panelMenu_->addChild(button);
    panelButtons_[static_cast<size_t>(p - 1)] = button;
  }

  // The three colour menus use the same tags, so the callback is what tells the regions apart.
  // Entry r - 1 must belong to region r.
  const std::array<engine::MenuItem::Callback, kRegionCount> colourActions = {
      [this](engine::Ref* s) { ColorPanelRightMenuAction(s); },
      [this](engine::Ref* s) { ColorPanelLeftMenuAction(s); },
      [this](engine::Ref* s) { ColorPanelFrontMenuAction(s); },
  };
  for (int r = 1; r <= kRegionCount; ++r) {
    engine::Menu* menu = menuAt(this, kColourMenuAt, r == 1 ? 1 : 0);
    for (int n = 1; n <= kColourCount; ++n) {
      engine::MenuItemSprite* button =
          imageButton("HD_Hair-Color_Button.png", 1000 + n,
                      colourActions[static_cast<size_t>(r - 1)], kHairColours[n - 1]);
      button->setPosition(kColourButtonX0 + kColourButtonDx * static_cast<float>(n - 1), 0);
      menu->addChild(button);
      colourButtons_[static_cast<size_t>(r - 1)][static_cast<size_t>(n - 1)] = button;
    }
    colourMenus_[static_cast<size_t>(r - 1)] = menu;
  }

  glitterMenu_ = menuAt(this, kGlitterMenuAt, 0);
  for (int n = 1; n <= kGlitterCount; ++n) {
    engine::MenuItemSprite* button = imageButton(
        glitterButtonFile(n), 1000 + n, [this](engine::Ref* s) { GlitterPanelMenuAction(s); });
    button->setPosition(
        kGlitterMenuAt +
        engine::Vec2(kGlitterButtonDx0 + kGlitterButtonDx * static_cast<float>(n - 1),
                     kGlitterButtonY));
    glitterMenu_->addChild(button);
    glitterButtons_[static_cast<size_t>(n - 1)] = button;
  }
}

// Sets the opening choices directly instead of through the button handlers, so no sound plays, no
// lock starts and no region is marked as having a changed colour. The menus must exist, because
// buttons are scaled here.
void HairDayView::selectFirstChoices() {
  for (int r = 1; r <= kRegionCount; ++r) {
    state_.region(r).selectedColour = 1;
    colourButton(r, 1)->setScale(kChosenScale);
  }
  state_.selectedGlitter = 0;
  state_.selectedPanel = 1;
  showPanelButtonImages();
}

// Both states of a button get a fresh picture based on selectedPanel, so that field has to be set
// before the call.
void HairDayView::showPanelButtonImages() {
  for (int p = 1; p <= 4; ++p) {
    const std::string file = panelButtonFile(p, p == state_.selectedPanel);
    panelButton(p)->setNormalImage(engine::Sprite::create(file));
    panelButton(p)->setSelectedImage(engine::Sprite::create(file));
  }
}

void HairDayView::createBrushes() {
  eraseStamp = engine::Sprite::create("HD_Brush_0.png");
  eraseStamp->setRotation(kBrushAngle);
  eraseStamp->setPosition(kParked);
  eraseStamp->setBlendFunc(kEraseBlend);
  addChild(eraseStamp, -1);

  // Each unit of I5_Height lowers the rest point by two: with 10 the y is 407.06. The hand hint,
  // the panel switch and the end of a stroke all work from this point.
  brushHome = {kBrushRestX, kBrushRestY - 2 * static_cast<float>(I5_Height)};
  for (int r = 1; r <= kRegionCount; ++r) {
    engine::Sprite* brush = engine::Sprite::create("HD_Brush_2.png");
    brush->setPosition(r == 1 ? kFirstBrushAt : kWaitingBrushAt);
    engine::Sprite* tip = engine::Sprite::create("HD_Brush_1.png");
    const engine::Size size = brush->getContentSize();
    tip->setPosition(size.width / 2, size.height / 2);
    brush->addChild(tip, -1);
    addChild(brush, kBrushZ);
    brushes[static_cast<size_t>(r - 1)] = brush;
  }
  brushes[0]->runAction(pulseForever(kChosenScale));
  state_.activeRegion = 1;
  for (int r = 1; r <= kRegionCount; ++r) {
    // Bases and brushes start in colour 1, in step with selectedColour 1 and isColourChanged
    // false.
    basePart(r)->setColor(kHairColours[0]);
    brush(r)->setColor(kHairColours[0]);
  }
}

void HairDayView::createHints() {
  handHint = engine::Sprite::create("Common_Indication_Hand.png");
  handHint->setPosition(brushHome + kHandAboveBrush);
  handHint->setScale(kHandScale);
  handHint->setRotation(kHandRotation);
  handHint->setAnchorPoint(kHandAnchor);
  addChild(handHint, kHintZ);
  // Up 10 and down 10 in 0.3 s each: the moves cancel out, so the hand does not drift however long
  // it repeats.
  handHint->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveBy::create(kHandBobSeconds, kHandBob),
                               engine::MoveBy::create(kHandBobSeconds, -kHandBob))));

  roundHint = engine::Sprite::create("Common_Indication_Round.png");
  roundHint->setPosition(kHairRegions[0].hintPoint);
  roundHint->setScale(kRingScale);
  // The ring pulses from the start but stays clear until a brush is picked up.
  roundHint->setOpacity(0);
  addChild(roundHint, kHintZ);
  roundHint->runAction(pulseForever(kRingPulse, kRingScale));
}

void HairDayView::createCompletionDots() {
  // Looping by reference to the pointers stores the new sprites in the array itself. They get no
  // place here; init calls setCompeletionDot for region 1 right afterwards.
  for (engine::Sprite*& dot : completionDots) {
    dot = engine::Sprite::create("HD_Dummy.png");
    dot->setVisible(false);
    addChild(dot, kDotZ);
  }
  brushProbe = engine::Sprite::create("HD_Dummy.png");
  brushProbe->setScale(kProbeScaleX, kProbeScaleY);
  // Anchored at the middle of its lower edge, the probe's box reaches upward from the point it is
  // set to.
  brushProbe->setAnchorPoint({0.5f, 0});
  brushProbe->setVisible(false);
  addChild(brushProbe, kHintZ);
}
