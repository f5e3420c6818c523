#include "engine/render/sprite_frame_cache.h"

#include "engine/base/autorelease_pool.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    const uint32_t pending = AutoreleasePool::instance().contains(it->second.get()) ? 1 : 0;
    if (it->second->referenceCount() <= 1 + pending) {
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
