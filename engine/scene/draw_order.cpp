/*
 * Draws a tree in global z order by visiting it once per distinct order in use, while nodes ask
 * drawsNow whether the current pass is theirs. noteChange keeps the count of orders that decides
 * the passes, and with none in use one unfiltered visit is enough. The current pass is shared
 * state, saved and restored around nested draws and Unfiltered scopes.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>
#include <map>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Live nodes per non-zero global z order.
std::map<float, int>& liveOrders() {
  static std::map<float, int> orders;
  return orders;
}

// The global z order the current pass draws; null draws every node.
const float* gPass = nullptr;

void listInTreeOrder(Node& node, std::vector<Node*>& out) {
  node.sortAllChildren();
  const auto& children = node.getChildren();
  size_t i = 0;
  // Children with negative local z come before their parent, the rest after it; this relies on the
  // sort above.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    listInTreeOrder(*children[i], out);
  out.push_back(&node);
  for (; i < children.size(); ++i) listInTreeOrder(*children[i], out);
}

}  // namespace

void DrawOrder::draw(Node& root, Renderer& renderer, const AffineTransform& parentToWorld) {
  const float* saved = gPass;
  if (liveOrders().empty()) {
    gPass = nullptr;
    root.visit(renderer, parentToWorld);
  } else {
    // Order 0 is not counted in the map, so its pass is added by hand and then sorted in: live
    // orders -1 and 2 give passes -1, 0, 2.
    std::vector<float> passes{0.0f};
    for (const auto& entry : liveOrders()) passes.push_back(entry.first);
    std::sort(passes.begin(), passes.end());
    for (const float pass : passes) {
      gPass = &pass;
      root.visit(renderer, parentToWorld);
    }
  }
  gPass = saved;
}

std::vector<Node*> DrawOrder::list(Node& root) {
  std::vector<Node*> nodes;
  listInTreeOrder(root, nodes);
  auto byGlobalZ = [](const Node* a, const Node* b) {
    return a->getGlobalZOrder() < b->getGlobalZOrder();
  };
  // Most trees use no global z at all, and are in order already.
  if (!liveOrders().empty()) std::stable_sort(nodes.begin(), nodes.end(), byGlobalZ);
  return nodes;
}

bool DrawOrder::drawsNow(float globalZ) {
  return !gPass || *gPass == globalZ;
}

bool DrawOrder::passIsAtMost(float globalZ) {
  return !gPass || *gPass <= globalZ;
}

DrawOrder::Unfiltered::Unfiltered() : saved_(gPass) {
  gPass = nullptr;
}

DrawOrder::Unfiltered::~Unfiltered() {
  gPass = saved_;
}

void DrawOrder::noteChange(float from, float to) {
  auto& orders = liveOrders();
  // Orders are counted by exact value, and the last node to leave one erases it, so no pass is
  // spent on it.
  if (from != 0) {
    auto it = orders.find(from);
    if (it != orders.end() && --it->second <= 0) orders.erase(it);
  }
  if (to != 0) ++orders[to];
}

}  // namespace engine
