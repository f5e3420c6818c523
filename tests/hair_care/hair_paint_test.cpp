/*
 * Checks erasing and flattening on an off-screen cover by stamping sprites into it and reading its
 * pixels back. Every test starts from the same fixture: an opaque red cover on a layer scaled to
 * 0.8 in y. Strokes and flattening run inside a scope that holds the layer at full scale, and the
 * results are compared with a small tolerance for blend rounding.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "activities/hair_care/hair_paint.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "play_harness.h"
#include "toolkit/render_texture_drawing.h"

namespace hair_day {
namespace {

using engine::Color4B;
using engine::Vec2;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

engine::Texture2D* solid(Color4B c, int w, int h) {
  std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < data.size(); i += 4) {
    data[i] = c.r, data[i + 1] = c.g, data[i + 2] = c.b, data[i + 3] = c.a;
  }
  return engine::Texture2D::createWithRGBA(data.data(), w, h, true);
}

// A cover pixel at design point (x, y), y up.
Color4B pixelAt(engine::RenderTexture* rt, int x, int y) {
  const std::vector<uint8_t> px = rt->readPixels();
  // Row 0 of the readback is the top of the cover, so y is flipped: (300, 900) is row 123, byte
  // (123 * 768 + 300) * 4 = 379056. Nothing checks the range, so x must stay in 0..767 and y in
  // 0..1023.
  const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

bool near(Color4B a, Color4B b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A running scene holding a layer squashed to 0.8 about its centre, as the
// level's layer is, with a full-screen opaque cover on it.
class CoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene_->addChild(layer_);
    layer_->setScaleY(0.8f);
    cover_ = engine::RenderTexture::create(kWidth, kHeight);
    // A fatal failure here ends SetUp and skips the test body, so no test dereferences a null
    // cover.
    ASSERT_TRUE(cover_);
    cover_->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    layer_->addChild(cover_, 11);
    cover_->clear(1, 0, 0, 1);
    engine::Director::getInstance()->runWithScene(scene_);
    h_.step();
  }

  engine::Sprite* stamp(Color4B colour, int size) {
    engine::Sprite* s = engine::Sprite::createWithTexture(solid(colour, size, size));
    s->setBlendFunc(kEraseBlend);
    return s;
  }

  play::Harness h_;
  engine::Scene* scene_ = nullptr;
  engine::Layer* layer_ = nullptr;
  engine::RenderTexture* cover_ = nullptr;
};

TEST_F(CoverTest, AStrokeErasesTheCoverUnsquashedAlongItsPath) {
  engine::Sprite* white = stamp({255, 255, 255, 255}, 4);
  {
    // The braces matter: the layer's scale returns when this object is destroyed, so the 0.8 check
    // has to come after the block.
    UnsquashedDrawing unsquashed(layer_);
    EXPECT_EQ(layer_->getScaleY(), 1.0f);
    stampInto(cover_, *white, eraseStampPoints({300, 900}, {330, 900}));
  }
  EXPECT_EQ(layer_->getScaleY(), 0.8f) << "the squash comes back";
  // The stamp reaches only 2 points either side of its centre, so 310 and 320 come out clear only
  // if points between the stroke's ends are stamped too.
  for (int x : {300, 310, 320, 328})
    EXPECT_TRUE(near(pixelAt(cover_, x, 900), {0, 0, 0, 0})) << "under the stroke at x " << x;
  EXPECT_TRUE(near(pixelAt(cover_, 340, 900), {255, 0, 0, 255})) << "past the stroke's start";
  EXPECT_TRUE(near(pixelAt(cover_, 310, 811), {255, 0, 0, 255})) << "where a squashed draw lands";
}

TEST_F(CoverTest, TheStampErasesAsMuchAsItIsLight) {
  struct Case {
    Color4B stampColour;  // premultiplied
    Color4B cover;
  };
  const Case cases[] = {
      {{255, 255, 255, 255}, {0, 0, 0, 0}},
      {{128, 128, 128, 128}, {127, 0, 0, 127}},  // half white: every channel halved
      {{0, 0, 0, 0}, {255, 0, 0, 255}},          // transparent: nothing erased
  };
  for (const Case& c : cases) {
    // Erasing accumulates, so without this the second case would start from the cover the first
    // one emptied.
    cover_->clear(1, 0, 0, 1);
    stampInto(cover_, *stamp(c.stampColour, 8), {{100, 100}});
    EXPECT_TRUE(near(pixelAt(cover_, 100, 100), c.cover)) << int(c.stampColour.a);
  }
}

TEST_F(CoverTest, FlatteningKeepsTheLookSoANewTintShowsOnlyWhereBrushedAfterwards) {
  engine::Sprite* base = engine::Sprite::createWithTexture(solid({255, 255, 255, 255}, 200, 200));
  base->setPosition(400, 400);
  base->setColor({255, 255, 0});
  layer_->addChild(base, 10);
  engine::Sprite* untinted = engine::Sprite::createWithTexture(base->getTexture());
  untinted->setPosition(400, 400);
  {
    UnsquashedDrawing unsquashed(layer_);
    // The cover now holds a white square over 300..500 on both axes, matching the base beneath it.
    redrawTexture(cover_, {untinted});
    // Clears about 340..360 by 390..410, which the yellow base then fills when the cover is
    // flattened.
    stampInto(cover_, *stamp({255, 255, 255, 255}, 20), {{350, 400}});
    flattenCover(cover_, base);
  }
  base->setColor({255, 0, 0});  // the next colour, not in the cover
  EXPECT_TRUE(near(pixelAt(cover_, 350, 400), {255, 255, 0, 255})) << "brushed: the old colour";
  EXPECT_TRUE(near(pixelAt(cover_, 450, 400), {255, 255, 255, 255})) << "unbrushed: the old cover";
  EXPECT_TRUE(near(pixelAt(cover_, 100, 100), {0, 0, 0, 0})) << "outside the region";
}

}  // namespace
}  // namespace hair_day
