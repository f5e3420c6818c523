/*
 * A scene node that plays skeletal animations and draws the result. Creation yields a node even
 * without data: it then wraps an empty skeleton, and loadFailed_ mutes later warnings about
 * missing names. Each update() advances the tracks, poses the local values and recomputes the bone
 * transforms; draw() and the bounds read that finished pose through worldVertices(). Drawing walks
 * the slots in order, gathers neighbouring regions that share texture and blend into one quad
 * batch, and sends each mesh by itself.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Skeleton";

// Textures are premultiplied, so each blend mode takes its premultiplied form.
BlendFunc blendFor(SlotBlend blend) {
  // These are OpenGL's values for the blend factors.
  constexpr uint32_t kOne = 1, kOneMinusSrcColor = 0x0301, kOneMinusSrcAlpha = 0x0303,
                     kDstColor = 0x0306;
  switch (blend) {
    // The colour already carries its alpha, so the source is added whole; multiplying by source
    // alpha again would darken soft edges.
    case SlotBlend::Additive:
      return {kOne, kOne};
    case SlotBlend::Multiply:
      return {kDstColor, kOneMinusSrcAlpha};
    case SlotBlend::Screen:
      return {kOne, kOneMinusSrcColor};
    case SlotBlend::Normal:
      break;
  }
  return BlendFunc::premultiplied();
}

uint8_t toByte(float unit) {
  // The clamp keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 gives 127.5, then
  // 128.
  return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                     const std::string& atlasFile, float scale) {
  SkeletonData* data = SkeletonData::createWithFiles(jsonFile, atlasFile, scale);
  auto* node = new SkeletonAnimation();
  // Runs with null data as well: Skeleton then substitutes an empty one, so callers get a usable
  // node in place of null.
  node->initWithData(data);
  if (!data) {
    log::error(kTag, "%s: using an empty skeleton", jsonFile.c_str());
    node->loadFailed_ = true;
  }
  node->autorelease();
  return node;
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
  auto* node = new SkeletonAnimation();
  node->initWithData(data);
  if (!data) {
    log::error(kTag, "no skeleton data given; using an empty skeleton");
    node->loadFailed_ = true;
  }
  node->autorelease();
  return node;
}

bool SkeletonAnimation::init() {
  return initWithData(nullptr);
}

bool SkeletonAnimation::initWithData(SkeletonData* data) {
  // The state holds a reference to the old skeleton, so it goes first; assigning skeleton_
  // destroys that skeleton.
  state_.reset();
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(*skeleton_);
  // Paused until the node enters a running scene.
  scheduleUpdate();
  return true;
}

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// --- tracks and animations --------------------------------------------------

const SkeletalAnimation* SkeletonAnimation::findAnimation(const std::string& name) const {
  return getSkeletonData()->findAnimation(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
  const SkeletalAnimation* animation = findAnimation(name);
  return animation ? animation->duration : 0;
}

const SkeletalAnimation* SkeletonAnimation::animationOrLog(const std::string& name) const {
  const SkeletalAnimation* animation = findAnimation(name);
  // An empty skeleton said why at load; it stays quiet after that.
  if (!animation && !loadFailed_)
    log::warning(kTag, "%s has no animation %s", getSkeletonData()->sourceName.c_str(),
                 name.c_str());
  return animation;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  const SkeletalAnimation* animation = animationOrLog(name);
  return animation ? state_->setAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
  const SkeletalAnimation* animation = animationOrLog(name);
  return animation ? state_->addAnimation(track, *animation, loop, delay) : nullptr;
}

// --- pose -------------------------------------------------------------------

void SkeletonAnimation::setToSetupPose() {
  skeleton_->setToSetupPose();
  // Recomputed at once so a draw or bounds query before the next update sees the new pose.
  skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
  skeleton_->setBonesToSetupPose();
  skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
  // Colour and attachment do not affect bones, so the world transforms stay valid.
  skeleton_->setSlotsToSetupPose();
}

bool SkeletonAnimation::setSkin(const std::string& name) {
  if (skeleton_->setSkin(name)) return true;
  if (!loadFailed_)
    log::warning(kTag, "%s has no skin %s", getSkeletonData()->sourceName.c_str(), name.c_str());
  return false;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName,
                                      const std::string& attachmentName) {
  const Slot* slot = skeleton_->findSlot(slotName);
  // False for an unknown slot or attachment. A playing animation that keys this slot's attachment
  // replaces the choice at the next update.
  return slot && skeleton_->setAttachment(slot->getIndex(), attachmentName);
}

bool SkeletonAnimation::showSlot(const std::string& slotName) {
  const Slot* slot = skeleton_->findSlot(slotName);
  if (!slot) return false;
  skeleton_->setSlotToSetupPose(slot->getIndex());
  return true;
}

void SkeletonAnimation::update(float dt) {
  // Order matters: posing needs the advanced times, and the transforms need the new local values.
  // Bone values set by hand are overwritten here where a playing animation keys them.
  state_->update(dt);
  state_->apply();
  skeleton_->updateWorldTransform();
}

// --- geometry ---------------------------------------------------------------

void SkeletonAnimation::worldVertices(const Slot& slot, std::vector<Vec2>& out) const {
  // Callers reuse one buffer for many slots; it comes back empty for a slot that shows nothing.
  out.clear();
  const Attachment* attachment = slot.getAttachment();
  if (!attachment) return;
  const std::vector<Bone>& bones = skeleton_->getBones();
  const Bone& bone = bones[slot.getBoneIndex()];
  if (attachment->type == Attachment::Type::Region) {
    for (int i = 0; i < 8; i += 2)
      out.push_back(bone.localToWorld({attachment->corners[i], attachment->corners[i + 1]}));
    return;
  }
  const std::vector<float>& v = attachment->vertices;
  if (!attachment->weighted) {
    for (size_t i = 0; i + 1 < v.size(); i += 2) out.push_back(bone.localToWorld({v[i], v[i + 1]}));
    return;
  }
  // Each vertex is the weighted sum of where its bones put it.
  for (size_t i = 0; i < v.size();) {
    // Layout per vertex: a bone count, then bone index, x, y and weight for each bone. The values
    // 2, 0, 10, 0, 0.5, 3, 4, 0, 0.5 put one vertex halfway between bone 0's point (10, 0) and
    // bone 3's point (4, 0). Nothing is normalised here, so the weights have to sum to 1.
    const int count = static_cast<int>(v[i++]);
    Vec2 sum;
    for (int b = 0; b < count; ++b, i += 4) {
      const Bone& influence = bones[static_cast<size_t>(v[i])];
      sum += influence.localToWorld({v[i + 1], v[i + 2]}) * v[i + 3];
    }
    out.push_back(sum);
  }
}

Rect SkeletonAnimation::getLocalBounds() const {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  std::vector<Vec2> points;
  for (const Slot& slot : skeleton_->getSlots()) {
    worldVertices(slot, points);
    for (const Vec2& p : points) {
      // The first point sets both corners, so the origin does not stretch the box: (5, 5) and (9,
      // 8) give a 4 by 3 rect at (5, 5). With no points the rect stays all zero.
      if (!any) {
        minX = maxX = p.x, minY = maxY = p.y;
        any = true;
      }
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect SkeletonAnimation::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(getLocalBounds());
}

// --- drawing ----------------------------------------------------------------

void SkeletonAnimation::flushQuads(Renderer& renderer) {
  if (!quads_.empty())
    renderer.drawQuads(quadTexture_, quadBlend_, nullptr, quads_.data(), quads_.size());
  quads_.clear();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  TextureAtlas* atlas = getSkeletonData()->atlas.get();
  if (!atlas) return;
  const Color3B& tint = getDisplayedColor();
  const float opacity = getDisplayedOpacity() / 255.0f;
  const Color4F& skeletonColor = skeleton_->color;
  quads_.clear();

  for (const Slot& slot : skeleton_->getSlots()) {
    const Attachment* attachment = slot.getAttachment();
    if (!attachment || !attachment->region) continue;
    Texture2D* texture = atlas->getTexture(attachment->region->page);
    const BlendFunc blend = blendFor(slot.getData().blend);

    const Color4F& a = attachment->color;
    const float alpha = std::clamp(skeletonColor.a * slot.color.a * a.a * opacity, 0.0f, 1.0f);
    // Premultiplied colour: each channel is multiplied by the final alpha, so white at alpha 0.5
    // becomes 128, 128, 128, 128.
    const Color4B color{toByte(tint.r / 255.0f * skeletonColor.r * slot.color.r * a.r * alpha),
                        toByte(tint.g / 255.0f * skeletonColor.g * slot.color.g * a.g * alpha),
                        toByte(tint.b / 255.0f * skeletonColor.b * slot.color.b * a.b * alpha),
                        toByte(alpha)};
    // With the normal blend a slot whose alpha rounds to 0 would add nothing visible, so its
    // geometry is skipped.
    if (color.a == 0 && blend == BlendFunc::premultiplied()) continue;

    worldVertices(slot, positions_);
    // Flushed before the two fields below change, because flushQuads() draws with the stored
    // texture and blend.
    if (!quads_.empty() && (texture != quadTexture_ || blend != quadBlend_)) flushQuads(renderer);
    quadTexture_ = texture;
    quadBlend_ = blend;

    if (attachment->type == Attachment::Type::Region) {
      const float* uv = attachment->regionUVs;
      Vertex corners[4];
      for (int i = 0; i < 4; ++i)
        corners[i] = {nodeToWorld.apply(positions_[i]), color, uv[i * 2], uv[i * 2 + 1]};
      quads_.push_back({corners[0], corners[1], corners[2], corners[3]});
      continue;
    }
    // Quads waiting from earlier slots must go out first, or this mesh would be drawn beneath
    // them.
    flushQuads(renderer);
    meshVertices_.clear();
    for (size_t i = 0; i < positions_.size(); ++i) {
      meshVertices_.push_back({nodeToWorld.apply(positions_[i]), color, attachment->uvs[i * 2],
                               attachment->uvs[i * 2 + 1]});
    }
    renderer.drawTriangles(texture, blend, nullptr, meshVertices_.data(), meshVertices_.size(),
                           attachment->triangles.data(), attachment->triangles.size());
  }
  // Sends the last batch, which no later slot would flush.
  flushQuads(renderer);
}

}  // namespace engine
