/*
 * Puts together a small demo scene and keeps it moving. init builds the nodes and paints a first
 * stroke, onEnter connects touches and the back key, and update turns the sprites and runs the
 * timer from elapsed_. Painting goes through paintAt, which stamps the brush into the canvas
 * texture, so strokes add up there; the same elapsed_ sets the brush's tint.
 */
#include "desktop/showcase_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/progress_timer.h"

namespace desktop {
namespace {

using engine::Color4B;
using engine::Vec2;

engine::Texture2D* roundBrush(int size, Color4B color) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's centre, hence the half, to the centre of the square.
      const float d = Vec2(x + 0.5f - r, y + 0.5f - r).length();
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = color.r, p[1] = color.g, p[2] = color.b;
      // Full alpha up to one pixel from the rim, then a linear fall to 0 for a smooth edge. With
      // size 24, r is 12: a pixel at distance 11.25 gets 0.75 of the alpha, and one at 12 or more
      // gets none.
      p[3] = d < r - 1 ? color.a : d < r ? static_cast<uint8_t>(color.a * (r - d)) : 0;
    }
  }
  return engine::Texture2D::createWithRGBA(rgba.data(), size, size, false);
}

}  // namespace

ShowcaseScene* ShowcaseScene::create() {
  return engine::createInitialized<ShowcaseScene>();
}

bool ShowcaseScene::init() {
  if (!Scene::init()) return false;
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  addChild(engine::LayerColor::create({250, 228, 236, 255}));

  canvas_ = engine::RenderTexture::create(512, 512);
  // The scene also runs without a canvas: paintAt then returns at once.
  if (canvas_) {
    canvas_->setPosition(win.width / 2, win.height / 2 - 120);
    canvas_->clear(1, 1, 1, 1);
    addChild(canvas_.get());
  }
  // The brush is not a child of the scene; it is drawn only when paintAt visits it, and brush_
  // keeps it alive.
  brush_ = engine::Sprite::createWithTexture(roundBrush(24, {200, 60, 140, 255}));

  // Missing art shows as placeholders, sized from the placeholder table.
  const char* names[] = {"showcase/heroine.png", "showcase/comb.png", "showcase/bottle.png"};
  spinner_ = engine::Node::create();
  spinner_->setPosition(win.width / 2, win.height - 170);
  for (int i = 0; i < 3; ++i) {
    engine::Sprite* sprite = engine::Sprite::create(names[i]);
    // Places the three at x = -200, 0 and 200 around the spinner's own position.
    sprite->setPosition(-200.0f + 200 * i, 0);
    spinner_->addChild(sprite);
  }
  addChild(spinner_.get());

  engine::ProgressTimer* timer = engine::ProgressTimer::create(
      engine::Sprite::createWithTexture(roundBrush(96, {90, 160, 220, 255})));
  timer->setPosition(win.width - 90, 90);
  addChild(timer);
  // Held as a plain Node; update casts it back to ProgressTimer, so nothing else may be stored in
  // timer_.
  timer_ = timer;
  scheduleUpdate();
  // A first stroke, so a headless screenshot shows the canvas at work.
  for (int i = 0; i <= 200; ++i) {
    // The stroke runs 220 to either side of the canvas' position and swings 120 up and down
    // through about one sine period. It needs the canvas placed and the brush made, so it comes
    // after both.
    const float t = i / 200.0f;
    paintAt({win.width / 2 - 220 + 440 * t, win.height / 2 - 120 + 120 * std::sin(t * 6.28f)});
  }
  return true;
}

void ShowcaseScene::onEnter() {
  Scene::onEnter();
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    paintAt(touch->getLocation());
    return true;
  };
  touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    // Fill the gap between events so fast strokes stay continuous.
    const Vec2 from = touch->getPreviousLocation();
    const Vec2 to = touch->getLocation();
    // One stamp for about every 4 units of movement: a move of 10 gives 2 steps, at 5 and 10. At
    // least one step keeps the division below valid for a touch that barely moved. Counting from 1
    // skips the start point, which the previous event already painted.
    const int steps = std::max(1, static_cast<int>(from.distance(to) / 4));
    for (int i = 1; i <= steps; ++i) paintAt(from + (to - from) * (float(i) / steps));
  };
  dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) engine::Director::getInstance()->end();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void ShowcaseScene::paintAt(Vec2 location) {
  if (!canvas_) return;
  // Touch locations are in scene space, while the brush is drawn in the canvas' own.
  brush_->setPosition(canvas_->convertToNodeSpace(location));
  // The red part stays within 1 and 255, so the cast cannot overflow; it starts at 128 while
  // elapsed_ is 0.
  brush_->setColor({static_cast<uint8_t>(128 + 127 * std::sin(elapsed_)), 80, 160});
  canvas_->begin();
  // Drawn in the canvas' own space: one texture pixel per canvas point.
  brush_->visit(engine::GLRenderer::getInstance(), engine::AffineTransform::identity());
  canvas_->end();
}

void ShowcaseScene::update(float dt) {
  elapsed_ += dt;
  // The angle is set from the total time, not added to, so the sprites keep in step. The children
  // turn, each by itself, while the spinner stays still.
  for (engine::Node* child : spinner_->getChildren()) child->setRotation(elapsed_ * 45);
  auto* timer = static_cast<engine::ProgressTimer*>(timer_.get());
  // Grows by 25 a second and wraps at 100, a round of 4 seconds: after 5 seconds, 125 becomes 25.
  timer->setPercentage(std::fmod(elapsed_ * 25, 100.0f));
}

}  // namespace desktop
