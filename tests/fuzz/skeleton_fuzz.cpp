// Any bytes as skeleton JSON, and as an atlas: an empty or partial skeleton
// that takes every call, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::log::setMinimumLevel(engine::log::Level::Off), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    // The same bytes serve as the atlas and as the JSON, so one input exercises both parsers.
    engine::RefPtr<engine::TextureAtlas> atlas =
        engine::TextureAtlas::createWithText(text, "fuzz.atlas");
    engine::RefPtr<engine::SkeletonData> skeleton =
        engine::SkeletonData::createWithJson(text, atlas.get(), 1, "fuzz.json");
    if (skeleton) {
      engine::RefPtr<engine::SkeletonAnimation> node =
          engine::SkeletonAnimation::createWithData(skeleton.get());
      // Each animation loops through a short step and then a ten-second one, which carries any
      // shorter animation past its end.
      for (const auto& animation : skeleton->animations) {
        node->setAnimation(0, animation.name, true);
        node->update(0.25f);
        node->update(10.0f);
      }
      node->getBoundingBox();
    }
  }
  // The block has closed by now, releasing node, skeleton and atlas in that order; the drain then
  // lets go of what the pool still holds for this input.
  engine::AutoreleasePool::instance().drain();
  return 0;
}
