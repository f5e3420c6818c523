#pragma once

#include <string>

namespace engine {
class Node;
}

namespace desktop {

// What a node shows: its sprite's image ("HD_Brush_2.png"), else its name;
// empty when it has neither.
std::string shownName(const engine::Node& node);
// The class of a node as C++ spells it ("HairDayView", "engine::Sprite").
std::string className(const engine::Node& node);
// The tree under `root`, a node a line, indented by depth: class, name or
// image, position, size, z order and whether it is visible.
std::string nodeTree(const engine::Node& root);

}  // namespace desktop
