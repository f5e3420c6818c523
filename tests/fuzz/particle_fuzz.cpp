// Any bytes as a particle plist: an empty or working system, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/platform/plist.h"
#include "engine/scene/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The comma expression runs once, on the first input, and turns logging off for the whole
  // process.
  static const bool quiet = (engine::log::setMinimumLevel(engine::log::Level::Off), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto dictionary = engine::readPlistDictionaryFromString(text);
  if (!dictionary) return 0;
  {
    engine::RefPtr<engine::ParticleSystem> system =
        engine::ParticleSystem::createWithDictionary(*dictionary, "fuzz.plist");
    // Half a second in small frames, then a restart and the same half second in one step.
    for (int frame = 0; frame < 30; ++frame) system->update(1.0f / 60);
    system->resetSystem();
    system->update(0.5f);
  }
  // Runs after the block above has let go of its reference, so that pooled objects do not pile up
  // from input to input.
  engine::AutoreleasePool::instance().drain();
  return 0;
}
