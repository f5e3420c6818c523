#include "play_script.h"

#include "engine/scene/node.h"
#include "shell/well_done_popup.h"

namespace play {

std::vector<Step> rub(Place at, int moves) {
  std::vector<Step> out;
  for (int i = 0; i < moves; ++i) {
    Place nudged = at;
    nudged.point.x += i % 2 == 0 ? 1.f : -1.f;
    out.push_back(moveTo(nudged));
  }
  return out;
}

std::vector<Step> sweep(std::initializer_list<Vec2> points) {
  return sweep(std::vector<Vec2>(points));
}

std::vector<Step> sweep(const std::vector<Vec2>& points) {
  std::vector<Step> out;
  for (Vec2 point : points) out.push_back(moveTo({point}));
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

Vec2 screenPoint(const Harness& harness, const PlayScript& script, const Place& place) {
  const NodeOf space = place.space ? place.space : script.layer;
  const Node* layer = space ? space(harness) : nullptr;
  if (!place.node) return layer ? Harness::worldPointIn(layer, place.point) : place.point;
  const Node* node = place.node(harness);
  if (!node) return {};
  const engine::Size size = node->getContentSize();
  const Vec2 middle = Harness::worldPointIn(node, {size.width / 2, size.height / 2});
  if (!layer) return middle + place.point;
  return Harness::worldPointIn(layer, layer->convertToNodeSpace(middle) + place.point);
}

}  // namespace play
