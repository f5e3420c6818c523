#pragma once

#include <string>

// The numbered pictures of the hair-colouring scene.
namespace hair_day {

std::string characterPartFile(int part);
// The selected panel button shows its second picture.
std::string panelButtonFile(int panel, bool selected);
std::string glitterButtonFile(int glitter);
// The glitter laid over the hair.
std::string glitterPictureFile(int glitter);

}  // namespace hair_day
