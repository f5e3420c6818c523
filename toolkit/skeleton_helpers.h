#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"

// Skeleton creation, queries and slot switches. A null skeleton is never
// touched: queries answer "nothing" (false, 0, "NOTFOUND").

inline constexpr const char* kNoTapAnimation = "NOTFOUND";

// A skeleton from its JSON and atlas files at `position`, scaled uniformly by
// `scale`, added to `parent` at `zOrder`. Null, with nothing added, without a parent.
engine::SkeletonAnimation* createSkeletonAnimation(engine::Node* parent,
                                                   const std::string& jsonFile,
                                                   const std::string& atlasFile,
                                                   const engine::Vec2& position, float scale,
                                                   int zOrder = 0);
// The same from data already loaded; it starts "Idle", looping.
engine::SkeletonAnimation* createSkeletonAnimationWithData(engine::Node* parent,
                                                           engine::SkeletonData* data,
                                                           const engine::Vec2& position,
                                                           float scale, int zOrder = 0);

// Whether track 0 plays the animation of that name now.
bool CompareRunningAnimation(engine::SkeletonAnimation* skeleton, const std::string& animation);
// Empties the slot / gives it back its set-up attachment.
void HideSlot(engine::SkeletonAnimation* skeleton, const std::string& slot);
void ShowSlot(engine::SkeletonAnimation* skeleton, const std::string& slot);
// The same for every slot whose name contains `part`.
void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part);
void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part);
// One of the animations whose lower-case name contains "tap", drawn from the
// engine's random source; "NOTFOUND" when there is none.
std::string GetRandomTapAnimation(engine::SkeletonAnimation* skeleton);
// Seconds; 0 for an animation the skeleton does not have.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& animation);

// Debug log lines listing the skeleton's animations, slots, bones and bone positions.
void PrintAllAnimation(engine::SkeletonAnimation* skeleton);
void PrintAllSlots(engine::SkeletonAnimation* skeleton);
void PrintAllBones(engine::SkeletonAnimation* skeleton);
void PrintAllBonesPosition(engine::SkeletonAnimation* skeleton);
