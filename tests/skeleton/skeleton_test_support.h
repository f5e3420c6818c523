#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/asset_lookup.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_animation.h"
#include "tests/engine/platform_test_support.h"
#include "tests/engine/test_support.h"

namespace engine::testing {

// A small figure: a body on the root, an arm on a bone 10 up that a child
// "hand" bone ends, a face with two looks, and a triangle mesh on the hand.
//   Wave:  the arm turns 0 -> 90 over 1 s.
//   Blink: the face closes at 0 and opens again at 0.25 (0.5 s long).
//   Slide: the root moves 0 -> 100 in x over 2 s, held (stepped) for the first second.
inline const char* kFigureJson = R"({
  "skeleton": {"hash": "x", "spine": "3.8.99", "width": 40, "height": 70},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "y": 10, "length": 50},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "face", "bone": "root", "attachment": "face_open", "color": "ffffff80"},
    {"name": "glow", "bone": "root", "attachment": "face_open", "blend": "additive"},
    {"name": "tail", "bone": "hand", "attachment": "tail"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"x": 0, "y": 30, "width": 40, "height": 60}},
      "arm": {"arm": {"x": 25, "width": 50, "height": 10}},
      "face": {
        "face_open": {"x": 0, "y": 50, "width": 10, "height": 10},
        "face_closed": {"x": 0, "y": 50, "width": 10, "height": 4}
      },
      "glow": {"face_open": {"x": 0, "y": 50, "width": 10, "height": 10}},
      "tail": {"tail": {"type": "mesh", "path": "body", "uvs": [0, 1, 1, 1, 0, 0],
                         "triangles": [0, 1, 2], "vertices": [0, 0, 20, 0, 0, 20], "hull": 3}}
    }
  },
  "animations": {
    "Wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Blink": {"slots": {"face": {"attachment": [
      {"time": 0, "name": "face_closed"}, {"time": 0.25, "name": "face_open"}, {"time": 0.5, "name": "face_open"}]}}},
    "Slide": {"bones": {"root": {"translate": [
      {"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 50, "y": 0}, {"time": 2, "x": 100, "y": 0}]}}}
  }
})";

// One 64 x 64 page: body at the top-left, arm stored turned on its side,
// the face below the body.
inline const char* kFigureAtlas = R"(
figure.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 60
  orig: 40, 60
  offset: 0, 0
  index: -1
arm
  rotate: true
  xy: 40, 0
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
face_open
  rotate: false
  xy: 40, 20
  size: 10, 10
  orig: 10, 10
  offset: 0, 0
  index: -1
face_closed
  rotate: false
  xy: 50, 20
  size: 10, 4
  orig: 10, 4
  offset: 0, 0
  index: -1
)";

// Rects equal but for float rounding of the bone matrices.
inline ::testing::AssertionResult rectNear(const Rect& actual, const Rect& expected,
                                           float tolerance = 1e-3f) {
  const float a[4] = {actual.origin.x, actual.origin.y, actual.size.width, actual.size.height};
  const float e[4] = {expected.origin.x, expected.origin.y, expected.size.width,
                      expected.size.height};
  for (int i = 0; i < 4; ++i) {
    if (std::abs(a[i] - e[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << a[0] << ", " << a[1] << ", " << a[2] << ", " << a[3] << ") want ("
             << e[0] << ", " << e[1] << ", " << e[2] << ", " << e[3] << ")";
  }
  return ::testing::AssertionSuccess();
}

// Runs a scene and writes the figure's files (and its page image) to a
// temp folder that is also the asset root.
class SkeletonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TextureCache::getInstance().removeAllTextures();
    setAssetRoot(dir_.path());
    const std::vector<uint8_t> red = solid(64, 64, {255, 0, 0, 255});
    std::string error;
    ASSERT_TRUE(writePngFile(dir_.file("figure.png"), red.data(), 64, 64, true, error)) << error;
    jsonPath_ = dir_.write("figure.json", kFigureJson);
    atlasPath_ = dir_.write("figure.atlas", kFigureAtlas);
    scene_ = runScene();
  }
  void TearDown() override {
    setAssetRoot("");
    TextureCache::getInstance().removeAllTextures();
    EngineTest::TearDown();
  }

  static std::vector<uint8_t> solid(int w, int h, Color4B c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return rgba;
  }

  // The figure in the running scene at `position`.
  SkeletonAnimation* addFigure(Vec2 position = {}) {
    SkeletonAnimation* figure = SkeletonAnimation::createWithFile(jsonPath_, atlasPath_, 1);
    figure->setPosition(position);
    scene_->addChild(figure);
    return figure;
  }

  Scene* scene() { return scene_; }
  const TempDir& dir() const { return dir_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& atlasPath() const { return atlasPath_; }

 private:
  TempDir dir_;
  std::string jsonPath_, atlasPath_;
  Scene* scene_ = nullptr;
};

}  // namespace engine::testing
