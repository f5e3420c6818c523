// The trail a stroke leaves, read back from its texture on the headless GL view.
#include "engine/scene/render_texture.h"
#include "hairstyle_test_support.h"

namespace hairstyle_test {
namespace {

class TrailTest : public HairstyleTest {
 protected:
  TrailTest() : HairstyleTest(/*render=*/true) {}

  // The alpha of the trail's pixel at a design point (texture pixel = point).
  static int alphaAt(const std::vector<uint8_t>& pixels, Vec2 point) {
    const int x = static_cast<int>(point.x);
    const int row = 1023 - static_cast<int>(point.y);
    return pixels[(static_cast<size_t>(row) * 768 + static_cast<size_t>(x)) * 4 + 3];
  }
  static int opaquePixels(const std::vector<uint8_t>& pixels) {
    int n = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) n += pixels[i] != 0;
    return n;
  }
};

TEST_F(TrailTest, StampsLieBesideTheFingerAndGoWithTheRelease) {
  for (int design : {1, 8}) {
    SCOPED_TRACE(design);
    HairDesignScene* d = startDesign(design);
    ASSERT_NE(d->trail(), nullptr);
    const Vec2 start = d->startDot()->getPosition() + kFingerOffset;
    const Vec2 middle = d->middleDot()->getPosition() + kFingerOffset;
    const Vec2 halfway = start + (middle - start) * 0.5f;
    press(start);
    glide(start, halfway);

    const std::vector<uint8_t> during = d->trail()->readPixels();
    // The stamps run 5 left of and 15 above the finger's path.
    const Vec2 besideFinger = halfway - kFingerOffset;
    EXPECT_GT(alphaAt(during, besideFinger), 0);
    EXPECT_GT(alphaAt(during, start + (halfway - start) * 0.5f - kFingerOffset), 0);
    // The first stamp sits on the start dot itself: the layer's squash is not
    // drawn into the trail (it would put the stamp 10 points lower).
    EXPECT_GT(alphaAt(during, d->startDot()->getPosition() + Vec2(0, 2)), 0);
    EXPECT_EQ(alphaAt(during, besideFinger + Vec2(60, 0)), 0);
    EXPECT_EQ(alphaAt(during, Vec2(700, 950)), 0);

    release();
    EXPECT_EQ(opaquePixels(d->trail()->readPixels()), 0);
  }
}

}  // namespace
}  // namespace hairstyle_test
