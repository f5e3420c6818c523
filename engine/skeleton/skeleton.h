#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// A bone's pose: local values (what animations set) and the world transform
// computed from them. "World" is the skeleton's space, which is the node's.
class Bone {
 public:
  explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

  const BoneData& getData() const { return *data_; }
  const std::string& getName() const { return data_->name; }
  void setToSetupPose();

  // Local pose, relative to the parent bone.
  float x = 0, y = 0, rotation = 0;
  float scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;

  float getWorldX() const { return worldX_; }
  float getWorldY() const { return worldY_; }
  // Degrees counter-clockwise (a node following the bone turns by the negative).
  float getWorldRotationX() const;
  float getWorldScaleX() const;
  float getWorldScaleY() const;
  Vec2 localToWorld(Vec2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
  }

 private:
  friend class Skeleton;
  void updateWorldTransform(const Bone* parent, Vec2 origin);

  const BoneData* data_;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
 public:
  Slot(const SlotData& data, int index) : data_(&data), index_(index) {}

  const SlotData& getData() const { return *data_; }
  const std::string& getName() const { return data_->name; }
  int getIndex() const { return index_; }
  int getBoneIndex() const { return data_->bone; }

  Color4F color;
  // Null when the slot shows nothing.
  const Attachment* getAttachment() const { return attachment_; }
  const std::string& getAttachmentName() const { return attachmentName_; }

 private:
  friend class Skeleton;
  const SlotData* data_;
  int index_;
  const Attachment* attachment_ = nullptr;
  std::string attachmentName_;
};

// One posable instance of shared skeleton data.
class Skeleton {
 public:
  explicit Skeleton(SkeletonData* data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  SkeletonData& getData() const { return *data_; }
  std::vector<Bone>& getBones() { return bones_; }
  const std::vector<Bone>& getBones() const { return bones_; }
  std::vector<Slot>& getSlots() { return slots_; }
  const std::vector<Slot>& getSlots() const { return slots_; }

  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);

  // Attachments are looked up in the current skin, then the default skin.
  bool setSkin(const std::string& name);
  const Skin* getSkin() const { return skin_; }
  const Attachment* getAttachment(int slot, const std::string& name) const;
  // Shows the named attachment in the slot; "" empties it. False (and the
  // slot unchanged) when the slot has no attachment of that name.
  bool setAttachment(int slot, const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  void setSlotToSetupPose(int slot);
  void updateWorldTransform();

  Color4F color;

 private:
  RefPtr<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace engine
