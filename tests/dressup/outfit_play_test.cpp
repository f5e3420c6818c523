// Levels 12 and 13 played as a player does: the heroine dressed in every
// category, left and found again, finished, then posed and photographed.
#include <filesystem>

#include "dressup_test_support.h"
#include "engine/platform/file_utils.h"
#include "engine/render/png_codec.h"
#include "engine/scene/particle_system.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace dressup_test {
namespace {

using namespace dressed_character;

// The item and the hue the player picks in each category (index 1 to 8).
constexpr int kItems[] = {0, 2, 6, 10, 14, 3, 7, 11, 16};
float pickedHue(int k) {
  return 0.7f * float(k);
}

struct Rgb {
  int r, g, b;
};

bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// A design point of an RGBA8 picture of 768 x 1024, first row at the top.
Rgb pixelAt(const std::vector<uint8_t>& rgba, Vec2 design) {
  const int x = static_cast<int>(design.x);
  const int row = 1023 - static_cast<int>(design.y);
  const size_t at = (static_cast<size_t>(row) * 768 + static_cast<size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

class OutfitPlayTest : public OutfitTest {
 protected:
  OutfitPlayTest() : OutfitTest(true) {}
};

TEST_F(OutfitPlayTest, DressLeaveComeBackFinishThenPhotograph) {
  // --- level 12: every category gets an item and a hue of its own ---------
  startDressUp();
  h.runFor(0.6f);
  EXPECT_TRUE(h.played("IT'S TIME FOR MY DRESS UP .mp3"));
  for (int k = 1; k <= kCategoryCount; ++k) {
    SCOPED_TRACE(k);
    openCategory(k);
    chooseItem(kItems[k]);
    slideHueTo(pickedHue(k));
    EXPECT_EQ(Maintain_bottom_tool[k], kItems[k]);
    EXPECT_NEAR(ColorPicker[k], pickedHue(k), 0.02f);
    EXPECT_FLOAT_EQ(hueOf(k), ColorPicker[k]);
    EXPECT_EQ(pictureOf(dress->character().part(k)), wornPicture(k, kItems[k]));
    EXPECT_TRUE(dress->doneFlag(k));
    h.runFor(0.5f);
  }
  EXPECT_GE(count("PARTICLE 1.mp3"), kCategoryCount);
  EXPECT_TRUE(h.played("can i have a nice footwear.mp3"));
  // The last of dress, top and bottom chosen decides: top and bottom on.
  const DressedCharacter& worn = dress->character();
  EXPECT_TRUE(worn.part(kTop)->isVisible());
  EXPECT_TRUE(worn.part(kBottom)->isVisible());
  EXPECT_FALSE(worn.part(kDress)->isVisible());
  EXPECT_TRUE(istop && isbottom && !isdress);
  // The outfit is complete: Done invites, with one pulse however often.
  EXPECT_EQ(dress->doneButton()->getNumberOfRunningActions(), 1u);
  tapIn(dress, {300, 600});
  EXPECT_EQ(dress->doneButton()->getNumberOfRunningActions(), 1u);
  float hues[kCategoryCount + 1];
  std::copy(std::begin(ColorPicker), std::begin(ColorPicker) + kCategoryCount + 1, hues);

  // --- away to level selection, and back ----------------------------------
  tapDress(dress->levelButton());
  h.runFor(1);
  ASSERT_TRUE(h.sceneHolds<Level_screen>());
  open(12);
  dress = h.find<Dressup_view_latest>();
  ASSERT_NE(dress, nullptr);
  for (int k = 1; k <= kCategoryCount; ++k) {
    EXPECT_FLOAT_EQ(ColorPicker[k], hues[k]) << k;
    EXPECT_FALSE(dress->doneFlag(k)) << k;
    if (k == kDress) continue;  // not worn
    EXPECT_FLOAT_EQ(hueOf(k), hues[k]) << k;
    EXPECT_EQ(pictureOf(dress->character().part(k)), wornPicture(k, kItems[k])) << k;
  }
  EXPECT_TRUE(dress->slider()->isVisible());
  EXPECT_FLOAT_EQ(dress->slider()->getValue(), hues[kNecklace]);

  // --- Done, and the popup ------------------------------------------------
  h.clearRecords();
  tapDress(dress->doneButton());
  EXPECT_TRUE(h.played("WE ARE READY FOR THE PERFECT PICTURE CAN YOU HELP ME .mp3"));
  h.runFor(2.1f);
  ASSERT_NE(WD_Obj12, nullptr);
  EXPECT_EQ(WD_Obj12->getParent(), dress);
  EXPECT_TRUE(popup_open);
  EXPECT_TRUE(h.played("Finish Particle.mp3"));
  // The dress-up saves no picture.
  EXPECT_TRUE(std::filesystem::is_empty(h.writablePath()));

  // --- level 13 in the same outfit -----------------------------------------
  open(13);
  shoot = h.find<Photo_shoot>();
  ASSERT_NE(shoot, nullptr);
  EXPECT_FALSE(isFirstTime);
  EXPECT_EQ(touch_level, 13);
  EXPECT_EQ(NextPrevCount, 3);
  const DressedCharacter& posed = shoot->character();
  EXPECT_FALSE(posed.part(kDress)->isVisible());
  for (int k = 1; k <= kCategoryCount; ++k) {
    if (k == kDress) continue;
    EXPECT_TRUE(posed.part(k)->isVisible()) << k;
    EXPECT_FLOAT_EQ(posed.part(k)->getHue(), hues[k]) << k;
    EXPECT_EQ(pictureOf(posed.part(k)), wornPicture(k, kItems[k])) << k;
  }
  EXPECT_TRUE(h.played("LET'S CAPTURE THE GOOD MOMENTS.mp3"));

  // The second backdrop, from the chooser.
  tapShoot(shoot->backgroundButton());
  ASSERT_NE(shoot->chooserIcon(2), nullptr);
  tapShoot(shoot->chooserIcon(2));
  EXPECT_EQ(pictureOf(shoot->background()), "Photo_6_Bg_2.png");
  h.runFor(0.5f);
  tapShoot(shoot->backgroundButton());
  EXPECT_EQ(shoot->chooserPanel()->getPosition(), photo_shoot::kParked);

  // The effect buttons slide in; touches rest for 2 s meanwhile.
  tapShoot(shoot->effectsButton());
  EXPECT_FALSE(shoot->touchEnabled());
  h.clearRecords();
  tapShoot(shoot->photoButton());
  EXPECT_FALSE(h.played("Tap Button.mp3"));
  h.runFor(2);
  EXPECT_TRUE(shoot->touchEnabled());
  for (int k = 1; k <= photo_shoot::kEffectCount; ++k)
    EXPECT_EQ(shoot->effectButton(k)->getPosition(), photo_shoot::kEffectSlots[size_t(k - 1)]) << k;

  // --- the photo -------------------------------------------------------------
  const std::vector<uint8_t> screen = h.framePixels();
  ASSERT_EQ(screen.size(), 768u * 1024 * 4);
  tapShoot(shoot->photoButton());
  EXPECT_TRUE(h.played("Tap Button.mp3"));
  EXPECT_TRUE(h.played("CAMERA CLICK.mp3"));
  ASSERT_NE(shoot->photoFrame(), nullptr);
  EXPECT_EQ(shoot->photoFrame()->getTag(), 1);
  EXPECT_EQ(shoot->photoFrame()->getLocalZOrder(), 200000000);

  const std::string file = h.writablePath() + "/Phase4_Image_Save_value.png";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(engine::readWholeFile(file, bytes));
  ASSERT_GT(bytes.size(), 26u);
  auto be32 = [&](size_t at) {
    return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
  };
  EXPECT_EQ(be32(16), 768);
  EXPECT_EQ(be32(20), 1024);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 2);  // RGB, no alpha
  engine::Image photo;
  std::string error;
  ASSERT_TRUE(engine::decodePng(bytes, photo, error)) << error;
  // The right way up: the heroine's hair, shoes and top stand where the
  // screen showed them (upside down, the hair would fall on the shoes).
  for (const Node* part :
       {static_cast<const Node*>(posed.hair), static_cast<const Node*>(posed.part(kShoes)),
        static_cast<const Node*>(posed.part(kTop))}) {
    const Vec2 at = play::Harness::worldPointOf(part);
    EXPECT_TRUE(near(pixelAt(photo.rgba, at), pixelAt(screen, at))) << at.x << "," << at.y;
  }
  // The buttons are not in it: where the screen showed each, the photo
  // shows the backdrop.
  const Rgb backdrop = pixelAt(screen, play::Harness::worldPointIn(shoot, {600, 700}));
  for (const Node* button : {static_cast<const Node*>(shoot->levelButton()),
                             static_cast<const Node*>(shoot->backgroundButton()),
                             static_cast<const Node*>(shoot->photoButton()),
                             static_cast<const Node*>(shoot->effectButton(6))}) {
    const Vec2 at = play::Harness::worldPointOf(button);
    EXPECT_FALSE(near(pixelAt(screen, at), backdrop)) << at.x << "," << at.y;
    EXPECT_TRUE(near(pixelAt(photo.rgba, at), backdrop)) << at.x << "," << at.y;
  }
  // The frame shows the file just written.
  ASSERT_NE(shoot->photo(), nullptr);
  EXPECT_EQ(shoot->photo()->getTexture()->getPath(),
            engine::RenderTexture::pathForFile("Phase4_Image_Save_value.png"));
  EXPECT_FALSE(shoot->photo()->getTexture()->isPlaceholder());

  // While the photo is up, only its close button works.
  h.runFor(0.6f);
  h.clearRecords();
  tapShoot(shoot->levelButton());
  h.runFor(1);
  EXPECT_TRUE(h.sceneHolds<Photo_shoot>());
  EXPECT_FALSE(h.played("Other button.mp3"));
  h.tap(play::Harness::worldPointIn(shoot->photoFrame(), shoot->closeButton()->getPosition()));
  EXPECT_FALSE(shoot->photoShown());
  EXPECT_EQ(h.findByTag(1), nullptr);

  // Controls work again: the first effect, on.
  h.clearRecords();
  tapShoot(shoot->effectButton(1));
  EXPECT_EQ(shoot->effectButton(1)->getOpacity(), 254);
  EXPECT_EQ(pictureOf(shoot->effectButton(1)), "phase_6_partical_buttons_1S.png");
  EXPECT_TRUE(h.played("Magic Sparkle Effect Tools Tap.mp3"));
  EXPECT_TRUE(shoot->effectSystem(1)->isActive());
  EXPECT_FALSE(shoot->touchEnabled());
  h.runFor(0.5f);
  EXPECT_TRUE(shoot->touchEnabled());
}

}  // namespace
}  // namespace dressup_test
