/*
 * Holds the fixed data of the accessory level and turns category, item and design numbers into
 * file names, voices and looks. Categories index the arrays directly from 0, while items and
 * designs count from 1. Out-of-range categories give null or an empty string, and out-of-range
 * designs give design 1, so the lookups do not read past a table.
 */
#include "activities/hairstyles/hair_decoration_tables.h"

#include "engine/base/log.h"
#include "toolkit/text_format.h"

const char* const All_Itme_Fist_Word[kAccessoryCategories] = {"HS_CB", "HS_GJ", "HS_CP", "HS_JL"};
const char* const Create_Clip_Art[kAccessoryCategories] = {"Deoration_Cake_", "HS_GJUse",
                                                           "HS_CPUse", "HS_JLUse"};
// These counts drive both the building of the icons and the paging, so each must match the
// numbered files that exist for its category.
const int all_Itme_count[kAccessoryCategories] = {10, 20, 20, 20};

namespace hair_decoration {
namespace {

constexpr const char* kTag = "HairDecorationView";

constexpr std::array<const char*, kAccessoryCategories> kCategoryVoices = {
    nullptr,
    "Select some flowery accessories.mp3",
    "Select some trendy pins.mp3",
    "Pick some traditional accessories.mp3",
};

// The number in each array's name is its design. Designs 5 and 8 have no pins and use an empty
// span in kLooks; a place without a rotation gets 0.
constexpr PinPlace kPins1[] = {{{199.3f, 629.81f}, -30}, {{552.72f, 632.8f}, 30}};
constexpr PinPlace kPins2[] = {
    {{231.25f, 658.76f}, -30}, {{545.73f, 658.76f}, 30}, {{424.93f, 639.79f}, 30}};
constexpr PinPlace kPins3[] = {{{386, 602.85f}}};
constexpr PinPlace kPins4[] = {{{459.87f, 866.42f}}};
constexpr PinPlace kPins6[] = {{{424.93f, 634.8f}}};
constexpr PinPlace kPins7[] = {{{510.79f, 815.5f}}, {{249.22f, 794.54f}}};
constexpr PinPlace kPins9[] = {{{406.96f, 765.58f}}, {{314.11f, 605.85f}}};
constexpr PinPlace kPins10[] = {{{453.88f, 609.84f}}, {{305.13f, 605.85f}}};

// The order is the design number less one, so a row must not move. The last four numbers are the
// release rectangle: left, right, bottom, top.
const std::array<DesignLook, kDesigns> kLooks = {{
    {"HS_HairColor1_0_%d.png", 4, {379.01f, 478.06f}, 3, kPins1, 213.28f, 538.75f, 408.17f, 817.5f},
    {"HS_HairColor2_0_%d.png", 4, {379.01f, 478.06f}, 3, kPins2, 226.26f, 556.72f, 450.1f, 857.43f},
    {"HS_HairColor3_0_%d.png",
     4,
     {387.99f, 570.92f},
     2,
     kPins3,
     214.28f,
     550.73f,
     400.18f,
     820.49f},
    {"HS_HairColor4_0_%d.png",
     3,
     {341.07f, 499.02f},
     3,
     kPins4,
     211.28f,
     550.73f,
     439.12f,
     889.38f},
    {"HS_HairColor5_0_%d.png", 4, {379.01f, 557.92f}, 2, {}, 220.27f, 518.78f, 102.67f, 821.49f},
    {"HS_HairColor6_0_%d.png", 5, {385, 515.99f}, 2, kPins6, 232.25f, 526.77f, 373.23f, 836.47f},
    {"HS_HairColor7_0_%d.png", 6, {378.01f, 510.03f}, 2, kPins7, 235.24f, 533.75f, 385, 823.49f},
    {"HS_HairColor8_0_%d.png", 3, {379.01f, 478.06f}, 2, {}, 233.25f, 525.77f, 104.67f, 834.47f},
    {"HS_HairColor9_0_%d.png", 3, {385, 579.93f}, 2, kPins9, 222.27f, 532.76f, 487.04f, 827.48f},
    {"HS_HairColor10_0_%d.png", 4, {379.01f, 478.06f}, 2, kPins10, 226.26f, 529.76f, 385, 851.44f},
}};

bool isCategory(int category) {
  return category >= 0 && category < kAccessoryCategories;
}

}  // namespace

const char* categoryVoice(int category) {
  return isCategory(category) ? kCategoryVoices[static_cast<size_t>(category)] : nullptr;
}

std::string iconFile(int category, int item) {
  if (!isCategory(category)) return {};
  // Category 2, item 7 gives "HS_CP7.png".
  return All_Itme_Fist_Word[category] + getFormatedString("%d.png", item);
}

std::string stickerFile(int category, int item) {
  if (!isCategory(category)) return {};
  // For a pin this is the same name as loosePinFile gives, "HS_CPUse7.png" for item 7, so a new
  // pin starts with its loose picture.
  return Create_Clip_Art[category] + getFormatedString("%d.png", item);
}

std::string loosePinFile(int pin) {
  return getFormatedString("HS_CPUse%d.png", pin);
}

std::string pinnedPinFile(int pin) {
  return getFormatedString("HS_CPUse_%d.png", pin);
}

std::string pieceFile(const DesignLook& look, int piece) {
  std::string file = look.pieceFormat;
  // Only the first "%d" is replaced: design 4, piece 2 gives "HS_HairColor4_0_2.png".
  if (const size_t at = file.find("%d"); at != std::string::npos)
    file.replace(at, 2, std::to_string(piece));
  return file;
}

int checkedDesign(int whichHairStyle) {
  if (whichHairStyle >= 1 && whichHairStyle <= kDesigns) return whichHairStyle;
  engine::log::warning(kTag, "no hairstyle %d; showing hairstyle 1", whichHairStyle);
  return 1;
}

const DesignLook& designLook(int design) {
  // Falls back silently, unlike checkedDesign, which logs.
  const int checked = design >= 1 && design <= kDesigns ? design : 1;
  return kLooks[static_cast<size_t>(checked - 1)];
}

}  // namespace hair_decoration
