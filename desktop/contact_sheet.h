#pragma once

#include <string>
#include <vector>

namespace desktop {

// One picture of many screenshots, so a reviewer sees the whole game at a
// glance. Shots named "NAME-0001.png", "NAME-0002.png", ... belong to one
// scene: they stand side by side in one cell under the caption NAME; cells
// fill rows of `columns`. Every shot must have the first shot's size.
// False, with `error` set, when a shot cannot be read or the sheet written.
bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheetPath,
                       int columns, std::string& error);

// A shot and the moment it shows ("start", "shampoo", "well done").
struct MomentShot {
  std::string path;
  std::string moment;
};
// The same sheet with each shot's moment written under it.
bool writeContactSheet(const std::vector<MomentShot>& shots, const std::string& sheetPath,
                       int columns, std::string& error);

// "out/Level1-0002.png" -> "Level1"; a name without a number is its own scene.
std::string sceneOfShot(const std::string& path);

}  // namespace desktop
