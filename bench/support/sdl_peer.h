#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

struct Mesh;

// The baseline someone else wrote: SDL2's own 2D renderer, on its OpenGL ES 2
// back end with batching on, in a 768 x 1024 offscreen window with a context
// of its own (SDL's offscreen video driver: an EGL pbuffer on Mesa). It draws
// a frame's recorded geometry with copies of the frame's textures and the same
// blend functions, one geometry call per run of the same texture and blend.
// Where that back end cannot start, SDL's software renderer stands in.
class SdlPeer {
 public:
  // The one peer of the process (SDL keeps one video driver).
  static SdlPeer& instance();
  ~SdlPeer();
  SdlPeer(const SdlPeer&) = delete;
  SdlPeer& operator=(const SdlPeer&) = delete;

  bool available() const { return renderer_ != nullptr; }
  // The back end that runs ("opengles2", "software"), or why none does.
  const std::string& description() const { return description_; }

  // Copies the textures the meshes use that it has not copied yet, reading
  // them back from the engine's context. Untimed; call before drawFrame.
  void prepare(const std::vector<Mesh>& meshes);
  // Clears its window, draws the meshes and waits for the GPU. The
  // context current before is current again afterwards.
  void drawFrame(const std::vector<Mesh>& meshes);
  // Drops the copies (GL names are reused once a scene's textures are gone).
  void forgetTextures();

 private:
  SdlPeer();
  // Makes its own context current (the caller keeps the one before).
  void activate();
  SDL_Texture* copyTexture(uint32_t name, int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void* context_ = nullptr;  // SDL's GL context, null for the software renderer
  std::string description_;
  std::unordered_map<uint32_t, SDL_Texture*> textures_;
  uint32_t readFramebuffer_ = 0;
};

}  // namespace bench
