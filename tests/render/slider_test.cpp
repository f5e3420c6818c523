/*
 * Drives a value slider with simulated touches and checks its value, its change reports, its
 * pixels and the touches it leaves to the layer below. A test presses, moves and releases one
 * finger. The callback collects the reported values while the layer records the touches that reach
 * it. The full range limits values set by code, and a narrower band limits drags. Positions are
 * worked out from the value through the fixed geometry of the fixture.
 */
#include "engine/scene/slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "render_test_support.h"
#include "touch_test_support.h"

namespace engine::testing {
namespace {

constexpr Color4B kTrack{0, 0, 255, 255}, kProgress{255, 0, 0, 255}, kThumb{0, 255, 0, 255};

// A 40 x 8 slider centred on (32, 32): its track spans x 12..52, y 28..36,
// and its 4 x 12 thumb rises above and below the track. Range 0..10 with the
// narrower drag band 2..8.
class SliderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    build();
  }

  // Kept apart from SetUp so that a table-driven test can call it again after freshScene, which
  // replaces the scene that the earlier layer and slider belonged to.
  void build() {
    layer_ = addListeningLayer(scene(), layerHeard_);
    slider_ = ControlSlider::create(Sprite::createWithTexture(solidTexture(kTrack, 40, 8)),
                                    Sprite::createWithTexture(solidTexture(kProgress, 40, 8)),
                                    Sprite::createWithTexture(solidTexture(kThumb, 4, 12)));
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(10);
    slider_->setMinimumAllowedValue(2);
    slider_->setMaximumAllowedValue(8);
    slider_->setValue(5);
    slider_->setPosition(32, 32);
    // Installed after the first setValue(5), so that call leaves no entry in seen_. The lambda
    // uses this fixture, which must outlive any further change of the value.
    slider_->setValueChangedCallback([this](Ref* sender, ControlSlider::EventType event) {
      EXPECT_EQ(sender, slider_);
      EXPECT_EQ(event, ControlSlider::EventType::ValueChanged);
      seen_.push_back(slider_->getValue());
    });
    layer_->addChild(slider_, 1);
    Director::getInstance()->mainLoop(1.0f / 60);
  }

  // The world x of a value along the unturned slider.
  static float xOf(float value) { return 12 + 40 * value / 10; }

  // Plain pointers that keep nothing alive. They hold only for the scene that build last filled.
  Layer* layer_ = nullptr;
  ControlSlider* slider_ = nullptr;
  std::vector<float> seen_;
  std::vector<std::string> layerHeard_;
  // Touches that came down to the layer.
  size_t layerTouches() const {
    // Counts only the starts of touches, so a press with moves and a release still counts as one.
    return std::count(layerHeard_.begin(), layerHeard_.end(), "began");
  }
  Finger finger_;
};

