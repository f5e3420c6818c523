#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/particle_config.h"

namespace engine {

// The texture a designer file asks for: the named image (next to the plist
// first, then by asset name), else the image embedded in the file (base64 of
// a gzip'd PNG), else the placeholder for the name. Null only when the file
// names no image and embeds none. Shared through the texture cache.
Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& sourceName);

}  // namespace engine
