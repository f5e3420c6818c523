#include "engine/scene/render_texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/render/gl_context.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_order.h"

namespace engine {
namespace {

constexpr const char* kTag = "RenderTexture";
constexpr int kMaxSide = 8192;

// A name that stays inside the writable folder: relative, no "..".
bool isSafeRelativeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  for (const auto& part : std::filesystem::path(name))
    if (part == "..") return false;
  return name.back() != '/';
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  auto* rt = new RenderTexture();
  if (!rt->initWithSize(width, height)) {
    rt->release();
    return nullptr;
  }
  rt->autorelease();
  return rt;
}

bool RenderTexture::initWithSize(int width, int height) {
  if (!Node::init()) return false;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    log::error(kTag, "bad size %dx%d", width, height);
    return false;
  }
  if (!GLContext::hasCurrent()) {
    log::error(kTag, "no GL context; cannot make a %dx%d render texture", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  texture_ = Texture2D::createRenderTarget(width, height);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(),
                         0);
  // Clips drawn inside need a stencil; nothing here tests depth, so a byte a
  // pixel rather than the four a depth-stencil pair would hold.
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glClearColor(0, 0, 0, 0);
  glStencilMask(0xff);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::error(kTag, "frame buffer %dx%d incomplete (0x%x)", width, height, status);
    return false;
  }
  showContent();
  sprite_ = Sprite::createWithTexture(texture_.get());
  sprite_->setPosition(width / 2.0f, height / 2.0f);
  setContentSize({static_cast<float>(width), static_cast<float>(height)});
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

RenderTexture::~RenderTexture() {
  if (!GLContext::hasCurrent()) return;
  // A draw still queued for this texture's framebuffer goes out before it does.
  GLRenderer::getInstance().flush();
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

void RenderTexture::begin() {
  if (!framebuffer_) return;
  GLRenderer& renderer = GLRenderer::getInstance();
  RenderTarget target;
  target.framebuffer = framebuffer_;
  target.viewport = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  target.projection = Mat4::ortho(0, static_cast<float>(width_), 0, static_cast<float>(height_));
  // A clip around this node does not cut the texture: the target starts unclipped.
  renderer.pushTarget(target);
  ++beginDepth_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  if (!framebuffer_) return;
  // What an earlier begin-end left queued lands before the clear.
  GLRenderer::getInstance().flush();
  // Colour only, as a frame clears: clips drawn inside clear their own stencil.
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  content_ = DrawnArea();
  if (r != 0 || g != 0 || b != 0 || a != 0) {
    content_.add(Vec2(0, 0));
    content_.add(Vec2(static_cast<float>(width_), static_cast<float>(height_)));
  }
  showContent();
}

void RenderTexture::end() {
  if (!framebuffer_ || beginDepth_ == 0) return;
  GLRenderer& renderer = GLRenderer::getInstance();
  content_.add(renderer.currentTarget().drawn);
  // Another begin on this texture before anything else draws adds to the same
  // draw call; anything else executes it first.
  renderer.popTarget(GLRenderer::Ending::MayLeaveBatchOpen);
  --beginDepth_;
  showContent();
}

void RenderTexture::showContent() {
  if (content_.empty()) {
    texture_->setVisibleTexCoords({0, 0, 0, 0});
    return;
  }
  // Two pixels of margin: linear filtering reads one texel around each sample.
  constexpr float kMargin = 2;
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  // The texture's rows run bottom-up, as the content's y does.
  texture_->setVisibleTexCoords({std::clamp(std::floor(content_.minX) - kMargin, 0.0f, w) / w,
                                 std::clamp(std::floor(content_.minY) - kMargin, 0.0f, h) / h,
                                 std::clamp(std::ceil(content_.maxX) + kMargin, 0.0f, w) / w,
                                 std::clamp(std::ceil(content_.maxY) + kMargin, 0.0f, h) / h});
}

void RenderTexture::drawNode(Node* node) {
  if (!node) return;
  const Node* parent = node->getParent();
  DrawOrder::draw(*node, GLRenderer::getInstance(),
                  parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

std::vector<uint8_t> RenderTexture::readPixels() {
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
  if (!framebuffer_ || !GLContext::hasCurrent()) return pixels;
  GLRenderer::getInstance().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // GL rows run bottom-up.
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> upright(pixels.size());
  for (int y = 0; y < height_; ++y)
    std::memcpy(&upright[static_cast<size_t>(y) * row],
                &pixels[static_cast<size_t>(height_ - 1 - y) * row], row);
  return upright;
}

std::string RenderTexture::pathForFile(const std::string& fileName) {
  return FileUtils::getInstance()->getWritablePath() + fileName;
}

bool RenderTexture::saveToFile(const std::string& fileName, Format format) {
  if (!isSafeRelativeName(fileName)) {
    log::error(kTag, "refusing to save to '%s': not a name inside the writable folder",
               fileName.c_str());
    return false;
  }
  if (!framebuffer_) return false;
  const std::string path = pathForFile(fileName);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::string error;
  if (!writeFramebufferPng(path, readPixels(), width_, height_, format == Format::RGBA, error)) {
    log::error(kTag, "cannot save '%s': %s", path.c_str(), error.c_str());
    return false;
  }
  // A later load of the same file must see the new picture.
  TextureCache::getInstance().removeTextureForKey(path);
  TextureCache::getInstance().removeTextureForKey(fileName);
  return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  DrawOrder::Unfiltered whole;
  if (sprite_) sprite_->visit(renderer, nodeToWorld);
}

}  // namespace engine
