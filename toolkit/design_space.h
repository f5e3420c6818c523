#pragma once

// Scenes are laid out in a 768 x 1024 portrait design space. These factors map
// it to the window the director reports; they are read afresh at every call
// (never cached), so a change of design size takes effect at once. With the
// design size set at launch all three are exactly 1.

inline constexpr float kDesignWidth = 768;
inline constexpr float kDesignHeight = 1024;

// The tag of the pulse effects' actions. Nothing looks an action up by it.
inline constexpr int PulseActionTag = 5556;
// The tag of the glide-home effects' actions.
inline constexpr int GlideHomeActionTag = 5555;

// sx: window width / 768.
float designScaleX();
// sy: window height x (1 / 1024).
float designScaleY();
// m: (sx + sy) x 0.5, the uniform scale of round markers and endless pulses.
float designScaleMean();
