/*
 * Builds the dressed heroine from separate sprites and puts on the outfit kept in globals.
 * Character_create adds the parts in a fixed order with their first pictures, and applyOutfit then
 * sets pictures and hues from Maintain_bottom_tool and ColorPicker. The flags isdress, istop and
 * isbottom decide between the dress and the separate top and bottom, with the policy changing that
 * rule. A part that could not be created stays null, and the helpers skip it.
 */
#include "activities/piercing_tattoo_outfit/dressed_character.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit/sprite_helpers.h"
#include "toolkit/sprite_with_hue.h"

namespace dressed_character {
namespace {

using engine::Vec2;

// Row 0 is an empty filler, so a category number, which starts at 1, is used directly as the
// index.
constexpr std::array<Garment, kCategoryCount + 1> kGarments{{
    {"", "", 0, {}},
    {"dressup_necklece%d.png", "dressup_necklece2.png", 2, {407, 821}},
    {"dressup_earing%d.png", "dressup_earing2.png", 3, {405, 872}},
    {"dressup_full_dress__use_%d.png", "dressup_full_dress__use_1.png", 1, {425, 520}},
    {"dressup_Top_%d.png", "dressup_Top_1.png", 1, {407, 525}},
    {"dressup_Bottom_%d.png", "dressup_Bottom_1.png", 1, {404, 525}},
    {"dressup_use_gloves_%d.png", "dressup_use_gloves_1.png", 2, {371, 619}},
    {"dressup_Shoes_%d.png", "dressup_Shoes_1.png", 1, {413, 282}},
    {"dressup_use_bag_%d.png", "dressup_use_bag_1.png", 2, {208, 605}},
}};

// The order the parts are added in decides how equal z values overlap.
constexpr std::array<int, 6> kUnderHair{kShoes, kDress, kBottom, kTop, kNecklace, kEarrings};
// Gloves, bag and hair all have z 2, so being added after the hair puts these two over it. The
// necklace, also z 2, is added earlier and lies under the hair, while the earrings at z 3 are
// above it in any order.
constexpr std::array<int, 2> kOverHair{kGloves, kBag};

constexpr Vec2 kShadowAt{420, 285};
constexpr float kShadowScaleX = 1.4f;
constexpr float kShadowScaleY = 1.7f;
constexpr Vec2 kBodyAt{372, 590};
constexpr Vec2 kBlinkAt{406, 901};
constexpr Vec2 kHairAt{396, 820};
constexpr int kHairZ = 2;
constexpr Vec2 kRightHandAt{518, 630};
constexpr Vec2 kLeftHandAt{266, 696};
constexpr int kPlainZ = 1;

SpriteWithHue* addHueSprite(engine::Node* layer, const std::string& file, Vec2 at, int z) {
  SpriteWithHue* sprite = SpriteWithHue::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  layer->addChild(sprite, z);
  return sprite;
}

// A stored 0 means nothing was chosen in that category, and item 1 stands in for it.
int storedItemOrFirst(int category) {
  const int item = Maintain_bottom_tool[category];
  return item == 0 ? 1 : item;
}

void wear(const DressedCharacter& c, int category, int item) {
  SpriteWithHue* part = c.part(category);
  if (!part) return;
  showPicture(part, wornPicture(category, item));
  part->setHue(ColorPicker[category]);
}

void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// Steps 4 and 5 put top and bottom on before each of them is dressed.
void topAndBottomRule(const DressedCharacter& c, Policy policy) {
  // On the first dress-up the dress, top and bottom keep the visibility they have. The photo shoot
  // does not make this exception.
  if (policy == Policy::DressUp && isFirstTime) return;
  setShown(c.part(kDress), false);
  setShown(c.part(kBottom), true);
  setShown(c.part(kTop), true);
  // The photo shoot also writes the globals, so after one separate piece was chosen both count as
  // worn from then on.
  if (policy == Policy::PhotoShoot) {
    istop = true;
    isbottom = true;
  }
}

void applyOutfit(const DressedCharacter& c, Policy policy) {
  wear(c, kNecklace, storedItemOrFirst(kNecklace));
  wear(c, kEarrings, storedItemOrFirst(kEarrings));
  // The dress is handled before the separates, so if both kinds are flagged, topAndBottomRule
  // hides the dress again and the separates win. A dress with no stored item keeps its first
  // picture and hue.
  if (isdress) {
    setShown(c.part(kTop), false);
    setShown(c.part(kBottom), false);
    if (Maintain_bottom_tool[kDress] != 0) wear(c, kDress, Maintain_bottom_tool[kDress]);
  }
  // One flag is enough to put on both pieces, so a top is never shown without a bottom. When the
  // rule returns early, wear still sets the picture but does not make the part visible.
  if (istop || isbottom) {
    topAndBottomRule(c, policy);
    wear(c, kTop, storedItemOrFirst(kTop));
  }
  if (istop || isbottom) {
    topAndBottomRule(c, policy);
    wear(c, kBottom, storedItemOrFirst(kBottom));
  }
  wear(c, kGloves, storedItemOrFirst(kGloves));
  // Shoes never chosen keep their first picture, untinted.
  if (Maintain_bottom_tool[kShoes] != 0) wear(c, kShoes, Maintain_bottom_tool[kShoes]);
  wear(c, kBag, storedItemOrFirst(kBag));
}

}  // namespace

// Expects 0 to kCategoryCount and does not check it.
const Garment& garment(int category) {
  return kGarments[static_cast<size_t>(category)];
}

// Pattern "dressup_Top_%d.png" with 4 gives "dressup_Top_4.png"; a pattern without "%d" comes back
// unchanged.
std::string numberedName(const char* pattern, int n) {
  std::string name = pattern;
  const size_t at = name.find("%d");
  if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
  return name;
}

std::string wornPicture(int category, int item) {
  return numberedName(garment(category).wornFormat, item);
}

void showPicture(engine::Sprite* sprite, const std::string& file) {
  if (!sprite) return;
  // If the file gives no texture, the sprite keeps the picture it has.
  if (engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(file))
    sprite->setTextureResettingRect(texture);
}

DressedCharacter Character_create(engine::Node* layer, Policy policy) {
  DressedCharacter c;
  if (!layer) return c;
  c.shadow = createSprite(layer, "FoodView_Plate_shadow.png", kShadowAt);
  if (c.shadow) {
    c.shadow->setScaleX(kShadowScaleX);
    c.shadow->setScaleY(kShadowScaleY);
  }
  c.body = createSprite(layer, "dressup_CHARACTER.png", kBodyAt, kPlainZ);
  c.blink = createSprite(layer, "dreaa-up-eye-animation.png", kBlinkAt, kPlainZ);
  setShown(c.blink, false);
  auto addGarment = [&](int category) {
    const Garment& g = garment(category);
    c.parts[static_cast<size_t>(category)] = addHueSprite(layer, g.firstPicture, g.position, g.z);
  };
  for (int category : kUnderHair) addGarment(category);
  c.hair = addHueSprite(layer, "dressup_hair_1.png", kHairAt, kHairZ);
  for (int category : kOverHair) addGarment(category);
  // The hands share z 1 with the body and the clothes and are added last, so they lie over them,
  // while the gloves at z 2 still cover the hands.
  c.rightHand = createSprite(layer, "r_hand.png", kRightHandAt, kPlainZ);
  c.leftHand = createSprite(layer, "l_hand.png", kLeftHandAt, kPlainZ);
  // The character starts in the dress, with the separates hidden. applyOutfit must come after this
  // and after all parts exist, or its visibility choices would be overwritten.
  setShown(c.part(kBottom), false);
  setShown(c.part(kTop), false);
  applyOutfit(c, policy);
  return c;
}

}  // namespace dressed_character
