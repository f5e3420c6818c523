#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_view.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/transitions/transition_factory.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

// Scenes of one colour each, drawn headless into a small frame over the game's
// design size; one GL view serves the whole test binary.
class TransitionTest : public ::testing::Test {
 protected:
  using Picture = std::vector<uint8_t>;

  static void SetUpTestSuite() {
    if (!view()) {
      view() = HeadlessGLView::create("transition tests", Size(48, 64));
      ASSERT_TRUE(view()) << "no headless GL ES 2 context";
    }
  }

  void SetUp() override { fresh(true); }
  void TearDown() override { Director::resetInstance(); }

  // A new director, drawing into the view or into nothing.
  void fresh(bool drawn) {
    Director::resetInstance();
    Random::shared().seed(7);
    if (drawn) {
      ASSERT_TRUE(view());
      view()->setDesignResolutionSize(Size(768, 1024), ResolutionPolicy::ExactFit);
      Director::getInstance()->setView(view().get());
    }
  }

  static RefPtr<HeadlessGLView>& view() {
    static RefPtr<HeadlessGLView> shared;
    return shared;
  }

  Director& director() { return *Director::getInstance(); }
  bool inputOn() { return director().getEventDispatcher()->isEnabled(); }

  static Scene* colourScene(Color4B colour) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(colour));
    return scene;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) director().mainLoop(kFrame);
  }
  Picture picture() { return view()->readPixels(); }

  // How many pixels of two frames differ clearly in some channel.
  static size_t differingPixels(const Picture& a, const Picture& b) {
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(int(a[i + c]) - int(b[i + c])) > 16) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
  static size_t pixelCount(const Picture& p) { return p.size() / 4; }

  // The colour of a frame at a point given as shares of the screen (from the bottom-left).
  Color4B colourAt(const Picture& p, float xShare, float yShare) {
    const Size frame = view()->getFrameSize();
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    const int x = std::min(width - 1, static_cast<int>(xShare * width));
    const int y = std::min(height - 1, static_cast<int>(yShare * height));
    const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
  }
};

// Test names from the kinds' names: letters and digits only.
inline std::string kindTestName(int index) {
  std::string name;
  for (const char* c = transitionKindName(index); *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return std::to_string(index) + "_" + name;
}

}  // namespace engine::testing
