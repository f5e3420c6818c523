/*
 * Turns a node and everything under it into indented text. nodeTree starts addTree at depth 0 with
 * one string that each call appends to, so a parent's line stands before its children's and
 * siblings keep the order getChildren gives. shownName and className supply the words of a line
 * and also work alone on one node.
 */
#include "desktop/node_tree.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace desktop {
namespace {

void addTree(const engine::Node& node, int depth, std::string& out) {
  const std::string shown = shownName(node);
  const engine::Vec2 at = node.getPosition();
  const engine::Size size = node.getContentSize();
  char line[160];
  // Only the numbers pass through the fixed buffer; names are joined as strings, so a long one is
  // not cut.
  std::snprintf(line, sizeof line, " at (%.0f, %.0f) %.0fx%.0f z=%d %s\n", at.x, at.y, size.width,
                size.height, node.getLocalZOrder(), node.isVisible() ? "visible" : "hidden");
  out += std::string(2 * depth, ' ') + className(node) + (shown.empty() ? "" : " '" + shown + "'") +
         line;
  for (const engine::Node* child : node.getChildren()) addTree(*child, depth + 1, out);
}

}  // namespace

std::string shownName(const engine::Node& node) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    const engine::Texture2D* texture = sprite->getTexture();
    if (texture && !texture->getPath().empty())
      return std::filesystem::path(texture->getPath()).filename().string();
  }
  return node.getName();
}

std::string className(const engine::Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, so free must release it; the text is copied into
  // the returned string first.
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

std::string nodeTree(const engine::Node& root) {
  std::string out;
  addTree(root, 0, out);
  return out;
}

}  // namespace desktop
