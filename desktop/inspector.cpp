/*
 * Lets a developer look into the running game through a small overlay and a printed node tree. A
 * key press flips a switch, and the overlay's parts are then built or removed to match; before a
 * frame is played, the parts that exist are brought up to date. The stats switch lives in the
 * director and the outline switch here, while a null part pointer means that part is not on show.
 * Pausing only answers the loop's question whether to play the next frame, so the loop has to ask
 * once per frame.
 */
#include "desktop/inspector.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "desktop/node_tree.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_view.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/menu.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace desktop {
namespace {

constexpr const char* kFont = "DejaVu Sans";
constexpr engine::Color4B kOutline{255, 40, 200, 255};
constexpr float kLine = 3;

// Counts the node itself too, so a scene without children gives 1.
size_t countNodes(const engine::Node& node) {
  size_t count = 1;
  for (const engine::Node* child : node.getChildren()) count += countNodes(*child);
  return count;
}

// The node's box in the design space.
engine::Rect worldBox(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

// Draws the box as four thin strips lying inside its edges: for x = 10 and w = 100 the left strip
// covers 10 to 13 and the right one 107 to 110. The name goes in the top left corner.
void addOutline(engine::Node& into, const engine::Node& node) {
  const engine::Rect box = worldBox(node);
  // A box without area has no edges to draw, and its label would float alone.
  if (box.size.width <= 0 || box.size.height <= 0) return;
  const float x = box.origin.x, y = box.origin.y, w = box.size.width, h = box.size.height;
  const engine::Rect edges[] = {{x, y, w, kLine},
                                {x, y + h - kLine, w, kLine},
                                {x, y, kLine, h},
                                {x + w - kLine, y, kLine, h}};
  for (const engine::Rect& edge : edges) {
    engine::LayerColor* line =
        engine::LayerColor::create(kOutline, edge.size.width, edge.size.height);
    line->setPosition(edge.origin);
    into.addChild(line);
  }
  const std::string name = shownName(node).empty() ? className(node) : shownName(node);
  engine::Label* label = engine::Label::createWithSystemFont(name, kFont, 18, true);
  label->setTextColor(kOutline);
  label->setAnchorPoint({0, 1});
  label->setPosition({x + kLine + 2, y + h - kLine - 2});
  into.addChild(label);
}

// A node as big as the screen (a layer, a background), or of no size at all.
bool coversScreen(const engine::Node& node, engine::Size screen) {
  // Compares the node's own content size, before any scaling. On a 768 x 1024 screen the limits
  // are 691.2 and 921.6, so 700 x 930 counts as covering and 700 x 900 does not.
  const engine::Size size = node.getContentSize();
  return size.width <= 0 || size.height <= 0 ||
         (size.width >= 0.9f * screen.width && size.height >= 0.9f * screen.height);
}

// The shown pictures under `node`, backgrounds (the screen's size) left out.
void outlinePictures(engine::Node& into, const engine::Node& node, engine::Size screen) {
  for (const engine::Node* child : node.getChildren()) {
    // A hidden node hides what is below it, so its whole branch is skipped.
    if (!child->isVisible()) continue;
    if (dynamic_cast<const engine::Sprite*>(child) && !coversScreen(*child, screen))
      addOutline(into, *child);
    // Goes on below pictures and backgrounds alike, since either may hold smaller pictures.
    outlinePictures(into, *child, screen);
  }
}

}  // namespace

void printRunningSceneTree() {
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
    std::printf("the running scene's nodes:\n%s", nodeTree(*scene).c_str());
}

Inspector::~Inspector() {
  // Takes down only an overlay this inspector put up.
  if (overlay_) engine::Director::getInstance()->setOverlay(nullptr);
}

void Inspector::press(InspectorKey key) {
  engine::Director& director = *engine::Director::getInstance();
  switch (key) {
    case InspectorKey::Stats:
      director.setDisplayStats(!director.isDisplayStats());
      break;
    case InspectorKey::TouchOutlines:
      outlining_ = !outlining_;
      break;
    case InspectorKey::DumpTree:
      printRunningSceneTree();
      break;
    case InspectorKey::Pause:
      paused_ = !paused_;
      std::printf("%s at t=%.2f s%s\n", paused_ ? "paused" : "going on",
                  director.getTotalFrames() / 60.0, paused_ ? " (N: one frame on, P: go on)" : "");
      break;
    case InspectorKey::Step:
      // Asked while the game runs, a step is ignored instead of being kept for the next pause.
      stepAsked_ = paused_;
      break;
  }
  // Both calls look at the switches as the key left them: the first adds missing parts, the second
  // removes those switched off. Turning the outlines off while the stats show therefore keeps the
  // overlay.
  if (director.isDisplayStats() || outlining_) showOverlay();
  dropOverlayIfUnused();
}

bool Inspector::playsNextFrame() {
  if (!paused_) return true;
  // Reading the request also uses it up, so one press of N gives one frame; a second call for the
  // same frame would answer false.
  const bool step = stepAsked_;
  stepAsked_ = false;
  return step;
}

void Inspector::beforeFrame() {
  if (!overlay_) return;
  if (stats_) updateStats();
  if (outlines_) outlineTouchTargets();
}

// Can be called again at no cost: each part is made only while its pointer is null.
void Inspector::showOverlay() {
  engine::Director& director = *engine::Director::getInstance();
  if (!overlay_) {
    overlay_ = engine::Node::create();
    director.setOverlay(overlay_);
  }
  if (outlining_ && !outlines_) {
    outlines_ = engine::Node::create();
    overlay_->addChild(outlines_);
  }
  if (director.isDisplayStats() && !stats_) {
    engine::LayerColor* panel = engine::LayerColor::create({0, 0, 0, 170}, 330, 34);
    panel->setName("stats");
    stats_ = engine::Label::createWithSystemFont("", kFont, 20, true);
    stats_->setTextColor(engine::Color4B{255, 255, 255, 255});
    stats_->setAnchorPoint({0, 0.5f});
    stats_->setPosition({8, 17});
    panel->addChild(stats_);
    panel->setPosition({0, director.getWinSize().height - 34});
    overlay_->addChild(panel);
    // The count starts afresh, so the time the stats were hidden does not drag the rate down.
    // Until a full second has passed, the text shows the former rate, 0 at first.
    secondStarted_ = std::chrono::steady_clock::now();
    framesThisSecond_ = 0;
    updateStats();
  }
}

void Inspector::dropOverlayIfUnused() {
  engine::Director& director = *engine::Director::getInstance();
  if (stats_ && !director.isDisplayStats()) {
    // The label's parent is the dark panel, so removing that takes both away.
    stats_->getParent()->removeFromParent();
    stats_ = nullptr;
  }
  if (outlines_ && !outlining_) {
    outlines_->removeFromParent();
    outlines_ = nullptr;
  }
  // Must come after the two blocks above, which null the pointers tested here.
  if (overlay_ && !stats_ && !outlines_) {
    director.setOverlay(nullptr);
    overlay_ = nullptr;
  }
}

void Inspector::updateStats() {
  // Frames a second, counted over the last whole second of the real clock.
  ++framesThisSecond_;
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - secondStarted_).count();
  // Divides by the time really elapsed, as a frame seldom ends exactly on the second: 61 frames in
  // 1.02 s give 59.8, shown as 60.
  if (seconds >= 1) {
    framesPerSecond_ = static_cast<float>(framesThisSecond_ / seconds);
    framesThisSecond_ = 0;
    secondStarted_ = now;
  }
  engine::Director& director = *engine::Director::getInstance();
  engine::Scene* scene = director.getRunningScene();
  char text[96];
  std::snprintf(text, sizeof text, "fps %.0f  draw calls %u  nodes %zu", framesPerSecond_,
                view_.drawCallsLastFrame(), scene ? countNodes(*scene) : 0);
  stats_->setString(text);
}

void Inspector::outlineTouchTargets() {
  // Outlines are rebuilt for each frame because their targets may have moved or gone; without the
  // clearing, old strips would pile up.
  outlines_->removeAllChildren();
  const engine::Size screen = engine::Director::getInstance()->getWinSize();
  for (engine::Node* target :
       engine::Director::getInstance()->getEventDispatcher()->touchTargets()) {
    // Tested before the size, so a menu as big as the screen is still outlined item by item.
    if (dynamic_cast<engine::Menu*>(target)) {
      // A menu hears for its items.
      for (engine::Node* item : target->getChildren())
        if (item->isVisible()) addOutline(*outlines_, *item);
    } else if (coversScreen(*target, screen)) {
      // A layer that hears the whole screen tests its own pictures.
      outlinePictures(*outlines_, *target, screen);
    } else {
      addOutline(*outlines_, *target);
    }
  }
}

}  // namespace desktop
