#pragma once

#include <cstddef>
#include <string>

#include "catalog/scene_catalog.h"
#include "frame_sampler.h"

namespace bench {

// What one scene costs, each figure beside its baseline from the same run.
struct SceneFigures {
  std::string name;
  bool built = false;     // false: the scene's factory gave nothing
  FrameTimes frames;      // update plus render of each frame of play
  FrameTimes handBatch;   // the frame's own quads and textures, drawn by hand
  FrameTimes oneTexture;  // the same quads by hand from one texture, in one draw call
  FrameTimes emptyFrame;  // clearing a frame and drawing nothing
  FrameTimes peer;        // the same geometry through SDL's own renderer
  double drawCalls = 0;   // median per frame
  double maxDrawCalls = 0;
  double fewestDrawCalls = 0;  // median per frame of the fewest its state changes allow
  // The frame furthest above its fewest: its draw calls over its fewest.
  double worstCallsVsFewest = 0;
  double quads = 0;    // median per frame
  double screens = 0;  // median area drawn per frame, in whole screens
  Cost coldSetup;      // from asking for the scene to its first frame
  Cost warmSetup;      // the same with its textures cached
  bool warmMeasured = false;
  // Pictures the second set-up loaded: some scenes empty the texture cache
  // as they start, so theirs is a cold set-up too.
  size_t warmLoads = 0;
  bool launch = false;  // the game's start, whose set-up is the engine's own
  // Over a cold set-up and play in a process of their own, with the
  // rasteriser drawing on the game's thread (false: that process failed):
  bool memoryMeasured = false;
  size_t peakKb = 0;     // peak resident memory above the empty frame's
  size_t textureKb = 0;  // the most the textures alive held meanwhile
  // The same peak with the rasteriser's worker threads and their queues.
  bool threadedMeasured = false;
  size_t peakThreadedKb = 0;
  // After the timed frames: what stays once it is gone (its cached textures
  // too, and any leak).
  size_t keptKb = 0;
};

// Plays one scene of the catalog at 768 x 1024 with the headless view:
// builds it with an empty texture cache, then again with a warm one, and
// times `frames` frames of seeded random play on it; then, for its memory,
// builds it afresh with an empty cache in a process of its own and plays a
// third as long, twice: with the rasteriser on the game's thread, then with
// its worker threads. Frames in which the play leaves the scene (a home button,
// the back key) do not count; the scene is then built afresh. The launch entry counts every frame
// the game plays in which the scene stays the same, and its set-up is the launch.
SceneFigures measureScene(const play::CatalogScene& scene, int frames);

// The renderers timed side by side share one heap. Without this, whichever
// draws first after another's frees gives pages back to the system and grows
// the heap again, paying page faults that belong to none of them (Level11
// read 0.96 or 1.11 against its hand batch by which scenes had run before it).
// The memory processes keep the allocator as it is.
void keepTheHeapSteady();

// The memory is measured in a process of its own: this program started again
// with one argument. True when this process is that one; then main hands the
// argument to printMemoryOf, which prints the two memory figures and gives the
// exit code.
bool isMemoryRun(int argc, char** argv);
int printMemoryOf(const std::string& argument);

}  // namespace bench
