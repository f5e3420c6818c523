#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Divides each RGBA8 pixel's colour by its alpha, rounding: premultiplied
// pixels (a framebuffer's, libtiff's associated alpha) become straight ones.
void unpremultiply(std::vector<uint8_t>& rgba);
void unpremultiply(uint8_t* rgba, size_t bytes);

}  // namespace engine
