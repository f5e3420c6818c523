#pragma once

#include <string>

namespace engine::testing {

// A skeleton of `count` bones in one chain (each the child of the one before),
// a slot on every bone and an animation keying every bone: the shape of a
// large rig exported from a designer tool.
inline std::string manyBonesJson(int count) {
  std::string bones = R"({"name": "b0"})";
  std::string slots = R"({"name": "s0", "bone": "b0"})";
  std::string timelines =
      R"("b0": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]})";
  for (int i = 1; i < count; ++i) {
    const std::string bone = "b" + std::to_string(i);
    bones +=
        R"(, {"name": ")" + bone + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 1})";
    slots += R"(, {"name": "s)" + std::to_string(i) + R"(", "bone": ")" + bone + R"("})";
    timelines +=
        R"(, ")" + bone + R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 1}]})";
  }
  return R"({"skeleton": {"spine": "3.8.99"}, "bones": [)" + bones + R"(], "slots": [)" + slots +
         R"(], "animations": {"turn": {"bones": {)" + timelines + R"(}}}})";
}

}  // namespace engine::testing
