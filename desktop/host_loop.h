#pragma once

#include <string>

#include "engine/render/window_gl_view.h"

namespace desktop {

// Plays fixed 1/60 s frames, then writes the last frame as a PNG; false
// when the screenshot could not be written.
bool runHeadless(engine::GLView& view, float seconds, const std::string& screenshotPath);

// Runs the window until it closes or the director ends: the real clock, the
// mouse as one finger, Escape and Backspace as the back key.
void runWindow(engine::WindowGLView& view);

}  // namespace desktop
