/*
 * Draws recorded frame geometry through an SDL renderer, so its time can stand beside the
 * engine's. One instance, made on first use, holds the window, the renderer and a map from GL
 * texture names to SDL copies. prepare fills that map by reading pixels back in the engine's
 * context and has to run before drawFrame, which looks textures up but never copies them.
 * Creating, copying and drawing happen under a ContextKeeper, so the caller finds its own context
 * current again.
 */
#include "sdl_peer.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstddef>

#include "geometry_recorder.h"

namespace bench {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

// Puts back the EGL context (and the framebuffer bound in it) that was
// current when it was made: the peer's context is its own, and SDL switches
// to it only when told.
class ContextKeeper {
 public:
  ContextKeeper()
      : display_(eglGetCurrentDisplay()),
        draw_(eglGetCurrentSurface(EGL_DRAW)),
        read_(eglGetCurrentSurface(EGL_READ)),
        context_(eglGetCurrentContext()) {}
  ~ContextKeeper() {
    if (display_ != EGL_NO_DISPLAY) eglMakeCurrent(display_, draw_, read_, context_);
  }
  ContextKeeper(const ContextKeeper&) = delete;
  ContextKeeper& operator=(const ContextKeeper&) = delete;

 private:
  EGLDisplay display_;
  EGLSurface draw_;
  EGLSurface read_;
  EGLContext context_;
};

SDL_BlendFactor factorOf(uint32_t gl) {
  switch (gl) {
    case GL_ZERO:
      return SDL_BLENDFACTOR_ZERO;
    case GL_SRC_COLOR:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case GL_ONE_MINUS_SRC_COLOR:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case GL_SRC_ALPHA:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case GL_ONE_MINUS_SRC_ALPHA:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case GL_DST_ALPHA:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case GL_ONE_MINUS_DST_ALPHA:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case GL_DST_COLOR:
      return SDL_BLENDFACTOR_DST_COLOR;
    case GL_ONE_MINUS_DST_COLOR:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    // GL_ONE has no case of its own and lands here.
    default:
      return SDL_BLENDFACTOR_ONE;
  }
}

// glBlendFunc's factors apply to colour and alpha alike.
SDL_BlendMode blendModeOf(engine::BlendFunc blend) {
  // With GL_ONE and GL_ONE_MINUS_SRC_ALPHA, for example, the source is added to the target scaled
  // by one minus the source's alpha.
  const SDL_BlendFactor src = factorOf(blend.src), dst = factorOf(blend.dst);
  return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst,
                                    SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlPeer& SdlPeer::instance() {
  static SdlPeer peer;
  return peer;
}

SdlPeer::SdlPeer() {
  // Declared first, so each return below, failed or not, gives the caller its context back.
  const ContextKeeper keep;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // Asked for outright, as SDL turns batching off by default once a render driver is named.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    description_ = std::string("no SDL video: ") + SDL_GetError();
    return;
  }
  window_ = SDL_CreateWindow("peer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_) {
    // Set on this path alone: activate and the glFinish in drawFrame test it to tell GL from
    // software.
    context_ = SDL_GL_GetCurrentContext();
    description_ = "opengles2";
    return;
  }
  // No GL ES 2 in an offscreen window: the software renderer is the peer.
  const std::string why = SDL_GetError();
  // The first window was made for OpenGL, so the software renderer gets a plain one. The error
  // text is copied before these calls can replace it.
  if (window_) SDL_DestroyWindow(window_);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  window_ = SDL_CreateWindow("peer", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  description_ = renderer_ ? "software (opengles2: " + why + ")" : "none: " + why;
}

SdlPeer::~SdlPeer() {
  // Textures go first: destroying the renderer frees those it still owns, which would leave the
  // map's pointers dangling.
  forgetTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPeer::activate() {
  if (!context_) return;
  // SDL skips the switch while it believes its context is still current,
  // which it is not once the engine's is made current behind its back.
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_MakeCurrent(window_, context_);
}

// Copies are keyed by GL name, and GL may give a deleted texture's name to a new one. Without this
// call the old picture would be drawn for it.
void SdlPeer::forgetTextures() {
  if (!textures_.empty()) {
    const ContextKeeper keep;
    activate();
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture);
  }
  textures_.clear();
}

// Copies each texture once per name, so later changes to its pixels go unseen until
// forgetTextures. A failed copy is stored as null and not tried again; its runs are drawn
// untextured.
void SdlPeer::prepare(const std::vector<Mesh>& meshes) {
  if (!renderer_) return;
  for (const Mesh& mesh : meshes)
    for (const Mesh::Run& run : mesh.runs)
      if (run.texture && !textures_.count(run.texture))
        textures_[run.texture] = copyTexture(run.texture, run.width, run.height);
}

SDL_Texture* SdlPeer::copyTexture(uint32_t name, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // Read back in the engine's context, which is current now.
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  GLint framebuffer = 0, filter = GL_LINEAR;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  // GL ES 2 cannot read a texture directly, so it is attached to a framebuffer kept for this and
  // read from there.
  if (!readFramebuffer_) glGenFramebuffers(1, &readFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  // If the framebuffer is incomplete, the pixels stay zero and the copy is transparent black.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Detached at once, since an attached texture would outlive its deletion by the engine.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));

  // Only now may the context change: the texture name and the bindings put back above belong to
  // the engine's.
  const ContextKeeper keep;
  activate();
  // This format packs red into the lowest byte, which on a little-endian machine matches the byte
  // order of GL_RGBA.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(texture,
                          filter == GL_NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return texture;
}

void SdlPeer::drawFrame(const std::vector<Mesh>& meshes) {
  if (!renderer_) return;
  const ContextKeeper keep;
  activate();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  constexpr int stride = sizeof(engine::Vertex);
  for (const Mesh& mesh : meshes) {
    if (mesh.vertices.empty()) continue;
    const engine::Vertex& first = mesh.vertices.front();
    for (size_t i = 0; i < mesh.runs.size(); ++i) {
      const Mesh::Run& run = mesh.runs[i];
      // A run ends where the next begins, the last at the end of the indices: runs starting at 0
      // and 12 among 18 indices draw 12, then 6.
      const size_t end =
          i + 1 < mesh.runs.size() ? mesh.runs[i + 1].firstIndex : mesh.indices.size();
      SDL_Texture* texture = nullptr;
      if (run.texture) {
        auto found = textures_.find(run.texture);
        texture = found == textures_.end() ? nullptr : found->second;
      }
      const SDL_BlendMode mode = blendModeOf(run.blend);
      // SDL takes the blend mode from the texture when there is one, else from the renderer. It is
      // set for each run because runs may share a texture with different blends.
      if (texture)
        SDL_SetTextureBlendMode(texture, mode);
      else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
      // SDL's y runs down, the design's up: the frame comes out upside down,
      // which costs the same.
      SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, stride,
                            reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u,
                            stride, int(mesh.vertices.size()), &mesh.indices[run.firstIndex],
                            int(end - run.firstIndex), int(sizeof(uint16_t)));
    }
  }
  // Presenting an offscreen window does nothing more; the engine's frame is
  // not presented either.
  SDL_RenderFlush(renderer_);
  // The flush only hands the queued commands to GL; this waits until they are drawn, so the
  // caller's timing includes the drawing. It must come before the keeper switches contexts on
  // return.
  if (context_) glFinish();
}

}  // namespace bench
