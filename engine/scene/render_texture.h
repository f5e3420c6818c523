#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

// An off-screen picture nodes can be drawn into. Between begin() and end()
// every draw lands in the texture (one texture pixel per design point); what
// end() leaves queued goes out before anything else is drawn or read, so the
// result can be read back right away, and begin-end pairs in a row (a stroke
// stamped move by move) share a draw call. It works during scene set-up too. As a node it shows its
// texture through getSprite(), centred on its position; only the part of it anything was drawn into
// since the last clear to transparent is drawn, as the rest holds transparent black.
class RenderTexture : public Node {
 public:
  enum class Format { RGB, RGBA };

  RenderTexture() = default;
  // Null without a GL context or on a bad size (logged).
  static RenderTexture* create(int width, int height);
  virtual bool initWithSize(int width, int height);

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Clears the whole texture, outside begin/end.
  void clear(float r, float g, float b, float a);
  // Executes what was queued so far (end() does this as well).
  void flush() { GLRenderer::getInstance().flush(); }
  // Draws `node` into the texture with its full world transform; only
  // between begin() and end().
  void drawNode(Node* node);

  Sprite* getSprite() const { return sprite_.get(); }
  Texture2D* getTexture() const { return texture_.get(); }
  // RGBA8, first row at the top.
  std::vector<uint8_t> readPixels();
  // Saves a PNG under the writable path (atomically). `fileName` is relative
  // to that folder and may not climb out of it.
  bool saveToFile(const std::string& fileName, Format format = Format::RGBA);
  // Where saveToFile puts `fileName`.
  static std::string pathForFile(const std::string& fileName);

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  ~RenderTexture() override;

 private:
  // Tells the texture which part of it was drawn into, so that drawing it
  // leaves out the transparent rest.
  void showContent();

  RefPtr<Texture2D> texture_;
  RefPtr<Sprite> sprite_;
  uint32_t framebuffer_ = 0;
  uint32_t stencil_ = 0;
  int width_ = 0;
  int height_ = 0;
  int beginDepth_ = 0;
  // What has been drawn into the texture, in its pixels (y up).
  DrawnArea content_;
};

}  // namespace engine
