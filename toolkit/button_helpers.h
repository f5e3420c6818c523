#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/node.h"

// An image button from its normal and pressed pictures, scaled (sx, sy), alone
// in a menu placed at `position` and added to `parent` at `zOrder`. Returns the
// item (its parent is the menu); null, with nothing added, without a parent.
engine::MenuItemImage* createButton(engine::Node* parent, const std::string& normalFile,
                                    const std::string& selectedFile, const engine::Vec2& position,
                                    engine::MenuItem::Callback callback, int zOrder = 0);
