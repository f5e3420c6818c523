/*
 * Adds to and reads from retained object arrays, and picks out the timed actions for sequences and
 * spawns.
 */
#include "toolkit/vok/vok_lists.h"

void VOKArray::setObject(VOKObjectArray& array, engine::Ref* object) {
  if (object) array.emplace_back(object);
}

engine::Ref* VOKArray::fetchObject(const VOKObjectArray& array, size_t index) {
  // In an empty array even index 0 fails, as 0 >= 0.
  if (index >= array.size()) {
    engine::log::warning("VOK", "no object %zu in an array of %zu", index, array.size());
    return nullptr;
  }
  return array[index].get();
}

// The result holds bare pointers, so the array must outlive its use.
std::vector<engine::FiniteTimeAction*> vokActionsOf(const VOKObjectArray& array) {
  std::vector<engine::FiniteTimeAction*> actions;
  for (const engine::RefPtr<engine::Ref>& object : array) {
    if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(object.get())) {
      actions.push_back(action);
    } else {
      engine::log::warning("VOK", "an array entry that is not a timed action is left out");
    }
  }
  return actions;
}
