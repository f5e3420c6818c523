#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// The baseline a frame is measured against: the same number of textured quads
// drawn by hand with one buffer upload and one draw call, straight to GL.
class HandWrittenBatch {
 public:
  HandWrittenBatch();
  ~HandWrittenBatch();
  HandWrittenBatch(const HandWrittenBatch&) = delete;
  HandWrittenBatch& operator=(const HandWrittenBatch&) = delete;

  // Clears its own 768 x 1024 target and draws `quads` quads spread over it.
  void draw(size_t quads);

 private:
  uint32_t framebuffer_ = 0;
  uint32_t target_ = 0;
  uint32_t program_ = 0;
  uint32_t texture_ = 0;
  uint32_t buffer_ = 0;
  uint32_t indexBuffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace bench
