/*
 * An action that gives a sprite a new picture after a delay. Creation just stores the file name
 * and the duration; the image is looked up when the action starts. The swap is then handed to a
 * second sequence on the same target, and the two run side by side.
 */
#include "toolkit/image_change.h"

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace {

constexpr const char* kTag = "ImageChange";
// The swapped-in picture is held like the one frame of a frame animation.
constexpr double kFrameSeconds = 0.1;

}  // namespace

ImageChange* ImageChange::create(const std::string& file, float delay) {
  return engine::createInitialized<ImageChange>(file, delay);
}

ImageChange* ImageChange::create(const std::string& file) {
  return engine::createInitialized<ImageChange>(file);
}

ImageChange::~ImageChange() = default;

bool ImageChange::init(const std::string& file, float delay) {
  if (!initWithDuration(delay)) return false;
  fileName_ = file;
  return true;
}

bool ImageChange::init(const std::string& file) {
  return init(file, 0);
}

void ImageChange::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  if (!dynamic_cast<engine::Sprite*>(target)) {
    engine::log::warning(kTag, "'%s' can only go on a sprite; nothing changes", fileName_.c_str());
    return;
  }
  engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(fileName_);
  // A failed load shows up as a placeholder texture, not as null, so this test keeps the
  // placeholder off the sprite.
  if (texture->isPlaceholder()) {
    engine::log::warning(kTag, "'%s' cannot be loaded; the picture stays", fileName_.c_str());
    return;
  }
  engine::RefPtr<engine::SpriteFrame> frame = engine::SpriteFrame::createWithTexture(
      texture, {0, 0, texture->getContentSize().width, texture->getContentSize().height});
  // The lambda holds its own reference to the frame, which keeps it alive until the swap, however
  // long the delay.
  auto* swap = engine::CallFuncN::create([frame](engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setSpriteFrame(frame.get());
  });
  // With a delay of 2 the swap comes at 2 s and this inner sequence ends at 2.1 s.
  target->runAction(engine::Sequence::create(engine::DelayTime::create(duration_), swap,
                                             engine::DelayTime::create(kFrameSeconds)));
}

void ImageChange::stop() {
  ActionInterval::stop();
}

ImageChange* ImageChange::clone() const {
  return create(fileName_, static_cast<float>(duration_));
}
