/*
 * Builds the step lists scripts are made of and turns a script's places into design-space points.
 * The builders only produce data; nothing reaches the game until the steps are played. Places are
 * resolved against the scene at the moment of the call, so a point may be out of date a frame
 * later if its node moves.
 */
#include "play_script.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "shell/well_done_popup.h"

namespace play {
namespace {

// The design space touches are given in.
constexpr engine::Size kScreen{768, 1024};

}  // namespace

std::vector<Step> rub(Place at, int moves) {
  std::vector<Step> out;
  for (int i = 0; i < moves; ++i) {
    // Starting from the original place each time keeps the nudges from adding up: x = 100 gives
    // 101, 99, 101.
    Place nudged = at;
    nudged.point.x += i % 2 == 0 ? 1.f : -1.f;
    out.push_back(moveTo(nudged));
  }
  return out;
}

std::vector<Step> sweep(std::initializer_list<Vec2> points) {
  // The explicit vector picks the other overload; passing `points` on unchanged would call this
  // one again without end.
  return sweep(std::vector<Vec2>(points));
}

std::vector<Step> sweep(const std::vector<Vec2>& points) {
  std::vector<Step> out;
  for (Vec2 point : points) out.push_back(moveTo({point}));
  return out;
}

std::vector<Step> glide(Vec2 from, Vec2 to, float stride) {
  // At least one move, so a distance shorter than the stride still ends on `to`. A length of 100
  // with stride 25 gives stops at 25, 50, 75 and 100.
  const int moves = std::max(1, static_cast<int>(from.distance(to) / stride));
  std::vector<Step> out;
  for (int i = 1; i <= moves; ++i) out.push_back(moveTo({from + (to - from) * (float(i) / moves)}));
  return out;
}

std::vector<Step> steps(std::initializer_list<std::vector<Step>> runs) {
  std::vector<Step> out;
  for (const std::vector<Step>& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

bool wellDoneShown(const Harness& harness) {
  return harness.sceneHolds<WellDonePopup>();
}

Node* onScreen(Node* node) {
  if (!node) return nullptr;
  const engine::Size size = node->getContentSize();
  const Vec2 middle = Harness::worldPointIn(node, {size.width / 2, size.height / 2});
  // The edges count as on the screen: a middle at x = 768 passes, one at 769 does not.
  const bool reachable =
      middle.x >= 0 && middle.x <= kScreen.width && middle.y >= 0 && middle.y <= kScreen.height;
  return reachable ? node : nullptr;
}

Vec2 screenPoint(const Harness& harness, const PlayScript& script, const Place& place) {
  const NodeOf space = place.space ? place.space : script.layer;
  const Node* layer = space ? space(harness) : nullptr;
  if (!place.node) return layer ? Harness::worldPointIn(layer, place.point) : place.point;
  const Node* node = place.node(harness);
  if (!node) return {};
  const engine::Size size = node->getContentSize();
  const Vec2 middle = Harness::worldPointIn(node, {size.width / 2, size.height / 2});
  if (!layer) return middle + place.point;
  // The offset is added in the layer's space, so it follows the layer's scale: at half scale, an
  // offset of 20 moves the point 10 on the screen.
  return Harness::worldPointIn(layer, layer->convertToNodeSpace(middle) + place.point);
}

}  // namespace play
