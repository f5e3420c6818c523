/*
 * Formats picture file names from the caller's numbers; no number is range-checked and no file is
 * opened.
 */
#include "activities/hair_care/hair_day_images.h"

#include <cstdio>

namespace hair_day {
namespace {

// Room for the longest name: a panel button with an eleven-character number takes 33 characters
// plus the terminator.
constexpr size_t kNameSize = 48;

}  // namespace

std::string characterPartFile(int part) {
  char name[kNameSize];
  std::snprintf(name, sizeof name, "HD_Character_%d.png", part);
  return name;
}

std::string panelButtonFile(int panel, bool selected) {
  char name[kNameSize];
  if (selected) {
    std::snprintf(name, sizeof name, "HD_Panel_Button_%d_1.png", panel);
  } else {
    std::snprintf(name, sizeof name, "HD_Panel_Button_%d_0.png", panel);
  }
  return name;
}

std::string glitterButtonFile(int glitter) {
  char name[kNameSize];
  std::snprintf(name, sizeof name, "HD_Glitter_Panel_%d.png", glitter);
  return name;
}

std::string glitterPictureFile(int glitter) {
  char name[kNameSize];
  std::snprintf(name, sizeof name, "HD_Glitter_Use_%d.png", glitter);
  return name;
}

}  // namespace hair_day
