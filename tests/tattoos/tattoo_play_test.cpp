// Both tattoo levels played from their start to the well-done popup, as a
// player does: cotton, strip, a design from the picker, its colour and place.
#include <string>
#include <vector>

#include "engine/render/placeholder.h"
#include "engine/render/texture.h"
#include "shell/well_done_popup.h"
#include "tattoo_test_support.h"
#include "toolkit/particle_setup.h"

namespace tattoo_test {
namespace {

constexpr int kProbeScale = 2;  // design points per frame pixel
constexpr engine::Size kProbeFrame{768 / kProbeScale, 1024 / kProbeScale};

class TattooPlayTest : public TattooTest {
 protected:
  TattooPlayTest() : TattooTest(play::Harness::Options{1, true, kProbeFrame}) {}

  // The stencil is given a picture whose left part is faint (alpha 0.3) and
  // whose right part fainter still (alpha 0.1), split where the tattoo's
  // centre stands: the clip lets the tattoo show only over the left part.
  void splitStencilAt(float layerX, uint8_t leftAlpha = 77, uint8_t rightAlpha = 26) {
    Sprite* stencil = n().stencilSprite;
    const engine::Rect box = stencil->getBoundingBox();
    const engine::Size size = stencil->getContentSize();
    const int width = int(size.width), height = int(size.height);
    const int split = int((layerX - box.minX()) / stencil->getScaleX());
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        rgba[(size_t(y) * width + x) * 4 + 3] = x < split ? leftAlpha : rightAlpha;
    stencil->setTextureResettingRect(
        engine::Texture2D::createWithRGBA(rgba.data(), width, height, false));
  }
  engine::Color4B pixelAt(Vec2 layerPoint) const {
    const Vec2 at = screen(layerPoint);
    const int x = int(at.x) / kProbeScale;
    const int y = int(kProbeFrame.height) - 1 - int(at.y) / kProbeScale;
    const std::vector<uint8_t> frame = h.framePixels();
    const size_t i = (size_t(y) * size_t(kProbeFrame.width) + size_t(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
  }
  static bool near(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
  }
};

TEST_P(TattooPlayTest, FromTheStartToTheWellDonePopup) {
  const tattoo::TattooConfig& cfg = c();
  const int backTagBefore = selected_tag;
  EXPECT_EQ(touch_level, cfg.level);
  EXPECT_EQ(NextPrevCount, isBack() ? 2 : 1);
  EXPECT_EQ(which_view[1], isBack());
  EXPECT_EQ(which_view[2], !isBack());
  EXPECT_EQ(*cfg.hintGlobal, h.find<HintAnimation>());
  EXPECT_TRUE(n().doneButton->isVisible());
  EXPECT_EQ(isBack(), n().snapshotTexture != nullptr);
  EXPECT_EQ(icon(kCotton), tattoo::kUsable);
  EXPECT_EQ(icon(kStrip), tattoo::kLocked);
  EXPECT_EQ(icon(kDesign), tattoo::kLocked);

  // The cotton, straight away: there is no start lock. Six meeting moves
  // leave the step open, the seventh ends it.
  rubCotton(6);
  EXPECT_EQ(st().currentTool, kCotton);
  EXPECT_EQ(dirt(), 210);
  EXPECT_FALSE(st().cottonDone);
  move(rubSpot());
  EXPECT_TRUE(st().cottonDone);
  EXPECT_EQ(icon(kCotton), tattoo::kLocked);
  EXPECT_EQ(icon(kStrip), tattoo::kUsable);
  EXPECT_EQ(pulses(n().toolIcons[kStrip]), 1u);
  EXPECT_TRUE(h.played("Use the cotton.mp3"));
  EXPECT_TRUE(h.played("cotton rub.mp3"));
  release();
  // The busy timer of the pick refuses the next tool for 1.2 s.
  tap(toolHome(kStrip));
  EXPECT_EQ(st().currentTool, 0);
  h.runFor(tattoo::kBusySeconds);
  EXPECT_TRUE(h.played(cfg.introVoice));

  // The strip sticks where the finger meets the ring, and stays at the end.
  stickStrip();
  EXPECT_EQ(n().toolInHand[kStrip]->getPosition(), cfg.stuckStrip);
  EXPECT_FALSE(st().toolFollowsFinger);
  EXPECT_EQ(st().currentTool, kStrip);
  EXPECT_TRUE(h.played("apply the waxing strip.mp3"));
  EXPECT_TRUE(h.played("wax tape apply.mp3"));
  h.runFor(0.2f);
  EXPECT_EQ(n().toolInHand[kStrip]->getPosition(), cfg.stuckStrip);

  // A touch on it arms the peel; the first move right of and above the marker peels.
  h.clearRecords();
  press(cfg.stuckStrip);
  ASSERT_NE(n().peelMarker, nullptr);
  move(cfg.stuckStrip + Vec2(10, 10));
  release();
  h.runFor(0.4f);
  EXPECT_FALSE(st().stripDone);
  h.runFor(0.1f);
  EXPECT_TRUE(st().stripDone);
  EXPECT_FALSE(n().toolInHand[kStrip]->isVisible());
  EXPECT_EQ(icon(kStrip), tattoo::kLocked);
  EXPECT_EQ(icon(kDesign), tattoo::kUsable);
  EXPECT_EQ(pulses(n().toolIcons[kDesign]), 1u);
  EXPECT_TRUE(h.played("wax tape release.mp3"));
  h.runFor(0.2f);
  EXPECT_EQ(count(ParticleSetup::kToolSound), 1);

  // The design tool opens the picker over a dim overlay.
  openPicker();
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(picker()->getLocalZOrder(), tattoo::kPickerZ);
  EXPECT_FLOAT_EQ(picker()->getScaleY(), 1);
  EXPECT_TRUE(isPopupOpen);
  EXPECT_EQ(NextPrevCount, 2);
  EXPECT_EQ(n().designOverlay->getLocalZOrder(), cfg.designOverlayZ);
  EXPECT_TRUE(h.played("Choose your tattoo.mp3"));

  // Flower, thumbnail 5: design 23, handed over half a second later.
  tap(kFlowerButton);
  EXPECT_TRUE(h.played("Choose a perfect tattoo.mp3"));
  EXPECT_TRUE(shows(picker()->thumbnail(5), "Design_flower_thumb_5.png"));
  tap(kThumbnails[5]);
  EXPECT_EQ(*cfg.designIdGlobal, 23);
  if (!isBack()) {
    EXPECT_EQ(selected_tag, backTagBefore);
  }
  h.runFor(0.6f);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_FALSE(isPopupOpen);
  Sprite* tattoo = n().tattooSprite;
  EXPECT_TRUE(shows(tattoo, "category_used_23.png"));
  EXPECT_EQ(tattoo->getPosition(), tattoo::kTattooStart);
  EXPECT_EQ(tattoo->getColor(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(tattoo->getTag(), tattoo::kFirstTattooTag);
  EXPECT_EQ(st().selectedTag, tattoo::kFirstTattooTag);
  EXPECT_FALSE(n().toolIcons[kDesign]->isVisible());
  for (int k = 1; k <= tattoo::kColourCount; ++k)
    EXPECT_EQ(n().colourThumbs[size_t(k)]->isVisible(), k <= 3) << k;
  h.runFor(0.3f);
  EXPECT_EQ(n().zoomPanel->getPosition(), tattoo::spotOf(cfg.zoomShown));

  // Colour thumb 2: the tattoo takes its colour, the thumb its mark.
  h.clearRecords();
  tap(tattoo::kColourSpots[1]);
  EXPECT_EQ(tattoo->getColor(), (engine::Color3B{78, 0, 255}));
  EXPECT_EQ(n().colourThumbs[2]->getOpacity(), tattoo::kColourUsed);
  EXPECT_TRUE(st().colourDone);
  EXPECT_TRUE(st().completionScheduled);

  // The clip: the tattoo shows where the outline is more than 0.2 opaque.
  splitStencilAt(tattoo::kTattooStart.x);
  (*cfg.particleGlobal)->setVisible(false);  // no burst over the probes
  h.step();
  const engine::Color4B fill = engine::Placeholders::colorFor("category_used_23.png");
  const engine::Color4B tinted{uint8_t(fill.r * 78 / 255), 0, fill.b, 255};
  EXPECT_TRUE(near(pixelAt(tattoo::kTattooStart - Vec2(20, 0)), tinted)) << "inside the clip";
  EXPECT_FALSE(near(pixelAt(tattoo::kTattooStart + Vec2(20, 0)), tinted)) << "outside the clip";
  (*cfg.particleGlobal)->setVisible(true);

  h.runFor(1);
  EXPECT_TRUE(h.played("PARTICLE.mp3"));
  EXPECT_TRUE(h.played(cfg.completionVoice));

  // Drag: it follows inside the rectangle and stays at the last place inside.
  press(tattoo::kTattooStart);
  EXPECT_TRUE(st().tattooGrabbed);
  h.moveTo(screen({500, 600}));
  h.moveTo(screen({900, 600}));
  release();
  EXPECT_EQ(tattoo->getPosition(), Vec2(500, 600));
  EXPECT_EQ(tattoo->getTag(), tattoo::kFirstTattooTag + 1);

  // Zoom: a half hold grows it part way, a full hold to 1.5; the flip once a press.
  auto hold = [&](int button, float seconds) {
    h.press(play::Harness::worldPointOf(n().zoomPanel->getChildByTag(button)));
    h.runFor(seconds);
    h.release();
  };
  hold(4, 0.5f);
  EXPECT_NEAR(tattoo->getScale(), 1.25f, 0.02f);
  hold(4, 1.2f);
  EXPECT_FLOAT_EQ(tattoo->getScale(), 1.5f);
  hold(3, 1.2f);
  EXPECT_TRUE(tattoo->isFlippedX());
  hold(3, 0.2f);
  EXPECT_FALSE(tattoo->isFlippedX());

  // The colour-done button brings the tools back and sets Done pulsing.
  tap(cfg.colourDoneButton);
  EXPECT_TRUE(n().toolIcons[kCotton]->isVisible());
  EXPECT_FALSE(n().colourThumbs[2]->isVisible());
  EXPECT_EQ(pulses(n().doneButton), 1u);

  // More designs from the same tool: each row of the picker's id table.
  struct Row {
    int category, slot, id;
  };
  for (const Row& row : {Row{1, 1, 1}, Row{4, 1, 28}, Row{5, 9, 45}}) {
    SCOPED_TRACE(row.id);
    openPicker();
    ASSERT_NE(picker(), nullptr);
    chooseDesign(row.category, row.slot);
    EXPECT_EQ(*cfg.designIdGlobal, row.id);
    EXPECT_TRUE(shows(tattoo, "category_used_" + std::to_string(row.id) + ".png"));
    EXPECT_EQ(tattoo->getPosition(), tattoo::kTattooStart);
    tap(cfg.colourDoneButton);
  }
  EXPECT_EQ(pulses(n().doneButton), 1u) << "Done pulses once however often it is pointed out";

  tap(tattoo::spotOf(cfg.doneButton));
  h.runFor(1.9f);
  EXPECT_EQ(*cfg.popupGlobal, nullptr);
  h.runFor(0.2f);
  ASSERT_NE(*cfg.popupGlobal, nullptr);
  EXPECT_EQ((*cfg.popupGlobal)->getParent(), level);
  EXPECT_EQ((*cfg.popupGlobal)->getLocalZOrder(), 1000);
  EXPECT_TRUE(popup_open);
}

TEST_P(TattooPlayTest, ClosingThePickerBlocksTouchesForAWhile) {
  readyForDesign();
  openPicker();
  ASSERT_NE(picker(), nullptr);
  const Sprite* overlay = n().designOverlay;
  tap(kClose);
  h.step();
  EXPECT_EQ(picker(), nullptr);
  EXPECT_TRUE(isPopupOpen);
  EXPECT_EQ(n().designOverlay->getPosition(), Vec2(100000, 100000));
  h.runFor(2.3f);
  openPicker();
  EXPECT_EQ(picker(), nullptr) << "still blocked";
  h.runFor(0.3f);
  EXPECT_FALSE(isPopupOpen);
  openPicker();
  EXPECT_NE(picker(), nullptr) << "the design tool stays usable";
  // One dim overlay, brought back over the scene each time.
  EXPECT_EQ(n().designOverlay, overlay);
  EXPECT_EQ(n().designOverlay->getPosition(), Vec2(384, 512));
  const auto overlays = h.findAll([](const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && shows(sprite, "Complete_PopupBg_black.png");
  });
  EXPECT_EQ(overlays.size(), 1u);
}

// The clip's edge is an alpha of 0.2: the outline at 0.22 lets the tattoo
// through, at 0.18 it does not.
TEST_P(TattooPlayTest, TheClipCutsAtAFifthOfFullAlpha) {
  readyForDesign();
  openPicker();
  chooseDesign(kFlowerButton, kThumbnails[5]);
  h.runFor(0.3f);
  tap(tattoo::kColourSpots[1]);
  splitStencilAt(tattoo::kTattooStart.x, 56, 46);
  (*c().particleGlobal)->setVisible(false);
  h.step();
  const engine::Color4B fill = engine::Placeholders::colorFor("category_used_23.png");
  const engine::Color4B tinted{uint8_t(fill.r * 78 / 255), 0, fill.b, 255};
  EXPECT_TRUE(near(pixelAt(tattoo::kTattooStart - Vec2(20, 0)), tinted)) << "over alpha 0.22";
  EXPECT_FALSE(near(pixelAt(tattoo::kTattooStart + Vec2(20, 0)), tinted)) << "over alpha 0.18";
}

INSTANTIATE_TEST_SUITE_P(Bodies, TattooPlayTest, ::testing::Values(kBack, kNeck), bodyName);

}  // namespace
}  // namespace tattoo_test
