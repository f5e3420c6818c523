#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gl_context.h"
#include "engine/render/gl_state_cache.h"

namespace engine {
namespace {

size_t byteCount(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

void premultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c)
      pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
  }
}

size_t gLiveTextures = 0;
size_t gLiveTextureBytes = 0;

// Cells of this many texels a side summarise where a picture is transparent.
constexpr int kCell = 16;

}  // namespace

void Texture2D::learnVisibleTexels(const uint8_t* pixels) {
  // One pass marks the cells holding a visible texel, bounds those texels and
  // finds whether any is less than opaque.
  cellsWide_ = (width_ + kCell - 1) / kCell;
  cellsHigh_ = (height_ + kCell - 1) / kCell;
  std::vector<uint8_t> visible(static_cast<size_t>(cellsWide_) * cellsHigh_, 0);
  int left = width_, right = -1, top = height_, bottom = -1;
  uint8_t leastAlpha = 255;
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4;
    uint8_t* cells = &visible[static_cast<size_t>(y / kCell) * cellsWide_];
    for (int x = 0; x < width_; ++x) {
      leastAlpha = std::min(leastAlpha, row[x * 4 + 3]);
      if (row[x * 4 + 3] == 0) continue;
      cells[x / kCell] = 1;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  opaque_ = leastAlpha == 255;
  const size_t stride = static_cast<size_t>(cellsWide_) + 1;
  visibleCells_.assign(stride * (static_cast<size_t>(cellsHigh_) + 1), 0);
  for (int cy = 0; cy < cellsHigh_; ++cy)
    for (int cx = 0; cx < cellsWide_; ++cx)
      visibleCells_[(cy + 1) * stride + cx + 1] =
          visible[static_cast<size_t>(cy) * cellsWide_ + cx] + visibleCells_[cy * stride + cx + 1] +
          visibleCells_[(cy + 1) * stride + cx] - visibleCells_[cy * stride + cx];
  if (right < 0) {
    visible_ = {0, 0, 0, 0};
    return;
  }
  // Grown by a texel on each side for linear filtering.
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  visible_ = {static_cast<float>(std::max(left - 1, 0)) / w,
              static_cast<float>(std::max(top - 1, 0)) / h,
              static_cast<float>(std::min(right + 2, width_)) / w,
              static_cast<float>(std::min(bottom + 2, height_)) / h};
}

bool Texture2D::mayShowTexelsIn(const TexCoordRect& part) const {
  const TexCoordRect inside{std::max(part.u0, visible_.u0), std::max(part.v0, visible_.v0),
                            std::min(part.u1, visible_.u1), std::min(part.v1, visible_.v1)};
  if (inside.empty()) return false;
  if (visibleCells_.empty()) return true;
  // The cells the part touches, with a texel more on each side for filtering.
  auto cell = [](float coordinate, int texels, int cells) {
    const int texel = static_cast<int>(std::floor(coordinate * static_cast<float>(texels)));
    return std::clamp(texel / kCell, 0, cells);
  };
  const int x0 = cell(inside.u0 - 1.0f / static_cast<float>(width_), width_, cellsWide_ - 1);
  const int y0 = cell(inside.v0 - 1.0f / static_cast<float>(height_), height_, cellsHigh_ - 1);
  const int x1 = cell(inside.u1 + 1.0f / static_cast<float>(width_), width_, cellsWide_ - 1) + 1;
  const int y1 = cell(inside.v1 + 1.0f / static_cast<float>(height_), height_, cellsHigh_ - 1) + 1;
  const size_t stride = static_cast<size_t>(cellsWide_) + 1;
  const uint32_t count = visibleCells_[y1 * stride + x1] - visibleCells_[y0 * stride + x1] -
                         visibleCells_[y1 * stride + x0] + visibleCells_[y0 * stride + x0];
  return count > 0;
}

Texture2D* Texture2D::createWithRGBA(const uint8_t* pixels, int width, int height,
                                     bool premultiplied, bool topDown) {
  if (!pixels || width <= 0 || height <= 0) return nullptr;
  if (premultiplied) return create(pixels, width, height, topDown);
  return createWithRGBA(std::vector<uint8_t>(pixels, pixels + byteCount(width, height)), width,
                        height, false, topDown);
}

Texture2D* Texture2D::createWithRGBA(std::vector<uint8_t>&& pixels, int width, int height,
                                     bool premultiplied, bool topDown) {
  if (width <= 0 || height <= 0 || pixels.size() < byteCount(width, height)) return nullptr;
  if (!premultiplied) premultiply(pixels);
  return create(pixels.data(), width, height, topDown);
}

Texture2D* Texture2D::create(const uint8_t* pixels, int width, int height, bool topDown) {
  auto* texture = new Texture2D();
  texture->width_ = width;
  texture->height_ = height;
  texture->topDown_ = topDown;
  texture->learnVisibleTexels(pixels);
  texture->upload(pixels);
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture2D();
  texture->width_ = width;
  texture->height_ = height;
  texture->topDown_ = false;
  texture->upload(nullptr);
  texture->autorelease();
  return texture;
}

void Texture2D::upload(const uint8_t* pixels) {
  if (!GLContext::hasCurrent()) return;
  GLuint name = 0;
  glGenTextures(1, &name);
  name_ = name;
  gLiveTextureBytes += storageBytes();
  GLStateCache::getInstance().bindTexture2D(name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Any size is allowed in ES 2 as long as there is no wrap and no mipmap.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  setFilter(GL_LINEAR);
}

void Texture2D::setFilter(int filter) {
  if (!name_ || !GLContext::hasCurrent()) return;
  GLStateCache::getInstance().bindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::setAntiAliasTexParameters() {
  setFilter(GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
  setFilter(GL_NEAREST);
}

Texture2D::Texture2D() {
  ++gLiveTextures;
}

size_t Texture2D::liveCount() {
  return gLiveTextures;
}

size_t Texture2D::liveBytes() {
  return gLiveTextureBytes;
}

size_t Texture2D::storageBytes() const {
  return byteCount(width_, height_);
}

Texture2D::~Texture2D() {
  --gLiveTextures;
  if (name_) gLiveTextureBytes -= storageBytes();
  if (name_ && GLContext::hasCurrent()) {
    GLuint name = name_;
    glDeleteTextures(1, &name);
    GLStateCache::getInstance().forgetTexture(name);
  }
}

}  // namespace engine
