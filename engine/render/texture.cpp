#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/render/gl_context.h"
#include "engine/render/gl_state_cache.h"

namespace engine {
namespace {

std::vector<uint8_t> preparePixels(const uint8_t* pixels, int width, int height,
                                   bool premultiplied) {
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  std::vector<uint8_t> out(pixels, pixels + bytes);
  if (!premultiplied) {
    for (size_t i = 0; i < bytes; i += 4) {
      const unsigned a = out[i + 3];
      for (size_t c = 0; c < 3; ++c)
        out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
    }
  }
  return out;
}

}  // namespace

Texture2D* Texture2D::createWithRGBA(const uint8_t* pixels, int width, int height,
                                     bool premultiplied, bool topDown) {
  if (!pixels || width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture2D();
  texture->width_ = width;
  texture->height_ = height;
  texture->topDown_ = topDown;
  const std::vector<uint8_t> prepared = preparePixels(pixels, width, height, premultiplied);
  texture->upload(prepared.data());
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

namespace {
size_t gLiveTextures = 0;
}  // namespace

Texture2D::Texture2D() {
  ++gLiveTextures;
}

size_t Texture2D::liveCount() {
  return gLiveTextures;
}

Texture2D::~Texture2D() {
  --gLiveTextures;
  if (name_ && GLContext::hasCurrent()) {
    GLuint name = name_;
    glDeleteTextures(1, &name);
    GLStateCache::getInstance().forgetTexture(name);
  }
}

}  // namespace engine
