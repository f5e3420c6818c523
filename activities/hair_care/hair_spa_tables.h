#pragma once

#include <array>

#include "engine/base/geometry.h"

// The hair treatment's fixed data, in the scene layer's (unsquashed) 768 x 1024
// coordinates. The play layer sits on the scene layer without any transform of
// its own, so boxes in the two are compared directly.

namespace hair_spa {

inline constexpr int kBubbleCount = 60;
inline constexpr int kDropCount = 50;
inline constexpr int kShelfCount = 6;

// The six products in the order every pick, move and return tests them.
enum class Product { Shampoo, Conditioner, Shower, Steamer, Blower, Perfume };
inline constexpr int kProductCount = 6;
inline constexpr std::array<Product, kProductCount> kProducts = {
    Product::Shampoo, Product::Conditioner, Product::Shower,
    Product::Steamer, Product::Blower,      Product::Perfume,
};
constexpr size_t index(Product p) {
  return static_cast<size_t>(p);
}

// An icon's opacity is its state.
inline constexpr int kEnabled = 255;
inline constexpr int kLocked = 150;
inline constexpr int kConditionerDone = 155;

struct ProductSpec {
  const char* file;
  engine::Vec2 created;  // where it stands at set-up
  engine::Vec2 home;     // where it glides back to
  engine::Vec2 anchor;
  int startOpacity;
};

inline constexpr std::array<ProductSpec, kProductCount> kProductSpecs = {{
    {"spa_shampoo.png", {60, 762}, {61, 762}, {0.5f, 0.5f}, kLocked},
    {"spa_conditioner.png", {93, 494}, {93, 495}, {0.5f, 0.5f}, kLocked},
    {"spa_shower_1.png", {710, 206}, {710, 206}, {0.5f, 0.85f}, kEnabled},
    {"spa_steamer1.png", {699, 717}, {699, 717}, {0.5f, 0.5f}, kLocked},
    {"spa_dryar.png", {-350, 35}, {-350, 35}, {0.5f, 0.5f}, kLocked},
    {"perfume_animation-1.png", {710, 482}, {710, 482}, {0.5f, 0.5f}, kLocked},
}};

constexpr const ProductSpec& spec(Product p) {
  return kProductSpecs[index(p)];
}

// The eight steps. Each completion dims the products it used and enables the
// product of the next step (the perfume's completion ends the level instead).
enum class Step { Wet, Shampoo, RinseShampoo, Condition, RinseConditioner, Dry, Steam, Perfume };
inline constexpr int kStepCount = 8;

struct StepLink {
  Product product;
  int dimOpacity;
  bool dimsShampoo;  // the shampoo rinse locks the shampoo as well
  bool enablesNext;
  Product next;
};

inline constexpr std::array<StepLink, kStepCount> kStepChain = {{
    {Product::Shower, kLocked, false, true, Product::Shampoo},
    {Product::Shampoo, kLocked, false, true, Product::Shower},
    {Product::Shower, kLocked, true, true, Product::Conditioner},
    {Product::Conditioner, kConditionerDone, false, true, Product::Shower},
    {Product::Shower, kLocked, false, true, Product::Blower},
    {Product::Blower, kLocked, false, true, Product::Steamer},
    {Product::Steamer, kLocked, false, true, Product::Perfume},
    {Product::Perfume, kLocked, false, false, Product::Perfume},
}};

constexpr const StepLink& link(Step s) {
  return kStepChain[static_cast<size_t>(s)];
}

// What finishes a step.
inline constexpr int kWetMovesToFinish = 100;
inline constexpr int kBubblesToFinish = 50;
inline constexpr int kRinsedBubbleBelow = 6;
inline constexpr int kConditionerFullAbove = 250;
inline constexpr int kConditionerRinsedBelow = 10;
inline constexpr int kDryerMovesToFinish = 200;
inline constexpr int kDryerIdle = 210;  // never counts: the blower is not due yet
inline constexpr int kSteamMovesToFinish = 60;
inline constexpr int kPerfumeMovesToFinish = 60;

// The scene layer's nodes.
inline constexpr engine::Vec2 kBackgroundPosition{384, 512};
inline constexpr engine::Vec2 kToolBurstPosition{369, 450};
inline constexpr engine::Vec2 kPickHintPosition{367, 428};
inline constexpr engine::Vec2 kPerfumeBurstPosition{375, 436};
inline constexpr engine::Vec2 kPhaseBurstPosition{384, 512};
inline constexpr float kHomeButtonX = 60;
inline constexpr float kLevelMenuX = 80;
inline constexpr float kOffScreenMenuX = 650 + 1400;

struct ShelfSpec {
  engine::Vec2 position;
  bool flipped;
};
inline constexpr std::array<ShelfSpec, kShelfCount> kShelves = {{
    {{60, 675}, false},
    {{60, 427}, false},
    {{60, 176}, false},
    {{703, 672}, true},
    {{703, 424}, true},
    {{703, 177}, true},
}};

// The heroine, in the play layer, in drawing order.
struct CharacterPart {
  const char* file;
  engine::Vec2 position;
};
inline constexpr CharacterPart kChair{"character_chair.png", {377, 500}};
inline constexpr CharacterPart kBasinBack{"character_hair_wash_besin_background.png", {383, 155}};
inline constexpr CharacterPart kCloth{"character_cloth.png", {384, 610}};
inline constexpr CharacterPart kBasin{"character_hair_wash_besin.png", {380, 263}};
inline constexpr CharacterPart kHead{"character_head.png", {378, 581}};
inline constexpr CharacterPart kHair{"character_hair.png", {377, 369}};
inline constexpr CharacterPart kConditionerLayer{"spahair_conditioner.png", {374, 370}};
inline constexpr CharacterPart kDirtLayer{"spahair_dirty_mask.png", {378, 368}};

// Companions of the products. Offsets are from the product, in design units
// (scaled by sx and sy) unless their use says otherwise.
inline constexpr engine::Vec2 kShampooHitStart{134, 565};
inline constexpr engine::Vec2 kConditionerHitStart{139, 368};
inline constexpr engine::Vec2 kShowerHitStart{653, 121};
inline constexpr engine::Vec2 kShowerSprayOffset{-45, 60};
inline constexpr engine::Vec2 kBlowerHitOffset{148, 122};
inline constexpr engine::Vec2 kPerfumeMistOffset{-35, 47};
inline constexpr float kCarriedAbove = 50;  // the steamer and the perfume ride above the finger
inline constexpr float kBlowerHitRotation = -25;
inline constexpr float kBlowerAirRotation = 40;

// Far-away parking spots: nodes out of play are moved, never removed.
inline constexpr engine::Vec2 kParked{10000, 10000};
inline constexpr engine::Vec2 kParkedParticle{20000, 20000};
inline constexpr engine::Vec2 kParkedFar{100000000, 100000000};

// The shampoo bubbles, in the play layer.
inline constexpr std::array<engine::Vec2, kBubbleCount> kBubbles = {{
    {315, 512}, {357, 536}, {407, 534}, {443, 494}, {466, 425}, {465, 355}, {460, 283}, {450, 199},
    {275, 442}, {292, 371}, {293, 298}, {324, 231}, {323, 178}, {396, 173}, {397, 238}, {357, 309},
    {400, 320}, {344, 385}, {405, 394}, {339, 443}, {392, 466}, {340, 658}, {396, 658}, {448, 635},
    {485, 593}, {510, 544}, {292, 633}, {270, 587}, {328, 584}, {373, 596}, {421, 591}, {252, 541},
    {305, 531}, {356, 533}, {404, 534}, {444, 534}, {245, 505}, {295, 495}, {349, 486}, {389, 483},
    {447, 482}, {447, 482}, {481, 488}, {519, 493}, {519, 493}, {235, 449}, {237, 394}, {244, 343},
    {262, 298}, {271, 259}, {289, 211}, {535, 430}, {527, 387}, {516, 355}, {500, 309}, {489, 267},
    {470, 230}, {449, 198}, {403, 175}, {349, 173},
}};

// The water drops, on the scene layer.
inline constexpr std::array<engine::Vec2, kDropCount> kDrops = {{
    {333, 284}, {308, 488}, {339, 526}, {400, 529}, {445, 508}, {461, 457}, {281, 440}, {325, 415},
    {286, 371}, {315, 339}, {344, 469}, {383, 494}, {420, 467}, {366, 424}, {405, 420}, {443, 388},
    {483, 385}, {345, 366}, {387, 369}, {422, 348}, {460, 324}, {469, 278}, {286, 296}, {321, 283},
    {374, 302}, {433, 299}, {451, 228}, {412, 244}, {372, 244}, {346, 231}, {309, 233}, {313, 180},
    {359, 164}, {393, 201}, {426, 174}, {406, 314}, {416, 545}, {368, 544}, {286, 500}, {323, 450},
    {386, 443}, {400, 276}, {350, 276}, {346, 319}, {380, 340}, {300, 400}, {284, 334}, {335, 194},
    {429, 203}, {429, 203},
}};

}  // namespace hair_spa
