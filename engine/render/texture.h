#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/quad_trim.h"
#include "engine/render/visible_texels.h"

namespace engine {

class ImageRows;

// An image in GL memory, premultiplied alpha. A texture that could not be
// loaded is a placeholder of the size the placeholder table gives.
class Texture2D : public Ref {
 public:
  // From RGBA8 pixels, rows bottom-up or top-down as `topDown` says;
  // `premultiplied` tells whether the colour is already multiplied by alpha.
  // Textures alive in the process (leak checks and memory figures).
  static size_t liveCount();
  // Bytes of GL storage those textures hold (four a texel).
  static size_t liveBytes();

  static Texture2D* createWithRGBA(const uint8_t* pixels, int width, int height, bool premultiplied,
                                   bool topDown = true);
  // The same from pixels it may premultiply in place, so no copy is made.
  static Texture2D* createWithRGBA(std::vector<uint8_t>&& pixels, int width, int height,
                                   bool premultiplied, bool topDown = true);
  // From a picture's rows, first row at the top: the GL storage is set aside
  // first and filled a band at a time, so no more than a band of the picture
  // is held beside it. Null when the rows break off (`rows.error()` says
  // why); nothing of the half-filled texture stays.
  static Texture2D* createFromRows(ImageRows& rows);
  // GL storage without pixels, rows bottom-up as a framebuffer fills them.
  static Texture2D* createRenderTarget(int width, int height);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {float(width_), float(height_)}; }
  // The GL name (0 when there is no GL context, as in pure logic tests).
  uint32_t getName() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }
  const std::string& getPath() const { return path_; }
  // Whether the first stored row is the top of the image (files) or the
  // bottom (render targets); sprites pick their texture coordinates by it.
  bool hasTopDownRows() const { return topDown_; }
  // The part of the texture outside which every texel is transparent, grown
  // by a texel so linear filtering at its edge reads nothing beyond it; empty
  // when the whole texture is transparent. Drawing may leave out the rest.
  const TexCoordRect& getVisibleTexCoords() const { return visible_; }
  // For a render target, whose texels the GPU writes: the part drawn into.
  void setVisibleTexCoords(const TexCoordRect& visible) { visible_ = visible; }
  // Whether any texel in `part` may be visible (false: all are transparent).
  // Exact to a few texels for pictures; a render target answers by the part
  // drawn into.
  bool mayShowTexelsIn(const TexCoordRect& part) const;
  // Whether every texel is fully opaque, found when a picture loads; never for
  // a render target, whose texels the GPU writes.
  bool isOpaque() const { return opaque_; }
  // The part outside which every texel is opaque, grown by a texel as the
  // visible part is; empty for an opaque picture, the whole texture for a
  // render target. Drawn with a blend that hides what is under opaque texels,
  // the rest of the texture hides whatever was drawn before it.
  const TexCoordRect& getSeeThroughTexCoords() const { return seeThrough_; }
  // A box inside which every texel is transparent, to 16 texels, so drawing
  // may leave it out; empty when the picture has none, or is a render target.
  const TexCoordRect& getClearBox() const { return clearBox_; }
  void setAntiAliasTexParameters();
  void setAliasTexParameters();

 protected:
  Texture2D();
  ~Texture2D() override;
  friend class TextureCache;
  friend class Placeholders;

 private:
  // A texture of premultiplied `pixels`.
  static Texture2D* create(const uint8_t* pixels, int width, int height, bool topDown);
  // A texture of the size given, not yet autoreleased, without GL storage.
  static Texture2D* make(int width, int height, bool topDown);
  void upload(const uint8_t* pixels);
  void uploadRows(const uint8_t* rows, int first, int count);
  size_t storageBytes() const;
  void learn(const VisibleTexels& texels);
  void setFilter(int filter);

  int width_ = 0;
  int height_ = 0;
  uint32_t name_ = 0;
  bool placeholder_ = false;
  bool topDown_ = true;
  bool opaque_ = false;
  TexCoordRect visible_;
  TexCoordRect seeThrough_;
  TexCoordRect clearBox_{0, 0, 0, 0};
  // For pictures: where in them a texel may show.
  VisibleCells visibleCells_;
  std::string path_;
};

}  // namespace engine
