/*
 * Holds the changeable pose of one skeleton over data that several instances can share. Local bone
 * values are set from outside, then updateWorldTransform() turns them into 2x2 matrices and
 * positions in skeleton space. Slots keep an attachment name beside the resolved pointer, and each
 * lookup tries the chosen skin before the default one. Changing a local value has no effect on
 * world positions until the transforms are recomputed.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

void Bone::setToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
  shearX = data_->shearX;
  shearY = data_->shearY;
}

void Bone::updateWorldTransform(const Bone* parent, Vec2 origin) {
  // The local matrix: x axis turned by rotation + shearX, y axis by
  // rotation + 90 + shearY, each stretched by its scale.
  const float rx = (rotation + shearX) * kRadiansPerDegree;
  const float ry = (rotation + 90 + shearY) * kRadiansPerDegree;
  const float la = std::cos(rx) * scaleX, lb = std::cos(ry) * scaleY;
  const float lc = std::sin(rx) * scaleX, ld = std::sin(ry) * scaleY;
  if (!parent) {
    a_ = la, b_ = lb, c_ = lc, d_ = ld;
    worldX_ = x + origin.x;
    worldY_ = y + origin.y;
    return;
  }
  // The parent's matrix must already be up to date: with the parent turned 90 degrees at the
  // origin, a child at (10, 0) lands at (0, 10).
  const Vec2 at = parent->localToWorld({x, y});
  worldX_ = at.x;
  worldY_ = at.y;
  // Such a bone follows its parent's position but keeps its own rotation and scale.
  if (data_->onlyTranslation) {
    a_ = la, b_ = lb, c_ = lc, d_ = ld;
    return;
  }
  a_ = parent->a_ * la + parent->b_ * lc;
  b_ = parent->a_ * lb + parent->b_ * ld;
  c_ = parent->c_ * la + parent->d_ * lc;
  d_ = parent->c_ * lb + parent->d_ * ld;
}

float Bone::getWorldRotationX() const {
  // (a, c) is where the local x axis points, so this includes parents and shear as well as
  // rotation; atan2 keeps it within -180 to 180.
  return std::atan2(c_, a_) / kRadiansPerDegree;
}

float Bone::getWorldScaleX() const {
  return std::hypot(a_, c_);
}

float Bone::getWorldScaleY() const {
  return std::hypot(b_, d_);
}

Skeleton::Skeleton(SkeletonData* data) : data_(data ? data : SkeletonData::createEmpty()) {
  // Bones and slots point into the shared data, which data_ keeps alive; its arrays must not be
  // resized while this skeleton exists.
  bones_.reserve(data_->bones.size());
  for (const BoneData& bone : data_->bones) bones_.emplace_back(bone);
  slots_.reserve(data_->slots.size());
  for (size_t i = 0; i < data_->slots.size(); ++i)
    slots_.emplace_back(data_->slots[i], static_cast<int>(i));
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
  const int index = data_->findBone(name);
  return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::findSlot(const std::string& name) {
  const int index = data_->findSlot(name);
  return index < 0 ? nullptr : &slots_[index];
}

bool Skeleton::setSkin(const std::string& name) {
  const Skin* skin = data_->findSkin(name);
  if (!skin) return false;
  skin_ = skin;
  // Slots keep showing what they showed, now from the new skin if it has it.
  for (Slot& slot : slots_) {
    // The name stays even when neither skin has it, so a later skin change can bring the
    // attachment back.
    if (!slot.attachmentName_.empty())
      slot.attachment_ = getAttachment(slot.index_, slot.attachmentName_);
  }
  return true;
}

const Attachment* Skeleton::getAttachment(int slot, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    if (const Attachment* found = skin_->find(slot, name)) return found;
  }
  const Skin* fallback = data_->defaultSkin();
  return fallback ? fallback->find(slot, name) : nullptr;
}

bool Skeleton::setAttachment(int slot, const std::string& name) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return false;
  Slot& target = slots_[slot];
  if (name.empty()) {
    target.attachment_ = nullptr;
    target.attachmentName_.clear();
    return true;
  }
  const Attachment* attachment = getAttachment(slot, name);
  if (!attachment) return false;
  target.attachment_ = attachment;
  target.attachmentName_ = name;
  return true;
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& bone : bones_) bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) setSlotToSetupPose(static_cast<int>(i));
}

void Skeleton::setSlotToSetupPose(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
  Slot& target = slots_[slot];
  target.color = target.data_->color;
  target.attachmentName_ = target.data_->attachmentName;
  target.attachment_ = getAttachment(slot, target.attachmentName_);
  // A set-up name that no skin resolves is dropped, so a later setSkin() will not revive it.
  if (!target.attachment_) target.attachmentName_.clear();
}

void Skeleton::updateWorldTransform() {
  // One pass is enough only if each parent comes before its children in the array; otherwise a
  // child would use a stale parent transform.
  for (Bone& bone : bones_) {
    const int parent = bone.getData().parent;
    bone.updateWorldTransform(parent < 0 ? nullptr : &bones_[parent], Vec2::zero());
  }
}

}  // namespace engine
