// The heroine built from the outfit globals, in both scenes' ways.
#include "dressup_test_support.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace dressup_test {
namespace {

using dressed_character::Policy;
using namespace dressed_character;

// What she wears after the build.
struct Look {
  bool dress, top, bottom;  // shown
  const char* dressPicture;
  const char* topPicture;
  float dressHue, topHue, bottomHue;
  bool istopAfter, isbottomAfter;
};

struct Outfit {
  const char* name;
  std::array<int32_t, 9> items;  // Maintain_bottom_tool 0 to 8
  bool isdress, istop, isbottom, isFirstTime;
  Look dressUp, photoShoot;
};

// Every category carries a hue of its own: H[k] = k / 4.
float storedHue(int k) {
  return float(k) / 4;
}

const Outfit kOutfits[] = {
    {"FirstStart",
     {},
     false,
     false,
     false,
     true,
     {true, false, false, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, 0, 0, false,
      false},
     {true, false, false, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, 0, 0, false,
      false}},
    // A top was chosen, then a level 1 to 7 cleared the items and set isFirstTime.
    {"TopChosenThenAnEarlyLevel",
     {},
     false,
     true,
     false,
     true,
     {true, false, false, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, storedHue(4),
      storedHue(5), true, false},
     {false, true, true, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, storedHue(4),
      storedHue(5), true, true}},
    {"TopAndBottomAfterAPhotoShoot",
     {0, 3, 4, 2, 7, 9, 5, 6, 8},
     false,
     true,
     true,
     false,
     {false, true, true, "dressup_full_dress__use_1.png", "dressup_Top_7.png", 0, storedHue(4),
      storedHue(5), true, true},
     {false, true, true, "dressup_full_dress__use_1.png", "dressup_Top_7.png", 0, storedHue(4),
      storedHue(5), true, true}},
    // A bottom alone shows the top's first picture with it.
    {"BottomOnly",
     {0, 0, 0, 0, 0, 4, 0, 0, 0},
     false,
     false,
     true,
     false,
     {false, true, true, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, storedHue(4),
      storedHue(5), false, true},
     {false, true, true, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, storedHue(4),
      storedHue(5), true, true}},
    {"DressWorn",
     {0, 2, 2, 11, 0, 0, 0, 3, 0},
     true,
     false,
     false,
     false,
     {true, false, false, "dressup_full_dress__use_11.png", "dressup_Top_1.png", storedHue(3), 0, 0,
      false, false},
     {true, false, false, "dressup_full_dress__use_11.png", "dressup_Top_1.png", storedHue(3), 0, 0,
      false, false}},
    // The dress was chosen, then the items were cleared: the first dress, untinted.
    {"DressChosenThenCleared",
     {},
     true,
     false,
     false,
     false,
     {true, false, false, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, 0, 0, false,
      false},
     {true, false, false, "dressup_full_dress__use_1.png", "dressup_Top_1.png", 0, 0, 0, false,
      false}},
};

class DressedCharacterTest : public OutfitTest {
 protected:
  void wearOutfit(const Outfit& o) {
    resetGameGlobals();
    for (int k = 0; k <= kCategoryCount; ++k) {
      Maintain_bottom_tool[k] = o.items[static_cast<size_t>(k)];
      ColorPicker[k] = k == 0 ? 0 : storedHue(k);
    }
    isdress = o.isdress;
    istop = o.istop;
    isbottom = o.isbottom;
    isFirstTime = o.isFirstTime;
  }
};

TEST_F(DressedCharacterTest, EachSceneDressesHerFromTheGlobalsByItsOwnRule) {
  for (const Outfit& o : kOutfits) {
    for (Policy policy : {Policy::DressUp, Policy::PhotoShoot}) {
      SCOPED_TRACE(std::string(o.name) + (policy == Policy::DressUp ? " dress-up" : " photo"));
      wearOutfit(o);
      const Look& want = policy == Policy::DressUp ? o.dressUp : o.photoShoot;
      engine::RefPtr<engine::Layer> layer = engine::Layer::create();
      const DressedCharacter c = Character_create(layer.get(), policy);

      EXPECT_EQ(c.part(kDress)->isVisible(), want.dress);
      EXPECT_EQ(c.part(kTop)->isVisible(), want.top);
      EXPECT_EQ(c.part(kBottom)->isVisible(), want.bottom);
      EXPECT_EQ(pictureOf(c.part(kDress)), want.dressPicture);
      EXPECT_EQ(pictureOf(c.part(kTop)), want.topPicture);
      EXPECT_FLOAT_EQ(c.part(kDress)->getHue(), want.dressHue);
      EXPECT_FLOAT_EQ(c.part(kTop)->getHue(), want.topHue);
      EXPECT_FLOAT_EQ(c.part(kBottom)->getHue(), want.bottomHue);
      EXPECT_EQ(istop, want.istopAfter);
      EXPECT_EQ(isbottom, want.isbottomAfter);

      // The always-worn parts: the stored item (item 1 when none) and its hue.
      for (int k : {kNecklace, kEarrings, kGloves, kBag}) {
        const int item = o.items[static_cast<size_t>(k)] ? o.items[static_cast<size_t>(k)] : 1;
        EXPECT_EQ(pictureOf(c.part(k)), wornPicture(k, item)) << k;
        EXPECT_FLOAT_EQ(c.part(k)->getHue(), storedHue(k)) << k;
      }
      // Shoes never chosen keep their first picture untinted, whatever H[7] holds.
      const int shoes = o.items[kShoes];
      EXPECT_EQ(pictureOf(c.part(kShoes)), wornPicture(kShoes, shoes ? shoes : 1));
      EXPECT_FLOAT_EQ(c.part(kShoes)->getHue(), shoes ? storedHue(kShoes) : 0);
      // The hair is a hue sprite that is never tinted; the blink starts hidden.
      EXPECT_FLOAT_EQ(c.hair->getHue(), 0);
      EXPECT_FALSE(c.blink->isVisible());
      // Building changes no stored hue or item.
      for (int k = 1; k <= kCategoryCount; ++k) {
        EXPECT_FLOAT_EQ(ColorPicker[k], storedHue(k)) << k;
        EXPECT_EQ(Maintain_bottom_tool[k], o.items[static_cast<size_t>(k)]) << k;
      }
    }
  }
}

}  // namespace
}  // namespace dressup_test
