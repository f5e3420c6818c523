#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"

// Lists written the old way, closed by a null (nullptr, NULL or 0). Typed
// variadic arguments stand in for the unchecked variable argument list: the
// list is what comes before the first null, and a list with no null simply
// ends with its last argument, so nothing ever reads past the call.
template <typename T>
void vokCollectUntilNull(std::vector<T*>&, bool&) {}

template <typename T, typename First, typename... Rest>
void vokCollectUntilNull(std::vector<T*>& out, bool& closed, First&& first, Rest&&... rest) {
  using Arg = std::remove_cvref_t<First>;
  if (!closed) {
    if constexpr (std::is_null_pointer_v<Arg>) {
      closed = true;
    } else if constexpr (std::is_integral_v<Arg>) {
      // NULL arrives as a plain 0.
      if (first != 0) engine::log::warning("VOK", "list closed by a number that is not 0");
      closed = true;
    } else {
      static_assert(std::is_convertible_v<Arg, T*>, "a list entry of the wrong kind");
      T* entry = first;
      if (entry) {
        out.push_back(entry);
      } else {
        closed = true;
      }
    }
  }
  vokCollectUntilNull(out, closed, std::forward<Rest>(rest)...);
}

template <typename T, typename... Args>
std::vector<T*> vokListUntilNull(Args&&... args) {
  std::vector<T*> out;
  bool closed = false;
  vokCollectUntilNull(out, closed, std::forward<Args>(args)...);
  return out;
}

template <typename T>
std::vector<T*> vokListUntilNull(std::initializer_list<T*> entries) {
  std::vector<T*> out;
  for (T* entry : entries) {
    if (!entry) break;
    out.push_back(entry);
  }
  return out;
}

// The studio's object array: the objects retained, in order.
using VOKObjectArray = std::vector<engine::RefPtr<engine::Ref>>;

class VOKArray {
 public:
  VOKArray() = delete;
  // A new array of the objects before the first null.
  template <typename... Objects>
  static VOKObjectArray setObjects(Objects&&... objects) {
    VOKObjectArray array;
    for (engine::Ref* object : vokListUntilNull<engine::Ref>(std::forward<Objects>(objects)...))
      array.emplace_back(object);
    return array;
  }
  // Adds an object (a null is not added).
  static void setObject(VOKObjectArray& array, engine::Ref* object);
  static size_t fetchObjectCount(const VOKObjectArray& array) { return array.size(); }
  // Null, with a log line, past the end.
  static engine::Ref* fetchObject(const VOKObjectArray& array, size_t index);
};

// The actions of an array; entries that are not timed actions are skipped (logged).
std::vector<engine::FiniteTimeAction*> vokActionsOf(const VOKObjectArray& array);

class VOKSequence {
 public:
  VOKSequence() = delete;
  // The actions before the first null, one after the other.
  template <typename... More>
  static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More&&... more) {
    return engine::Sequence::create(
        vokListUntilNull<engine::FiniteTimeAction>(first, std::forward<More>(more)...));
  }
  static engine::Sequence* applySequence(std::initializer_list<engine::FiniteTimeAction*> actions) {
    return engine::Sequence::create(vokListUntilNull(actions));
  }
  static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* first,
                                               engine::FiniteTimeAction* second) {
    return engine::Sequence::createWithTwoActions(first, second);
  }
  static engine::Sequence* applyWithArray(const VOKObjectArray& actions) {
    return engine::Sequence::create(vokActionsOf(actions));
  }
};

class VOKSpawn {
 public:
  VOKSpawn() = delete;
  // The actions before the first null, side by side; it lasts as long as the longest.
  template <typename... More>
  static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More&&... more) {
    return engine::Spawn::create(
        vokListUntilNull<engine::FiniteTimeAction>(first, std::forward<More>(more)...));
  }
  static engine::Spawn* applySpawn(std::initializer_list<engine::FiniteTimeAction*> actions) {
    return engine::Spawn::create(vokListUntilNull(actions));
  }
  // The same list form (there is no unchecked argument list to take over).
  template <typename... More>
  static engine::Spawn* applyWithVariableList(engine::FiniteTimeAction* first, More&&... more) {
    return applySpawn(first, std::forward<More>(more)...);
  }
  static engine::Spawn* applyWithArray(const VOKObjectArray& actions) {
    return engine::Spawn::create(vokActionsOf(actions));
  }
};
