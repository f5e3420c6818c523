#pragma once

#include <string>

#include "play_harness.h"

namespace play {

// What a player could still make happen once a scene has been left alone.
struct GoOnProbe {
  bool canGoOn = false;
  // What answered ("the back key changed the scene", "a tap at (48, 64)
  // changed the picture"), or why nothing did.
  std::string answer;
};

// Whether a player could still go on after a quiet spell longer than any
// input lock. Progress is what the player would notice: the back key, a tap
// or a short drag on a coarse grid over the screen or on the middle of
// anything drawn changes the frame's pixels,
// the running scene, a sound or a host call. A touch a listener claims and
// then ignores is no progress. What the scene does by itself (an idle
// animation, a timed voice) is watched first and left out, so it does not
// count as an answer.
GoOnProbe probePlayerCanGoOn(Harness& harness);

// The probe's verdict alone.
bool playerCanGoOnAfterQuiet(Harness& harness);

}  // namespace play
