#pragma once

#include <array>
#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class SpriteWithHue;

// The heroine as the player dressed her: eight garment categories, each a hue
// sprite, over the body, with the hair and the hands on top. The outfit itself
// lives in the dress-up globals (game_state/globals.h: Maintain_bottom_tool,
// ColorPicker, isdress, istop, isbottom, isFirstTime), so it outlives the
// scenes; the dress-up and the photo shoot each rebuild her from them.
namespace dressed_character {

enum Category {
  kNecklace = 1,
  kEarrings,
  kDress,
  kTop,
  kBottom,
  kGloves,
  kShoes,
  kBag,
};
inline constexpr int kCategoryCount = 8;
inline constexpr int kItemCount = 16;

// The two scenes build her alike and differ in how top, bottom and dress are
// put on (and the dress-up presents the necklace afterwards, itself).
enum class Policy {
  // While isFirstTime holds the dress stays on, top and bottom hidden.
  DressUp,
  // Top and bottom go on whenever either was chosen, and both flags are set.
  PhotoShoot,
};

struct Garment {
  const char* wornFormat;  // "%d": the item, 1 to 16
  const char* firstPicture;
  int z;
  engine::Vec2 position;
};

// Index 1 to 8 (index 0 is not a category).
const Garment& garment(int category);
// `pattern` with its "%d" replaced by `n` (the tables' names are patterns).
std::string numberedName(const char* pattern, int n);
// The worn picture of `item` in `category` ("dressup_Top_3.png").
std::string wornPicture(int category, int item);

struct DressedCharacter {
  engine::Sprite* shadow = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* blink = nullptr;
  std::array<SpriteWithHue*, kCategoryCount + 1> parts{};  // index 1 to 8
  SpriteWithHue* hair = nullptr;
  engine::Sprite* rightHand = nullptr;
  engine::Sprite* leftHand = nullptr;

  SpriteWithHue* part(int category) const { return parts[static_cast<size_t>(category)]; }
};

// Builds her on `layer` and dresses her from the globals under `policy`.
DressedCharacter Character_create(engine::Node* layer, Policy policy);

// Shows `file` whole on `sprite` (the content size follows the picture); a
// picture that cannot be loaded leaves the old one (logged by the cache).
void showPicture(engine::Sprite* sprite, const std::string& file);

// What the two scenes' layouts share: the spot nodes out of play wait at,
// the screen's middle, and the level button.
inline constexpr engine::Vec2 kParked{100000, 100000};
inline constexpr engine::Vec2 kCentre{384, 512};
inline constexpr engine::Vec2 kLevelButtonAt{50, 1060};
inline constexpr int kLevelButtonZ = 12;

// Where the character layer stands in each scene.
inline constexpr engine::Vec2 kDressUpLayerPosition{0, 50};
inline constexpr engine::Vec2 kPhotoShootLayerPosition{0, -50};

// The blink: the overlay shows this long, then stays hidden the other.
inline constexpr float kEyesClosedSeconds = 0.09f;
inline constexpr float kEyesOpenSeconds = 1.5f;

}  // namespace dressed_character
