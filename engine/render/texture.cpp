/*
 * Creates GL textures from whole pixel buffers, from rows read in bands, or as empty render
 * targets. Pixels are premultiplied first, then scanned for transparent and opaque areas and
 * uploaded, so the scan describes what GL receives. Without a current GL context the object still
 * gets its size and scan results, but its name stays 0 and the later GL calls do nothing. Two
 * process-wide totals follow the objects and their storage through construction, upload and
 * destruction.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/gl_context.h"
#include "engine/render/gl_state_cache.h"
#include "engine/render/image_rows.h"

namespace engine {
namespace {

size_t byteCount(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

void premultiply(uint8_t* pixels, size_t bytes) {
  for (size_t i = 0; i + 3 < bytes; i += 4) {
    const unsigned a = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c)
      pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
  }
}

size_t gLiveTextures = 0;
size_t gLiveTextureBytes = 0;

}  // namespace

void Texture2D::learn(const VisibleTexels& texels) {
  visible_ = texels.bounds;
  seeThrough_ = texels.seeThrough;
  clearBox_ = texels.clearBox;
  opaque_ = texels.opaque;
  visibleCells_ = texels.cells;
}

bool Texture2D::mayShowTexelsIn(const TexCoordRect& part) const {
  // The part clipped to the visible bounds; if they do not overlap, the finer cell test is not
  // needed.
  const TexCoordRect inside{std::max(part.u0, visible_.u0), std::max(part.v0, visible_.v0),
                            std::min(part.u1, visible_.u1), std::min(part.v1, visible_.v1)};
  return !inside.empty() && visibleCells_.mayShowTexelsIn(inside);
}

Texture2D* Texture2D::createWithRGBA(const uint8_t* pixels, int width, int height,
                                     bool premultiplied, bool topDown) {
  if (!pixels || width <= 0 || height <= 0) return nullptr;
  if (premultiplied) return create(pixels, width, height, topDown);
  // Premultiplying writes in place, so the caller's const pixels are copied first; pixels already
  // premultiplied skip the copy.
  return createWithRGBA(std::vector<uint8_t>(pixels, pixels + byteCount(width, height)), width,
                        height, false, topDown);
}

Texture2D* Texture2D::createWithRGBA(std::vector<uint8_t>&& pixels, int width, int height,
                                     bool premultiplied, bool topDown) {
  if (width <= 0 || height <= 0 || pixels.size() < byteCount(width, height)) return nullptr;
  if (!premultiplied) premultiply(pixels.data(), pixels.size());
  return create(pixels.data(), width, height, topDown);
}

Texture2D* Texture2D::create(const uint8_t* pixels, int width, int height, bool topDown) {
  Texture2D* texture = make(width, height, topDown);
  VisibleTexelScan scan(width, height);
  scan.addRows(pixels, height);
  texture->learn(scan.finish());
  texture->upload(pixels);
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createFromRows(ImageRows& rows) {
  const int width = rows.width(), height = rows.height();
  if (width <= 0 || height <= 0) return nullptr;
  Texture2D* texture = make(width, height, true);
  // Null pixels reserve the storage that uploadRows then fills; glTexSubImage2D needs it to exist.
  texture->upload(nullptr);
  VisibleTexelScan scan(width, height);
  const int band = std::min(bandRows(width, rows.rowsPerRead()), height);
  // One band's room, refilled for each band in turn.
  std::vector<uint8_t> pixels(byteCount(width, band));
  for (int first = 0; first < height; first += band) {
    // The last band may be short: height 100 in bands of 32 ends with 4 rows, and the count keeps
    // stale rows of the reused buffer out of the scan and upload.
    const int count = std::min(band, height - first);
    if (!rows.read(pixels.data(), count)) {
      texture->release();  // its storage goes now, before any stand-in takes its place
      return nullptr;
    }
    if (!rows.premultiplied()) premultiply(pixels.data(), byteCount(width, count));
    scan.addRows(pixels.data(), count);
    texture->uploadRows(pixels.data(), first, count);
  }
  // The scan is finished only once every band has been added, so its results cover the whole
  // picture.
  texture->learn(scan.finish());
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // No scan is made here, as there are no pixels yet; setVisibleTexCoords later tells what was
  // drawn into.
  Texture2D* texture = make(width, height, false);
  texture->upload(nullptr);
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::make(int width, int height, bool topDown) {
  auto* texture = new Texture2D();
  texture->width_ = width;
  texture->height_ = height;
  texture->topDown_ = topDown;
  return texture;
}

void Texture2D::upload(const uint8_t* pixels) {
  if (!GLContext::hasCurrent()) return;
  GLuint name = 0;
  glGenTextures(1, &name);
  name_ = name;
  // Counted only once a name is generated, which is why the destructor checks the name before
  // subtracting.
  gLiveTextureBytes += storageBytes();
  // Binding goes through the state cache so that its record of the bound texture stays true.
  GLStateCache::getInstance().bindTexture2D(name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Any size is allowed in ES 2 as long as there is no wrap and no mipmap.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  setFilter(GL_LINEAR);
}

void Texture2D::uploadRows(const uint8_t* rows, int first, int count) {
  if (!name_ || !GLContext::hasCurrent()) return;
  GLStateCache::getInstance().bindTexture2D(name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

// Applies to both shrinking and enlarging, and leaves this texture bound.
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
  // Relies on the size staying as make set it, so that the destructor subtracts exactly what
  // upload added.
  return byteCount(width_, height_);
}

Texture2D::~Texture2D() {
  --gLiveTextures;
  if (name_) gLiveTextureBytes -= storageBytes();
  if (name_ && GLContext::hasCurrent()) {
    GLuint name = name_;
    glDeleteTextures(1, &name);
    // GL may hand the same name to a new texture; a stale record in the cache could then make its
    // bind look unnecessary.
    GLStateCache::getInstance().forgetTexture(name);
  }
}

}  // namespace engine
