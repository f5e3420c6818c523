#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "play_harness.h"

namespace play {

// A level's play-through as data: the stages a player goes through from the
// level's first frame to its end, each a few steps and a check that tells
// whether the stage's work is done. One table per level, levels 1 to 13
// (level_scripts.h lists them); the runner (script_runner.h) plays it
// straight, or with stray input between the steps.
//
//   PlayScript{
//       .scene = "Level1",            // the catalog scene it starts on
//       .level = 1,                   // its thumb on level selection
//       .layer = &theView,            // points are given in this node's space
//       .stages = {
//           {"region 1", {press(kBrushAt), moveTo(kDot1), release(), wait(0.4f)},
//            &regionOneDone},
//           {"the strokes", std::vector<Step>(40, made(&nextStroke)), &allTraced},
//           ...},
//       .decoys = {{kToolIcon2}, {.node = &levelTwoButton}},
//   };
//
// A step either waits (a time, or until a check holds), or presses, moves, lifts or taps one finger
// (finger 0) at a Place: a point of the script's layer (or of another node's space), or the middle
// of a node the script finds (a button, a tool, a germ that moves) plus an offset. Nodes are found
// when the step plays, so a script holds no pointer into a scene. A made step is a list of steps
// the script makes when the step comes up, from what the scene shows then (a guide drawn where
// the level's tables say, a tool on offer) and the run it is in; a stray input meant to come
// before it comes at a point among the steps it made. Checks look at the level's state
// or scene; a stage without one is taken as done once played. `decoys` are the other tools, icons
// and buttons a stray tap goes to (never the level button: leaving is the player's choice, not a
// disturbance); a decoy's finder passes its node through onScreen, so a node parked off the screen
// or on a panel slid away is not touched where no finger can go. `finished` says the level has
// reached its end; by default the well-done popup is up. `exit` is the way to level selection from
// an end without a popup.

using NodeOf = Node* (*)(const Harness&);
using Check = bool (*)(const Harness&);

struct Place {
  Vec2 point{};
  NodeOf node = nullptr;   // the point is an offset (in the layer's space) from this node's middle
  NodeOf space = nullptr;  // the point is in this node's space, not the layer's
};

// The run a made step is played in: its seed (0 for a straight run) and how often the level was
// entered before in it (a re-entry, Replay, a new entry from level selection), so a script can
// play a different choice (a design, a colour) from run to run and entry to entry.
struct Turn {
  uint32_t seed = 0;
  int entry = 0;
};

struct Step;
using StepsOf = std::vector<Step> (*)(const Harness&, const Turn&);

struct Step {
  enum class Act { Wait, Press, MoveTo, Release, Tap, Make };
  Act act = Act::Wait;
  Place at{};
  float seconds = 0;
  Check until = nullptr;   // Wait: stops early once this holds
  StepsOf make = nullptr;  // Make: the steps played in its place
};

inline Step wait(float seconds) {
  return {Step::Act::Wait, {}, seconds};
}
// Waits until the level is ready (its input lock is over), `seconds` at most.
inline Step waitFor(Check until, float seconds) {
  return {Step::Act::Wait, {}, seconds, until};
}
inline Step press(Place at) {
  return {Step::Act::Press, at, 0};
}
inline Step moveTo(Place at) {
  return {Step::Act::MoveTo, at, 0};
}
inline Step release() {
  return {Step::Act::Release, {}, 0};
}
inline Step tap(Place at) {
  return {Step::Act::Tap, at, 0};
}
// The steps `make` gives when this step comes up; none once there is nothing left to do.
inline Step made(StepsOf make) {
  return {Step::Act::Make, {}, 0, nullptr, make};
}
// `moves` moves around a point, a pixel to either side in turn, as a finger
// rubbing one place does.
std::vector<Step> rub(Place at, int moves);
// One move to each point in turn.
std::vector<Step> sweep(std::initializer_list<Vec2> points);
std::vector<Step> sweep(const std::vector<Vec2>& points);
// Moves from `from` (where the finger is) to `to`, at most `stride` apart, as a
// finger drawing along a line does.
std::vector<Step> glide(Vec2 from, Vec2 to, float stride);
// Steps and runs of steps joined into one list.
std::vector<Step> steps(std::initializer_list<std::vector<Step>> runs);

struct Stage {
  std::string name;  // one of its script's own
  std::vector<Step> steps;
  Check done = nullptr;
  // Whether the steps can do the stage's work on the level as it is now (a
  // towel takes drops only once a shower has shown them). A stray input can
  // undo what a stage builds on, though the earlier stage's check still
  // holds; a repeat then plays the stage before it first, and so on back to
  // a stage that is ready or has no such check.
  Check ready = nullptr;
};

// The well-done popup is up over the level.
bool wellDoneShown(const Harness& harness);

struct PlayScript {
  std::string scene;
  int level = 0;
  NodeOf layer = nullptr;
  std::vector<Stage> stages;
  std::vector<Place> decoys;
  Check finished = &wellDoneShown;
  // The way to level selection once the end is reached, when the end has no
  // popup with its level button.
  NodeOf exit = nullptr;
  // The level reads back what it draws (a paint cover, a photo), so its runs
  // draw every frame; others skip drawing, which is most of a frame's cost.
  bool draws = false;
};

// The node when a finger can reach it (its middle on the screen), else null: a
// decoy parked off the screen, or on a panel slid away, is no place to tap.
Node* onScreen(Node* node);

// Where a place is on the screen now (design space); the layer's origin when
// its node or the layer is not there.
Vec2 screenPoint(const Harness& harness, const PlayScript& script, const Place& place);

}  // namespace play
