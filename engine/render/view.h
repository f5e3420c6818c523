#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/platform/engine_config.h"

namespace engine {

class Renderer;

enum class ResolutionPolicy {
  ExactFit,  // the design size stretched to the frame, aspect ratio not kept
  ShowAll,   // scaled to fit inside the frame, aspect kept, borders left over
};

// Where frames go: a window, an off-screen surface, or nothing at all. The
// base view draws nothing; the GL views draw with OpenGL ES. A view knows no
// scene: the frame's geometry comes from whoever draws into it.
class View : public Ref {
 public:
  static View* create(const std::string& name, Size frameSize);

  const std::string& getName() const { return name_; }
  Size getFrameSize() const { return frameSize_; }
  virtual void setFrameSize(Size size) { frameSize_ = size; }

  void setDesignResolutionSize(Size designSize, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  // Design-space points per frame pixel, and the frame rect the design space covers.
  Vec2 getScale() const;
  Rect getViewportRect() const;
  // A point in frame pixels (origin top-left, y down) to the design space.
  Vec2 frameToDesign(Vec2 framePoint) const;

  // One frame: the view readies its surface, `draw` queues the frame's
  // geometry into the renderer it is handed, and the view shows the result.
  using FrameDrawing = std::function<void(Renderer&)>;
  virtual void renderFrame(const FrameDrawing& draw);
  virtual bool isOpen() const { return true; }

 protected:
  View() = default;

  std::string name_;
  Size frameSize_ = engineConfig().fallbackDesignSize;
  Size designSize_ = engineConfig().fallbackDesignSize;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
