/*
 * Creates skeletons under a parent node, switches their slots and answers questions about their
 * animations. Both creation functions refuse a null parent before loading or building anything,
 * then share one placing step. The two substring switches share a walk over the slots and differ
 * only in the change they apply. Animation state is read and started on track 0. The Print
 * functions only write to the debug log.
 */
#include "toolkit/skeleton_helpers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

constexpr const char* kTag = "Skeleton";

// The caller must have ruled out a null parent. After addChild the parent holds the skeleton, so
// the returned pointer is good only while it stays there or someone else retains it.
engine::SkeletonAnimation* place(engine::Node* parent, engine::SkeletonAnimation* skeleton,
                                 const engine::Vec2& position, float scale, int zOrder) {
  skeleton->setPosition(position);
  skeleton->setScale(scale);
  parent->addChild(skeleton, zOrder);
  return skeleton;
}

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so the characters are taken as
  // unsigned char; a non-ASCII byte could otherwise be negative.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <typename Switch>
void forSlotsContaining(engine::SkeletonAnimation* skeleton, const std::string& part,
                        Switch change) {
  if (!skeleton) return;
  // The names are copied first and the changes made afterwards, so no slot is altered while the
  // slot list is being walked.
  std::vector<std::string> names;
  // The match is case-sensitive, so "hair" does not find "Hair back". An empty `part` is found in
  // every name and selects all slots.
  for (const engine::Slot& slot : skeleton->getSkeleton().getSlots())
    if (slot.getName().find(part) != std::string::npos) names.push_back(slot.getName());
  for (const std::string& name : names) change(*skeleton, name);
}

}  // namespace

engine::SkeletonAnimation* createSkeletonAnimation(engine::Node* parent,
                                                   const std::string& jsonFile,
                                                   const std::string& atlasFile,
                                                   const engine::Vec2& position, float scale,
                                                   int zOrder) {
  // Checked before loading, so that no skeleton is created without an owner.
  if (!parent) {
    engine::log::error(kTag, "skeleton '%s' has no parent; not created", jsonFile.c_str());
    return nullptr;
  }
  return place(parent, engine::SkeletonAnimation::createWithFile(jsonFile, atlasFile), position,
               scale, zOrder);
}

engine::SkeletonAnimation* createSkeletonAnimationWithData(engine::Node* parent,
                                                           engine::SkeletonData* data,
                                                           const engine::Vec2& position,
                                                           float scale, int zOrder) {
  if (!parent) {
    engine::log::error(kTag, "skeleton from shared data has no parent; not created");
    return nullptr;
  }
  engine::SkeletonAnimation* skeleton =
      place(parent, engine::SkeletonAnimation::createWithData(data), position, scale, zOrder);
  // Creation from files starts no animation, so only here can the caller rely on one. The name is
  // fixed: the shared data needs an animation called exactly "Idle".
  skeleton->setAnimation(0, "Idle", true);
  return skeleton;
}

bool CompareRunningAnimation(engine::SkeletonAnimation* skeleton, const std::string& animation) {
  if (!skeleton) return false;
  // With nothing on track 0 the entry is null and the answer is false. Names are compared exactly,
  // including case.
  const engine::TrackEntry* current = skeleton->getCurrent(0);
  return current && current->getAnimationName() == animation;
}

void HideSlot(engine::SkeletonAnimation* skeleton, const std::string& slot) {
  if (skeleton) skeleton->hideSlot(slot);
}

void ShowSlot(engine::SkeletonAnimation* skeleton, const std::string& slot) {
  if (skeleton) skeleton->showSlot(slot);
}

// With slots "hair_back", "hair_front" and "face", the part "hair" empties the first two.
void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part) {
  forSlotsContaining(skeleton, part, [](engine::SkeletonAnimation& s, const std::string& name) {
    s.hideSlot(name);
  });
}

// This is not an exact undo of HideSlotSubStr: a matching slot that was hidden on its own comes
// back as well.
void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& part) {
  forSlotsContaining(skeleton, part, [](engine::SkeletonAnimation& s, const std::string& name) {
    s.showSlot(name);
  });
}

std::string GetRandomTapAnimation(engine::SkeletonAnimation* skeleton) {
  if (!skeleton) return kNoTapAnimation;
  // These point at the names in the skeleton's animation list, so that list must stay unchanged
  // until the chosen name is copied on return.
  std::vector<const std::string*> taps;
  // "Tap" and "TAP_left" both match, but so does any name that merely contains the letters, such
  // as "Staple".
  for (const engine::SkeletalAnimation& animation : skeleton->getAnimations())
    if (lowerCase(animation.name).find("tap") != std::string::npos) taps.push_back(&animation.name);
  // This must come before the draw, whose upper bound would be -1 for an empty list.
  if (taps.empty()) return kNoTapAnimation;
  // Three matches give a draw from 0 to 2, which are the valid indices.
  const int pick = engine::Random::shared().uniformInt(0, int(taps.size()) - 1);
  return *taps[static_cast<size_t>(pick)];
}

// A result of 0 does not tell a null skeleton from an unknown animation.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& animation) {
  return skeleton ? skeleton->getAnimationDuration(animation) : 0;
}

void PrintAllAnimation(engine::SkeletonAnimation* skeleton) {
  if (!skeleton) return;
  for (const engine::SkeletalAnimation& animation : skeleton->getAnimations())
    engine::log::debug(kTag, "animation '%s' %.3f s", animation.name.c_str(),
                       double(animation.duration));
}

void PrintAllSlots(engine::SkeletonAnimation* skeleton) {
  if (!skeleton) return;
  for (const engine::Slot& slot : skeleton->getSkeleton().getSlots())
    engine::log::debug(kTag, "slot '%s' shows '%s'", slot.getName().c_str(),
                       slot.getAttachmentName().c_str());
}

void PrintAllBones(engine::SkeletonAnimation* skeleton) {
  if (!skeleton) return;
  for (const engine::Bone& bone : skeleton->getSkeleton().getBones())
    engine::log::debug(kTag, "bone '%s'", bone.getName().c_str());
}

// The logged coordinates are relative to the skeleton, not the scene; SkeletonSprite::follow
// passes the same values through convertToWorldSpace.
void PrintAllBonesPosition(engine::SkeletonAnimation* skeleton) {
  if (!skeleton) return;
  for (const engine::Bone& bone : skeleton->getSkeleton().getBones())
    engine::log::debug(kTag, "bone '%s' at (%.2f, %.2f)", bone.getName().c_str(),
                       double(bone.getWorldX()), double(bone.getWorldY()));
}
