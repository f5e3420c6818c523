#pragma once

#include <array>

#include "activities/hair_care/hair_salon_layout.h"
#include "engine/base/geometry.h"

// What the salon's tools work on: cream dabs, invisible wet counters, water
// drops, shampoo drips, foam blobs and shine stars, all on the heroine's hair.
// Progress is kept in their opacities.
namespace salon {

using engine::Vec2;

constexpr int kDabCount = 10;
constexpr NumberedFile kDabFile{"cream_ (", ").png"};  // "cream_ (%d).png"
constexpr int kZDabs = 8;
constexpr std::array<Vec2, kDabCount> kDabPositions = {{
    {608, 525},
    {353, 926},
    {466, 922},
    {307, 877},
    {575, 644},
    {191, 601},
    {233, 504},
    {201, 739},
    {157, 625},
    {537, 530},
}};

// The wet counters and the water drops stand on these points.
constexpr int kWaterPointCount = 10;
constexpr std::array<Vec2, kWaterPointCount> kWaterPoints = {{
    {363, 967},
    {234, 887},
    {498, 887},
    {183, 741},
    {190, 550},
    {199, 533},
    {143, 490},
    {557, 765},
    {600, 613},
    {540, 475},
}};

constexpr int kBigCounterCount = 2;    // on water points 1 and 2
constexpr int kSmallCounterCount = 8;  // on water points 3 to 10
constexpr int kDecidingSmallCounters = 4;
constexpr const char* kBigCounterFile = "water_1.png";
constexpr const char* kSmallCounterFile = "water_2.png";
constexpr int kZCounters = 8;
constexpr std::array<float, kSmallCounterCount> kSmallCounterRotations = {0,  30, 309, 276,
                                                                          67, 56, 84,  84};

constexpr const char* kDropFile = "phase1_water_drop.png";
constexpr float kDropFall = 30;  // x sy below its point
constexpr float kDropFallSeconds = 1;
constexpr float kDropFadeSeconds = 0.1f;
// Even drops n wait and climb back n x 0.1 s; odd ones wait n x 0.05 s and jump.
constexpr float kEvenDropStep = 0.1f;
constexpr float kOddDropWaitStep = 0.05f;
constexpr float kOddDropClimbSeconds = 0.00001f;

constexpr int kDripCount = 3;
constexpr const char* kDripFile = "HS_Use_Tool_2_2.png";
constexpr int kZFoam = 10;
constexpr std::array<Vec2, kDripCount> kDripPositions = {{{400, 914}, {344, 916}, {270, 907}}};

constexpr int kBlobCount = 7;
constexpr const char* kBlobFile = "HS_Use_Tool_2_1.png";
constexpr std::array<Vec2, kBlobCount> kBlobPositions = {{
    {372, 957},
    {487, 838},
    {557, 644},
    {176, 571},
    {204, 790},
    {614, 540},
    {325, 878},
}};
constexpr std::array<float, kBlobCount> kBlobRotations = {0, 54, 90, 90, 120, 90, 0};

constexpr int kStarCount = 3;
constexpr const char* kStarFile = "HS_Shine_Star.png";
constexpr std::array<Vec2, kStarCount> kStarPositions = {{{350, 877}, {173, 299}, {601, 317}}};

// --- hit boxes (origin, size in design points, sizes x sx / sy) -------------
constexpr Vec2 kCreamBoxOffset{0, 50};  // from the touch point
constexpr engine::Size kCreamBoxSize{100, 100};
constexpr engine::Rect kPourBox{511, 805, 50, 50};
constexpr engine::Size kRubBoxSize{10, 10};
constexpr float kHandAboveFinger = 70;
constexpr Vec2 kSprayFromShower{100, 180};
constexpr float kShowerHitBelowSpray = 50;
constexpr engine::Size kSprayStartBoxSize{50, 100};
constexpr engine::Size kBlowerSideBoxSize{100, 100};
constexpr std::array<Vec2, 2> kLeftSideBoxes = {{{65, 768}, {55, 522}}};
constexpr std::array<Vec2, 2> kRightSideBoxes = {{{670, 761}, {711, 509}}};

}  // namespace salon