TEST_F(SliderTest, DragFollowsTheFingerInsideTheAllowedBand) {
  struct Case {
    const char* name;
    float pressX, dragX;
    float want;
  };
  // The thumb starts at x 32. Dragging to x 0 would mean -3 and to x 64 would mean 13, so the band
  // holds them to 2 and 8. A press at value 1 is raised to 2 in the same way.
  const Case cases[] = {
      {"thumb to the middle right", xOf(5), xOf(7), 7},
      {"past the left end", xOf(5), 0, 2},
      {"past the right end", xOf(5), 64, 8},
      {"track press jumps there", xOf(3), xOf(3), 3},
      {"track press below the band", xOf(1), xOf(1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slider_->setValue(5);
    // setValue reports too, so the list is emptied after it. Only the finger's reports are left to
    // count.
    seen_.clear();
    finger_.press({c.pressX, 32});
    EXPECT_TRUE(slider_->isTracking());
    // The track ends at y 36, so y 40 is outside it, yet the drag goes on because it began on the
    // slider.
    finger_.moveTo({c.dragX, 40});  // leaving the track sideways keeps the drag
    finger_.release();
    EXPECT_FALSE(slider_->isTracking());
    EXPECT_NEAR(slider_->getValue(), c.want, 1e-4);
    ASSERT_EQ(seen_.size(), 2u) << "press and move each report";
    EXPECT_NEAR(seen_.back(), c.want, 1e-4);
    for (float v : seen_) EXPECT_TRUE(v >= 2 && v <= 8) << v << " is outside the band";
  }
  EXPECT_EQ(layerTouches(), 0u) << "the slider keeps its touches";
}

TEST_F(SliderTest, CodeSetValuesFireAndAreHeldOnlyToTheRange) {
  struct Case {
    float set, want;
  };
  // 0.5 and 9.5 lie outside the drag band 2 to 8 but inside the range, so they are kept. -3 and 12
  // leave the range and stop at its ends.
  const Case cases[] = {{7.5f, 7.5f}, {0.5f, 0.5f}, {9.5f, 9.5f}, {-3, 0}, {12, 10}, {9.5f, 9.5f}};
  for (const Case& c : cases) {
    seen_.clear();
    slider_->setValue(c.set);
    EXPECT_FLOAT_EQ(slider_->getValue(), c.want);
    EXPECT_EQ(seen_, std::vector<float>{c.want}) << "fires once per set, changed or not";
  }
}

TEST_F(SliderTest, RangeAndBandKeepEachOtherSane) {
  slider_->setMaximumValue(4);
  EXPECT_FLOAT_EQ(slider_->getValue(), 4) << "the value follows a shrinking range";
  EXPECT_FLOAT_EQ(slider_->getMaximumAllowedValue(), 4) << "the band stays inside the range";
  EXPECT_FLOAT_EQ(slider_->getMinimumAllowedValue(), 2);
  // The maximum is 4 at this point, so a minimum of 6 pushes it to 6 + 1 = 7 and lifts the value
  // from 4 to 6.
  slider_->setMinimumValue(6);
  EXPECT_FLOAT_EQ(slider_->getMaximumValue(), 7) << "a maximum below the minimum moves above it";
  EXPECT_FLOAT_EQ(slider_->getValue(), 6);
  slider_->setMinimumAllowedValue(6.8f);
  // 6.2 is below the lower limit of 6.8, so the upper limit stops there and the band narrows to a
  // single value.
  slider_->setMaximumAllowedValue(6.2f);
  EXPECT_FLOAT_EQ(slider_->getMaximumAllowedValue(), 6.8f) << "an upside-down band shrinks";

  // A band set before the range still applies once the range is wide enough.
  ControlSlider* early =
      ControlSlider::create(Sprite::create(), Sprite::create(), Sprite::create());
  early->setMinimumAllowedValue(0.2f);
  early->setMaximumAllowedValue(6.5f);
  early->setMaximumValue(6.8f);
  EXPECT_FLOAT_EQ(early->getMinimumAllowedValue(), 0.2f);
  EXPECT_FLOAT_EQ(early->getMaximumAllowedValue(), 6.5f);
}

TEST_F(SliderTest, ProgressShowsUpToTheValueAndTheThumbSitsThere) {
  struct Case {
    float value;
  };
  for (const Case c : {Case{2.5f}, Case{7.5f}}) {
    SCOPED_TRACE(c.value);
    slider_->setValue(c.value);
    renderFrame();
    // Value 2.5 gives x 22 and 7.5 gives x 42. Samples 4 pixels to either side miss the thumb,
    // which reaches only 2 pixels from its centre.
    const int edge = static_cast<int>(xOf(c.value));
    EXPECT_TRUE(near(pixel(13, 31), kProgress));
    EXPECT_TRUE(near(pixel(edge - 4, 31), kProgress));
    EXPECT_TRUE(near(pixel(edge + 4, 31), kTrack));
    EXPECT_TRUE(near(pixel(51, 31), kTrack));
    // The thumb spans y 26 to 38 and the track ends at 36, so only the thumb can colour y 37.
    EXPECT_TRUE(near(pixel(edge, 37), kThumb)) << "the thumb stands out above the track";
  }
}

TEST_F(SliderTest, TurnedSliderTakesDragsAlongItsOwnAxis) {
  // Turned 90 degrees clockwise about its centre: its minimum end is at the
  // top (y 52), its maximum at the bottom (y 12).
  slider_->setRotation(90);
  finger_.press({32, 32});
  EXPECT_NEAR(slider_->getValue(), 5, 1e-4);
  // Along the turned track, a value v lies at y 52 - 4 * v, so y 40 means 3. The 12 pixels
  // sideways must not count.
  finger_.moveTo({20, 52 - 40 * 0.3f});
  EXPECT_NEAR(slider_->getValue(), 3, 1e-3);
  finger_.moveTo({32, 0});
  EXPECT_NEAR(slider_->getValue(), 8, 1e-4);
  finger_.release();
  // x 48 was on the track before the turn. The turned track only covers x 28 to 36, so the tap
  // goes to the layer.
  finger_.tap({xOf(9), 32});
  EXPECT_EQ(layerTouches(), 1u) << "the old horizontal span is no longer the slider";
}

TEST_F(SliderTest, HiddenDisabledOrFlattenedSliderLetsTouchesThrough) {
  struct Case {
    const char* name;
    void (*apply)(Layer*, ControlSlider*);
  };
  const Case cases[] = {
      {"hidden", [](Layer*, ControlSlider* s) { s->setVisible(false); }},
      {"hidden layer", [](Layer* l, ControlSlider*) { l->setVisible(false); }},
      {"disabled", [](Layer*, ControlSlider* s) { s->setEnabled(false); }},
      {"scale 0", [](Layer*, ControlSlider* s) { s->setScale(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    layerHeard_.clear();
    // Must follow freshScene, so that the case changes a new layer and slider, not ones altered by
    // the case before.
    build();
    c.apply(layer_, slider_);
    seen_.clear();
    finger_.press({xOf(6), 32});
    // Had the slider taken this drag, its value would be 7. It must stay at 5 with nothing
    // reported, and the layer must hear the touch even when hidden itself.
    finger_.moveTo({xOf(7), 32});
    finger_.release();
    EXPECT_FLOAT_EQ(slider_->getValue(), 5);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(layerTouches(), 1u);
  }
}

TEST_F(SliderTest, PressOutsideTrackAndThumbIsNotTaken) {
  // At x 20 the finger is clear of the thumb, which spans x 30 to 34, and y 40 is above the track.
  finger_.press({xOf(2), 40});  // above the track, away from the thumb
  EXPECT_FALSE(slider_->isTracking());
  finger_.release();
  EXPECT_EQ(layerTouches(), 1u);
  finger_.press({xOf(5) + 1, 37});  // on the thumb where it rises above the track
  EXPECT_TRUE(slider_->isTracking());
  finger_.release();
}

TEST_F(SliderTest, FromFilesMissingPicturesStillMakeASlider) {
  ControlSlider* slider = ControlSlider::create("no_track.png", "no_progress.png", "no_thumb.png");
  ASSERT_TRUE(slider);
  EXPECT_TRUE(slider->getTrackSprite()->getTexture()->isPlaceholder());
  // Missing pictures give placeholder textures, and the slider still takes its size from the track
  // sprite.
  EXPECT_EQ(slider->getContentSize(), slider->getTrackSprite()->getContentSize());
}

}  // namespace
}  // namespace engine::testing
