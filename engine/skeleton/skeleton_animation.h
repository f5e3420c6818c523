#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// A skeleton on screen: poses it from its animation tracks every frame and
// draws its attachments (regions as quads, meshes as triangles) with the
// atlas pages. The skeleton's origin is the node's origin; its y is up.
//
// Missing or broken files give an empty skeleton (one log line) that takes
// every call and shows nothing; hasLoadFailed() tells the caller.
class SkeletonAnimation : public Node {
 public:
  SkeletonAnimation() = default;
  // Never null. `scale` sizes the skeleton's data (bones, attachments).
  static SkeletonAnimation* createWithFile(const std::string& jsonFile,
                                           const std::string& atlasFile, float scale = 1);
  static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile,
                                               const std::string& atlasFile, float scale = 1) {
    return createWithFile(jsonFile, atlasFile, scale);
  }
  // Shares already loaded data (null data gives an empty skeleton).
  static SkeletonAnimation* createWithData(SkeletonData* data);

  bool init() override;
  bool initWithData(SkeletonData* data);
  bool hasLoadFailed() const { return loadFailed_; }

  SkeletonData* getSkeletonData() const { return &skeleton_->getData(); }
  Skeleton& getSkeleton() { return *skeleton_; }
  AnimationState& getState() { return *state_; }

  // --- tracks -------------------------------------------------------------
  // Null (with a log line) for an animation the skeleton does not have.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  TrackEntry* getCurrent(int track = 0) const { return state_->getCurrent(track); }
  void clearTracks() { state_->clearTracks(); }
  void clearTrack(int track = 0) { state_->clearTrack(track); }
  void setTimeScale(float scale) { state_->setTimeScale(scale); }
  float getTimeScale() const { return state_->getTimeScale(); }

  // --- animations ---------------------------------------------------------
  const std::vector<SkeletalAnimation>& getAnimations() const {
    return getSkeletonData()->animations;
  }
  const SkeletalAnimation* findAnimation(const std::string& name) const;
  // 0 when there is no such animation.
  float getAnimationDuration(const std::string& name) const;

  // --- pose ---------------------------------------------------------------
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  // Recomputes bone world transforms after local values were changed by hand.
  void updateWorldTransform() { skeleton_->updateWorldTransform(); }
  Bone* findBone(const std::string& name) { return skeleton_->findBone(name); }
  Slot* findSlot(const std::string& name) { return skeleton_->findSlot(name); }
  bool setSkin(const std::string& name);
  // Shows the named attachment in the slot ("" empties it); false when the
  // slot or the attachment is unknown.
  bool setAttachment(const std::string& slotName, const std::string& attachmentName);
  // Empties a slot / gives it back its set-up attachment.
  bool hideSlot(const std::string& slotName) { return setAttachment(slotName, ""); }
  bool showSlot(const std::string& slotName);

  // The box around every attachment in the current pose, in the node's space.
  Rect getLocalBounds() const;
  // The same box in the parent's space (position, scale and rotation applied).
  Rect getBoundingBox() const override;

  void update(float dt) override;
  void onEnter() override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  ~SkeletonAnimation() override;

 private:
  const SkeletalAnimation* animationOrLog(const std::string& name) const;
  // Skeleton-space positions of the slot's attachment (none when empty).
  void worldVertices(const Slot& slot, std::vector<Vec2>& out) const;
  void flushQuads(Renderer& renderer);

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  bool loadFailed_ = false;

  // Drawing scratch, kept between frames.
  std::vector<Quad> quads_;
  Texture2D* quadTexture_ = nullptr;
  BlendFunc quadBlend_;
  std::vector<Vec2> positions_;
  std::vector<Vertex> meshVertices_;
};

}  // namespace engine
