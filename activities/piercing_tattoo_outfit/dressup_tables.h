#pragma once

// The dress-up's layout and its per-category rules, as data.

#include <array>

#include "activities/piercing_tattoo_outfit/dressed_character.h"
#include "engine/base/geometry.h"

namespace dressup {

using dressed_character::kCategoryCount;
using engine::Vec2;

inline constexpr Vec2 kCategoryPanelAt{378, 101};
inline constexpr Vec2 kRightArrowAt{725, 118.6f};
inline constexpr Vec2 kLeftArrowAt{40, 118.6f};
inline constexpr Vec2 kDoneAt{610, 1060};
inline constexpr Vec2 kItemPanelAt{688, 674};
inline constexpr Vec2 kDownArrowAt{687, 346};
inline constexpr Vec2 kUpArrowAt{687, 912};
inline constexpr Vec2 kSliderAt{110, 687};
inline constexpr int kPanelZ = 1;
inline constexpr int kSliderZ = 90;
inline constexpr int kParticleZ = 10;
inline constexpr int kPopupZ = 1000;

// Category buttons k and k + 4 share a spot; thumbs i, i + 4, i + 8, i + 12 too.
inline constexpr std::array<float, 4> kCategoryButtonX{140, 296, 463, 626};
inline constexpr float kCategoryButtonY = 98;
inline constexpr float kThumbX = 693;
inline constexpr std::array<float, 4> kThumbY{829, 694, 561, 429};
inline constexpr int kButtonsPerPage = 4;
inline constexpr int kCategoryPages = 2;
inline constexpr int kItemPages = 4;

// An arrow is usable at full opacity, dimmed otherwise.
inline constexpr int kUsable = 255;
inline constexpr int kDimmed = 150;

inline constexpr float kSliderMinimum = 0;
inline constexpr float kSliderMaximum = 6.8f;
inline constexpr float kSliderLowest = 0.2f;
inline constexpr float kSliderHighest = 6.5f;
// Every item tap starts the part over at this hue.
inline constexpr float kFreshHue = 0.2f;

inline constexpr float kStartVocalAfter = 0.5f;
inline constexpr float kKeyBackAfter = 1;
inline constexpr float kPraiseLockSeconds = 2.5f;
inline constexpr float kWellDoneAfter = 2;
inline constexpr float kPhaseBurstDelay = 1;
inline constexpr float kWobbleSeconds = 0.5f;
inline constexpr float kWobbleDegrees = 5;

inline constexpr const char* kBackground = "dressup_Ipad.png";
inline constexpr const char* kStartVoice = "IT'S TIME FOR MY DRESS UP .mp3";
inline constexpr const char* kDoneVoice =
    "WE ARE READY FOR THE PERFECT PICTURE CAN YOU HELP ME .mp3";
inline constexpr const char* kAnalyticsScreen = "Brindlemoor : Dressup_view_latest";

// What a category tap marks of the stored item s.
enum class Mark {
  FromSecondItem,    // s of 2 or more: wobble and praise
  WhileTopOrBottom,  // s of 2 or more: wobble if a top or bottom is worn; praise either way
  WhileDress,        // any s: wobble if the dress is worn; praise either way
  Always,            // any s: wobble and praise
};

// When a category tap shows the hue slider.
enum class Slider {
  FromSecondItem,
  Always,
  FromSecondItemWhileTop,
  FromSecondItemWhileBottom,
};

struct CategoryRules {
  const char* thumbFormat;  // "%d": the thumb, 1 to 16
  const char* promptVoice;
  Mark mark;
  Slider slider;
  // Item 1 is no real choice here: no burst, no praise, no slider, a quiet repeat.
  bool plainFirstItem;
  // ... and it does not count towards the finished outfit.
  bool firstItemUndone;
  // The category's first thumb wobbles until a choice of the visit is made.
  bool invitesFirstThumb;
  Vec2 burstAt;
};

// Index 1 to 8.
inline constexpr std::array<CategoryRules, kCategoryCount + 1> kRules{{
    {"", "", Mark::Always, Slider::Always, false, false, false, {}},
    {"dressup_panel_necklece%d.png",
     "select a beautiful necklace.mp3",
     Mark::FromSecondItem,
     Slider::FromSecondItem,
     true,
     true,
     false,
     {409, 880}},
    {"dressup_panel_earing%d.png",
     "choose a nice pair of earing.mp3",
     Mark::FromSecondItem,
     Slider::FromSecondItem,
     true,
     true,
     false,
     {409, 923}},
    {"dressup_full_dress_%d.png",
     "SELECT A BEAUTIFUL DRESS .mp3",
     Mark::WhileDress,
     Slider::Always,
     false,
     false,
     true,
     {404, 681}},
    {"dressup_panel_Top_%d.png",
     "SELECT YOUR FAVORITE TOP .mp3",
     Mark::WhileTopOrBottom,
     Slider::FromSecondItemWhileTop,
     false,
     false,
     false,
     {395, 811}},
    {"dressup_panel_bottom_%d.png",
     "select a nice bottom.mp3",
     Mark::WhileTopOrBottom,
     Slider::FromSecondItemWhileBottom,
     false,
     false,
     false,
     {397, 606}},
    {"dressup_panel_gloves_%d.png",
     "CHOOSE YOUR FAVORITE ONE .mp3",
     Mark::FromSecondItem,
     Slider::FromSecondItem,
     true,
     false,
     false,
     {397, 681}},
    {"dressup_penel_Shoes_%d.png",
     "can i have a nice footwear.mp3",
     Mark::Always,
     Slider::Always,
     false,
     false,
     true,
     {419, 323}},
    {"dressup_penel_bag_%d.png",
     "select a great hand bag.mp3",
     Mark::FromSecondItem,
     Slider::FromSecondItem,
     true,
     false,
     false,
     {208, 605}},  // the bag's own spot
}};

inline const CategoryRules& rules(int category) {
  return kRules[static_cast<size_t>(category)];
}

// The praise voices by a draw modulo 9.
inline constexpr std::array<const char*, 9> kPraiseByDraw{
    "Phase5_Appretiation1.mp3", "Phase5_Appretiation2.mp3", "Phase5_Appretiation3.mp3",
    "Phase5_Appretiation4.mp3", "Phase5_Appretiation5.mp3", "Phase5_Appretiation6.mp3",
    "Phase5_Appretiation7.mp3", "Phase5_Appretiation1.mp3", "Phase5_Appretiation2.mp3",
};

}  // namespace dressup
