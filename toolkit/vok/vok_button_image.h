/*
 * Declares static makers and setters for image menu items, on top of the node verbs inherited for
 * position, scale, opacity and the like. The maker forms that take a target and a member wrap the
 * two in a callback through bind, then call the plain callback forms. Nothing here retains the
 * target, so it must stay alive for as long as the item can call back.
 */
#pragma once

#include <string>

#include "engine/scene/menu_item.h"
#include "toolkit/vok/vok_node_verbs.h"

// Image menu items. A tap calls the callback on its target.
class VOKButtonImage : public VOKNodeVerbs<engine::MenuItemSprite> {
 public:
  using Callback = engine::MenuItem::Callback;

  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected);
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled);
  // The type of the third argument picks the overload: a string is the disabled image, a callable
  // is the callback.
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         Callback callback);
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback);
  // With a member of the target as the callback.
  template <typename Target>
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         Target* target, void (Target::*callback)(engine::Ref*)) {
    return imageAdd(normal, selected, bind(target, callback));
  }
  template <typename Target>
  static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Target* target,
                                         void (Target::*callback)(engine::Ref*)) {
    return imageAdd(normal, selected, disabled, bind(target, callback));
  }

  // A new sprite of the file becomes the item's normal (or pressed) image.
  static void changeNormalImage(engine::MenuItemSprite* item, const std::string& file);
  static void changeSelectedImage(engine::MenuItemSprite* item, const std::string& file);

  static void applyEnabled(engine::MenuItemSprite* item, bool enabled);
  static bool fetchEnable(engine::MenuItemSprite* item);
  // Channels as floats, clamped to 0-255 and truncated.
  static void applyColor(engine::MenuItemSprite* item, float red, float green, float blue);

 private:
  template <typename Target>
  static Callback bind(Target* target, void (Target::*callback)(engine::Ref*)) {
    // If either is null the callback is empty, and the caller still goes on to make the item with
    // it.
    if (!target || !callback) return nullptr;
    // The lambda captures the bare pointer, which does not keep the target alive.
    return [target, callback](engine::Ref* sender) { (target->*callback)(sender); };
  }
};
