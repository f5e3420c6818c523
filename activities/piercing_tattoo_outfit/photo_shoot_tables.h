/*
 * Compile-time data for a photo session: button places, six light effects, a background chooser,
 * the framed picture, and the timings and sounds that go with them. Nothing here runs; each table
 * is plain constexpr data, and parts depend on each other through shared counts and stacking
 * values. The effect slots and the effect list have the same length, kEffectCount, so a change to
 * that number has to reach both. File names with %d are patterns that need one int filled in
 * before use.
 */
#pragma once

// The photo shoot's layout, effects and frame, as data.

#include <array>

#include "activities/piercing_tattoo_outfit/dressed_character.h"
#include "engine/base/geometry.h"

namespace photo_shoot {

using engine::Vec2;

using dressed_character::kCentre;
using dressed_character::kLevelButtonAt;
using dressed_character::kLevelButtonZ;
using dressed_character::kParked;

// The three main buttons form one column: the same x, and 100 points between neighbours, from
// 499.34 down to 299.34.
inline constexpr Vec2 kBackgroundButtonAt{711.99f, 499.34f};
inline constexpr Vec2 kEffectsButtonAt{711.99f, 399.34f};
inline constexpr Vec2 kPhotoButtonAt{711.99f, 299.34f};
inline constexpr int kParticleLayerZ = 10;

inline constexpr int kEffectCount = 6;
inline constexpr int kEffectButtonZ = 40;
// Beyond the right edge: where the effect buttons wait.
inline constexpr Vec2 kEffectButtonsOut{1000, 399.34f};
// The slots run from right to left, 100 apart, at the same y as kEffectButtonsOut, so a button
// going from there to its slot moves purely sideways: the first travels 391 points, the last 891.
inline constexpr std::array<Vec2, kEffectCount> kEffectSlots{{
    {609, 399.34f},
    {509, 399.34f},
    {409, 399.34f},
    {309, 399.34f},
    {209, 399.34f},
    {109, 399.34f},
}};
inline constexpr float kSlideStagger = 0.15f;
inline constexpr float kSlideSeconds = 0.5f;

// The light effects; effect 3, the sparkles, makes its own systems as it goes.
inline constexpr int kSparkles = 3;
inline constexpr int kEffectZ = 10;
// One light effect. Only the first `systems` entries of `positions` carry meaning; the rest are
// zero-filled by the initialiser and are not places on screen.
struct Effect {
  const char* file;
  std::array<Vec2, 3> positions;
  int systems;
};
// Effects are numbered from 1 while the array starts at 0, so kSparkles, 3, is the row at index 2,
// the one with no positions and 0 systems. The fireworks row fills all three positions; the other
// rows with a file fill one.
inline constexpr std::array<Effect, kEffectCount> kEffects{{
    {"photo_star_fall.plist", {{{361, 1112}}}, 1},
    {"photo_golden powder.plist", {{{361, 1112}}}, 1},
    {"", {}, 0},
    {"photo_firefly.plist", {{{364, 23}}}, 1},
    {"photo_fireworks_downup.plist", {{{217, -28}, {377, -28}, {520, -28}}}, 3},
    {"photo_butterfly.plist", {{{359, -28}}}, 1},
}};

inline constexpr const char* kSparkleFile = "sparkel%d.plist";
inline constexpr std::array<Vec2, 4> kSparklePoints{
    {{134, 836}, {556, 605}, {209, 296}, {621, 122}}};
inline constexpr int kSparkleZ = 100000;
inline constexpr float kSparkleEvery = 0.5f;
inline constexpr float kFirstSparkleAfter = 1;

// The background chooser.
inline constexpr Vec2 kChooserPanelAt{449.43f, 495.35f};
inline constexpr int kChooserZ = 11;
inline constexpr std::array<Vec2, 3> kChooserIcons{{
    {548.26f, 496.35f},
    {448.26f, 496.35f},
    {348.26f, 496.35f},
}};
inline constexpr const char* kBackgroundPicture = "Photo_6_Bg_%d.png";

// The photo and its frame.
inline constexpr const char* kPhotoFile = "Phase4_Image_Save_value.png";
inline constexpr int kPhotoWidth = 768;
inline constexpr int kPhotoHeight = 1024;
inline constexpr int kFrameTag = 1;
// The frame and its close button use z values far above kSparkleZ, 100000, so new layers should
// stay below 200000000 to remain under the frame. Both values still fit a 32-bit int.
inline constexpr int kFrameZ = 200000000;
inline constexpr int kCloseZ = 300000000;
inline constexpr Vec2 kCloseAt{628.6f, 840.46f};
inline constexpr float kCloseScale = 1.5f;
inline constexpr float kBackdropScaleX = 3;
inline constexpr float kBackdropScaleY = 5;
inline constexpr float kPhotoScaleX = 0.8f;
inline constexpr float kPhotoScaleY = 0.85f;
inline constexpr float kFrameOpenSeconds = 0.5f;
inline constexpr float kFrameScaleX = 0.79f;
inline constexpr float kFrameScaleY = 0.8f;

inline constexpr float kEffectsLockSeconds = 2;
inline constexpr float kEffectLockSeconds = 0.5f;
inline constexpr float kPraiseLockSeconds = 1.5f;
inline constexpr int kPraiseVoices = 7;
inline constexpr float kStartVocalAfter = 0.5f;
inline constexpr float kKeyBackAfter = 1;

inline constexpr const char* kStartVoice = "LET'S CAPTURE THE GOOD MOMENTS.mp3";
inline constexpr const char* kPraiseVoice = "Phase5_Appretiation%d.mp3";
inline constexpr const char* kEffectOnSound = "Magic Sparkle Effect Tools Tap.mp3";
inline constexpr const char* kButtonSound = "Tap Button.mp3";
inline constexpr const char* kCameraSound = "CAMERA CLICK.mp3";
inline constexpr const char* kAnalyticsScreen = "Brindlemoor : Photo_shoot";

}  // namespace photo_shoot
