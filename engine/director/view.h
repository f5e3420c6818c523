#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

enum class ResolutionPolicy {
  ExactFit,  // the design size stretched to the frame, aspect ratio not kept
  ShowAll,   // scaled to fit inside the frame, aspect kept, borders left over
};

// Where frames go: a window, an off-screen surface, or nothing at all. The
// base view draws nothing; the render module's views draw with OpenGL ES.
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

  // Draws the scene into the view's surface and shows it.
  virtual void renderFrame(Node* scene);
  virtual bool isOpen() const { return true; }

 protected:
  View() = default;

  std::string name_;
  Size frameSize_{768, 1024};
  Size designSize_{768, 1024};
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
