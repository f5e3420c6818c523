/*
 * Shared placement, stacking, timing and asset names for two piercing scenes that run the same
 * procedure; whatever differs per scene comes from PiercingConfig instead. Arrays sized by
 * kToolCount are indexed by the Tool values 0 to 4, so their order must follow that enum. Several
 * numbers work as pairs, such as the lock and the first hint delay, or an away place and its
 * visible place, and need changing together. Layer offsets and points inside those layers are both
 * Vec2, so check which one a constant is before reusing it.
 */
#pragma once

#include <array>

#include "activities/piercing_tattoo_outfit/piercing_config.h"
#include "engine/base/geometry.h"

// Where both piercing scenes put their nodes, and how their tools behave in
// the finger. Design points in the scene layer's space.

namespace piercing {

// Far outside the 768 by 1024 design area, so a sprite left here is neither seen nor within reach
// of a finger, even while it is still marked visible.
inline constexpr Vec2 kParked{100000, 100000};
inline constexpr Vec2 kScreenCentre{384, 512};

// Stacking within the scene layer: a held tool, 101, covers the round buttons and the hint layer,
// 100, until setHintZ lifts the hint to 105 or 200. The popup at 1000 stays above them all.
inline constexpr int kHudZ = 100;  // particle and hint layers, round buttons
inline constexpr int kHintAboveToolZ = 105;
inline constexpr int kHintOverCottonZ = 200;
inline constexpr int kHeldToolZ = 101;
inline constexpr int kPopupZ = 1000;

// Equal to kFirstHintDelay, so the first hand hint begins as the opening touch lock runs out.
// Changing one alone would show the hint during the lock or leave a silent gap after it.
inline constexpr float kIntroLock = 6.5f;
inline constexpr float kCoolDown = 1.5f;
inline constexpr float kFirstHintDelay = 6.5f;
inline constexpr float kVoiceAfter = 1;
inline constexpr float kKeyBackAfter = 1;
inline constexpr float kCompletionAfter = 0.9f;
inline constexpr float kPopupAfterDone = 2;

inline constexpr Vec2 kLevelButtonAt{60, 970 - 20};  // plus 2.9 x I5_Height
inline constexpr float kDoneButtonX = 616;

inline constexpr Vec2 kPanelArtAt{80, 549};
inline constexpr std::array<Vec2, kToolCount> kPanelButtons{
    {{78, 817}, {78, 687}, {78, 548}, {78, 416}, {78, 284}}};
// Icons sit a few points off their button's centre, as with the marker: button (78, 817), icon
// (82, 814). Hints start from these icon points.
inline constexpr std::array<Vec2, kToolCount> kIcons{
    {{82, 814}, {82, 676}, {75, 548}, {77, 414}, {79, 281}}};

// The tools in the hand: the picture, and where the probe stands from the
// finger (the gun's is per scene).
inline constexpr Vec2 kHeldAboveFinger{0, 100};
// Probe offsets count from the finger, not from the picture. With the finger at (300, 400) the
// marker picture stands at (300, 500) and its probe at (185, 380).
inline constexpr Vec2 kMarkerProbe{-115, -20};
inline constexpr Vec2 kCottonProbe{50, 80};
inline constexpr Vec2 kWipeProbe{-20, 100};
inline constexpr float kWipeBoxSide = 100;

inline constexpr Vec2 kGunPartAt{118, 133};
// Both bowl places share y 236, so moving between them is a level slide of 500 points.
inline constexpr Vec2 kBowlAway{1150, 236};
inline constexpr Vec2 kBowlOut{650, 236};
inline constexpr Vec2 kCottonResting{587, 277};

inline constexpr int kCottonRubs = 30;
inline constexpr int kWipeRubs = 50;
// 50 wipes at 5 each make 250, just within the 255 opacity the blood sprite starts with; keep the
// product at or below 255 when changing either number.
inline constexpr int kBloodPerWipe = 5;
inline constexpr float kRubSoundGap = 0.5f;

// The jewellery panel: tabs, and items 118 apart in one row.
inline constexpr Vec2 kJewelleryPanelAway{1000, 0};
inline constexpr Vec2 kRingTabAt{94, 323};
inline constexpr Vec2 kStudTabAt{94, 441};
inline constexpr float kFirstItemX = 94;
// Item n stands at 94 + 118 x (n - 1), so the six items are at x 94, 212, 330, 448, 566 and 684,
// inside the 768 width. A seventh would land at 802, past the edge.
inline constexpr float kItemStep = 118;
inline constexpr float kItemY = 206;
inline constexpr float kRockDegrees = 20;
inline constexpr float kRockSeconds = 0.3f;
inline constexpr float kItemScaleSeconds = 0.5f;
inline constexpr float kPanelSlideSeconds = 0.5f;
// An offset for the whole tool layer, not a sprite's place: the panel button at x 78 ends up at
// -922.
inline constexpr Vec2 kToolPanelAway{-1000, 0};
inline constexpr float kJewelleryVoiceAfter = 0.8f;

// Files both scenes use.
inline constexpr const char* kLevelButtonFile = "SettingLevel.png";
inline constexpr const char* kNextButtonFile = "SettingNext.png";
inline constexpr const char* kDoneButtonFile = "Setting_Done.png";
inline constexpr const char* kProbeFile = "move_dummy.png";
inline constexpr const char* kMarkSignFile = "NosePiercing_marker_sign.png";
inline constexpr const char* kBowlFile = "NosePiercing_cotton_bowl.png";
inline constexpr const char* kDrillMarkFile = "NosePiercing_drill_mark.png";
inline constexpr const char* kBloodFile = "NosePiercing_blood.png";
inline constexpr const char* kPanelArtFile = "NosePiercing_main_panel.png";
inline constexpr const char* kPanelButtonFile = "NosePiercing_panel_btn.png";
// Takes the Tool value, counted from 0, unlike the ring and stud patterns below, whose numbers
// start at 1.
inline constexpr const char* kIconPattern = "NosePiercing_panel_tool%d.png";
inline constexpr const char* kMarkerFile = "NosePiercing_use_tool0.png";
inline constexpr const char* kDryCottonFile = "NosePiercing_use_tool1_1.png";
inline constexpr const char* kSoakedCottonFile = "NosePiercing_use_tool1.png";
inline constexpr const char* kGunFile = "NosePiercing_use_tool2.png";
inline constexpr const char* kGunPartFile = "NosePiercing_use_tool2_1.png";
inline constexpr const char* kWipeFile = "NosePiercing_use_tool3.png";
inline constexpr const char* kUsedWipeFile = "NosePiercing_use_tool3_1.png";
inline constexpr const char* kRingTabFile = "NosePiercing_ring_thumb.png";
inline constexpr const char* kStudTabFile = "NosePiercing_tatto_thumb.png";
inline constexpr const char* kRingPattern = "NosePiercing_ring%d.png";
inline constexpr const char* kStudPattern = "NosePiercing_tatto%d.png";

// Voices both scenes say.
inline constexpr const char* kMarkVoice = "Mark the area for piercing.mp3";
inline constexpr const char* kMakeMarkSound = "make mark.mp3";
inline constexpr const char* kCottonVoice = "Use the cotton.mp3";
inline constexpr const char* kCleanVoice = "clean the area with the cotton.mp3";
inline constexpr const char* kRubSound = "cotton rub.mp3";
inline constexpr const char* kPiercingVoice = "Let's do the piercing.mp3";
inline constexpr const char* kMachineVoice = "use the machine carefully.mp3";
inline constexpr const char* kWipeVoice = "Wipe it gently.mp3";
inline constexpr const char* kUniqueJewelleryVoice = "choose a unique jewelry.mp3";
inline constexpr const char* kStylishJewelleryVoice = "Pick a stylish jewelry.mp3";
inline constexpr const char* kRingsVoice = "select a beautiful jewelry.mp3";
inline constexpr const char* kStudsVoice = "Choose your tattoo.mp3";

}  // namespace piercing
