#pragma once

#include <tuple>
#include <type_traits>

#include "engine/scene/menu.h"
#include "toolkit/vok/vok_node_verbs.h"

// Whether a call's trailing arguments begin with an (x, y) position.
template <typename... Args>
constexpr bool vokStartsWithPosition() {
  if constexpr (sizeof...(Args) < 2) {
    return false;
  } else {
    using Tail = std::tuple<std::remove_cvref_t<Args>...>;
    return std::is_arithmetic_v<std::tuple_element_t<0, Tail>> &&
           std::is_arithmetic_v<std::tuple_element_t<1, Tail>>;
  }
}

// Menus (what the studio calls a button: a menu around its items).
class VOKButton : public VOKNodeVerbs<engine::Menu> {
 public:
  using VOKNodeVerbs<engine::Menu>::applyPosition;

  // A menu of `item` alone at (x, y), added to the parent at z 0. Further
  // arguments (more items, a closing null) are accepted and ignored: only the
  // first item ever shows.
  template <typename... Ignored>
  static engine::Menu* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y,
                              Ignored&&...) {
    engine::Menu* menu = oneItemMenu(parent, item);
    if (menu) menu->setPosition(x, y);
    return menu;
  }
  // The same where a new menu stands (the screen centre), in either argument order.
  template <typename... Ignored>
  requires(!vokStartsWithPosition<Ignored...>()) static engine::Menu* btnAdd(engine::Node* parent,
                                                                             engine::MenuItem* item,
                                                                             Ignored&&...) {
    return oneItemMenu(parent, item);
  }
  template <typename... Ignored>
  requires(!vokStartsWithPosition<Ignored...>()) static engine::Menu* btnAdd(engine::MenuItem* item,
                                                                             engine::Node* parent,
                                                                             Ignored&&...) {
    return oneItemMenu(parent, item);
  }

  // Takes the other node's position.
  static void applyPosition(engine::Menu* menu, engine::Node* other);

  // The menu has one switch for its touches, which both pairs work.
  static void applyEnabled(engine::Menu* menu, bool enabled);
  static bool fetchEnable(engine::Menu* menu);
  static void applyTouchEnabled(engine::Menu* menu, bool enabled);
  static bool fetchTouchEnable(engine::Menu* menu);

  static void alignItemsHorizontally(engine::Menu* menu);
  static void alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding);

 private:
  static engine::Menu* oneItemMenu(engine::Node* parent, engine::MenuItem* item);
};
