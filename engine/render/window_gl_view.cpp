/*
 * Opens an SDL window with a GL ES 2 context and gives GLView a surface to draw into and swap.
 * Creation goes in a fixed order: video subsystem, context attributes, window, context, then
 * sizes; the destructor takes these down in reverse. The frame size is cached, so refreshFrameSize
 * has to run after a resize before the scale and pixels per point are right again.
 */
#include "engine/render/window_gl_view.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

constexpr const char* kTag = "WindowGLView";

void requestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

WindowGLView* WindowGLView::create(const std::string& title, Size windowSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(kTag, "no video: %s", SDL_GetError());
    return nullptr;
  }
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  requestContextAttributes();
  auto* view = new WindowGLView();
  view->name_ = title;
  view->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (view->window_) view->context_ = SDL_GL_CreateContext(view->window_);
  // The destructor accepts a null window or context, so a half-built view can be released here and
  // its SDL_InitSubSystem call is still balanced.
  if (!view->window_ || !view->context_) {
    log::error(kTag, "no GL ES 2 window: %s", SDL_GetError());
    view->release();
    return nullptr;
  }
  SDL_GL_MakeCurrent(view->window_, view->context_);
  GLContext::setExternalContextCurrent(true);
  SDL_GL_SetSwapInterval(1);
  view->refreshFrameSize();
  // Design space starts equal to the frame, one point per pixel, until setDesignResolutionSize
  // changes it.
  view->designSize_ = view->frameSize_;
  log::info(kTag, "window %dx%d pixels on %s", static_cast<int>(view->frameSize_.width),
            static_cast<int>(view->frameSize_.height), GLContext::rendererName().c_str());
  view->autorelease();
  return view;
}

WindowGLView::~WindowGLView() {
  if (context_) {
    GLContext::setExternalContextCurrent(false);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowGLView::refreshFrameSize() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // A zero drawable size leaves the last size in place, which keeps the scale from dropping to 0.
  if (width > 0 && height > 0) View::setFrameSize({float(width), float(height)});
}

Vec2 WindowGLView::getPixelsPerPoint() const {
  int points = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_, &points, &pointsHigh);
  if (points <= 0 || pointsHigh <= 0) return {1, 1};
  // A drawable 1600 pixels wide in a window 800 points wide gives 2.
  return {frameSize_.width / points, frameSize_.height / pointsHigh};
}

void WindowGLView::makeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void WindowGLView::present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
