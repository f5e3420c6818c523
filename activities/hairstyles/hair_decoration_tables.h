#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/base/geometry.h"

// The accessory categories, one per button of the category panel. Category 0
// (the first button) is on the panel but never offered; 1 to 3 are the ones
// the level asks for.
inline constexpr int kAccessoryCategories = 4;
// Icon files: prefix, item number, ".png".
extern const char* const All_Itme_Fist_Word[kAccessoryCategories];
// Sticker files: prefix, item number, ".png"; item n gives sticker n.
extern const char* const Create_Clip_Art[kAccessoryCategories];
extern const int all_Itme_count[kAccessoryCategories];

namespace hair_decoration {

using engine::Vec2;

inline constexpr int kUnusedCategory = 0;
inline constexpr int kFlowery = 1;
inline constexpr int kPins = 2;
inline constexpr int kTraditional = 3;
inline constexpr int kDesigns = 10;
inline constexpr int kSlots = 4;

// The voice of choosing a category (none for category 0).
const char* categoryVoice(int category);
std::string iconFile(int category, int item);
std::string stickerFile(int category, int item);
// The pin's pictures: loose while held, pinned once released on the hair.
std::string loosePinFile(int pin);
std::string pinnedPinFile(int pin);

// --- layout, in the design space -------------------------------------------
inline constexpr Vec2 kBackground{384, 512};
inline constexpr Vec2 kBody{384, 490.98f};
inline constexpr float kBodyScaleX = 0.97f;
inline constexpr Vec2 kPanelOut{500, 0};  // both panels start here, off to the right
inline constexpr Vec2 kCategoryTab{590.68f, 818.51f};
inline constexpr Vec2 kItemTab{590.68f, 808.51f};
inline constexpr Vec2 kBackdrop{681.51f, 549.94f};
inline constexpr std::array<Vec2, kAccessoryCategories> kCategoryButtons{
    {{694.51f, 954}, {694.51f, 754}, {694.51f, 554}, {694.51f, 354}}};
inline constexpr std::array<Vec2, kSlots> kItemSlots{
    {{689.51f, 764}, {689.51f, 614}, {689.51f, 464}, {689.51f, 314}}};
inline constexpr Vec2 kBackArrow{692.51f, 880.39f};
inline constexpr Vec2 kForwardArrow{692.51f, 212.49f};
inline constexpr Vec2 kDeleteIcon{61.5f, 313.61f};
inline constexpr Vec2 kStickerHint{64.52f, 598.86f};
inline constexpr Vec2 kNewSticker{500, 336};
inline constexpr Vec2 kPhaseBurst{384, 512};

// --- the finished hair of each design ---------------------------------------
struct PinPlace {
  Vec2 position;
  float rotation = 0;
};

struct DesignLook {
  const char* pieceFormat;  // the piece files: "%d" stands for the piece number, 1 to `pieces`
  int pieces;
  Vec2 position;        // of every piece
  int firstUpperPiece;  // this piece and the later ones lie at z 3, the earlier at z 1
  std::span<const PinPlace> pins;
  // A pin released strictly inside this rectangle (scene-layer space) is pinned.
  float releaseLeft, releaseRight, releaseBottom, releaseTop;

  bool releaseHolds(Vec2 p) const {
    return p.x > releaseLeft && p.x < releaseRight && p.y > releaseBottom && p.y < releaseTop;
  }
};

// The file of piece 1 to `pieces` of a look.
std::string pieceFile(const DesignLook& look, int piece);
// The design to show for `WhichHairStyle`: 1 to 10 as given, anything else
// (logged) falls back to design 1.
int checkedDesign(int whichHairStyle);
// The look of a design 1 to 10 (any other number gives design 1's).
const DesignLook& designLook(int design);

}  // namespace hair_decoration
