#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace shell {

// Level selection shows the fourteen level thumbs on four pages of 4, 4, 4
// and 2. A page lists its levels with their thumbs' places.
struct LevelThumbPlace {
  int level = 0;
  engine::Vec2 position;
};

constexpr int kLevelPages = 4;

// The thumbs of page 0 to 3; empty for any other page.
std::span<const LevelThumbPlace> levelPage(int page);
// The page that shows `level`, or -1.
int pageOfLevel(int level);

}  // namespace shell
