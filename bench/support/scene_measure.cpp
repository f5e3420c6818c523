#include "scene_measure.h"

#include <GLES2/gl2.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/director/transition_scene.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_view.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "frame_sampler.h"
#include "geometry_recorder.h"
#include "hand_batch.h"
#include "play_harness.h"
#include "process_memory.h"
#include "random_play.h"
#include "sdl_peer.h"

namespace bench {
namespace {

engine::Director* director() {
  return engine::Director::getInstance();
}

engine::GLView* glView() {
  return dynamic_cast<engine::GLView*>(director()->getView());
}

void emptyTextureCaches() {
  engine::SpriteFrameCache::getInstance().removeSpriteFrames();
  engine::TextureCache::getInstance().removeAllTextures();
}

// Runs an empty scene, so the one before is gone and its teardown is not
// counted in what comes next.
void park(play::Harness& harness) {
  director()->replaceScene(engine::Scene::create());
  harness.step();
}

// Builds the scene and runs its first frame; null when the factory fails.
engine::Scene* enter(play::Harness& harness, const play::CatalogScene& entry, Cost& cost) {
  park(harness);
  engine::Scene* scene = nullptr;
  cost = timeOnce([&] {
    scene = entry.create();
    if (!scene) return;
    director()->replaceScene(scene);
    harness.step();
  });
  return scene;
}

class PlayTimer {
 public:
  PlayTimer(play::Harness& harness, HandWrittenBatch& hand, const play::CatalogScene& entry,
            engine::Scene* scene, SceneFigures& figures)
      : harness_(harness), hand_(hand), entry_(entry), target_(scene), figures_(figures) {}

  // Plays on, untimed and without the baselines (whose own memory would
  // count), keeping the most the live textures held.
  void playForMemory(int frames, size_t textureBytesBefore) {
    int counted = 0;
    engine::Scene* before = director()->getRunningScene();
    const auto noteTextures = [&] {
      const size_t held = engine::Texture2D::liveBytes();
      if (held > textureBytesBefore)
        figures_.textureKb = std::max(figures_.textureKb, (held - textureBytesBefore) / 1024);
    };
    noteTextures();
    harness_.setFrameObserver([&] {
      engine::Scene* now = director()->getRunningScene();
      if (counts(before, now)) ++counted;
      noteTextures();
      // Waits for the frame as the timed frames and a swap chain do: else
      // llvmpipe queues up to 64 frames of work, about a MiB each.
      engine::GLRenderer::getInstance().flush();
      glFinish();
      returnIfLeft(now);
      before = now;
    });
    play::Dice dice(entry_.seed);
    for (int rounds = 0; counted < frames && rounds < 4; ++rounds)
      play::playRandomly(harness_, dice, float(frames - counted) / 60);
    harness_.setFrameObserver({});
  }

  void play(int frames) {
    std::vector<double> drawCalls, fewest, quads, screens;
    engine::Scene* before = director()->getRunningScene();
    SdlPeer& peer = SdlPeer::instance();
    Stopwatch watch;
    harness_.setFrameObserver([&] {
      const Cost frame = watch.lap();
      engine::Scene* now = director()->getRunningScene();
      if (counts(before, now)) {
        engine::GLView* view = glView();
        const uint32_t frameQuads = view ? view->quadsLastFrame() : 0;
        figures_.frames.add(frame);
        drawCalls.push_back(view ? view->drawCallsLastFrame() : 0);
        quads.push_back(frameQuads);
        // Side by side, so both see the same machine at the same moment.
        recorder_.record(now);
        screens.push_back(recorder_.area() / (768.0 * 1024.0));
        const auto least = double(recorder_.fewestDrawCalls());
        fewest.push_back(least);
        if (least > 0)
          figures_.worstCallsVsFewest =
              std::max(figures_.worstCallsVsFewest, drawCalls.back() / least);
        figures_.handBatch.add(timeOnce([&] { hand_.drawFrame(recorder_.meshes()); }));
        figures_.oneTexture.add(timeOnce(
            [&] { hand_.drawFrame(recorder_.meshes(), HandWrittenBatch::Textures::One); }));
        figures_.emptyFrame.add(timeOnce([&] { hand_.draw(0); }));
        if (peer.available()) {
          peer.prepare(recorder_.meshes());
          figures_.peer.add(timeOnce([&] { peer.drawFrame(recorder_.meshes()); }));
        }
      }
      returnIfLeft(now);
      before = now;
      watch.restart();
    });
    play::Dice dice(entry_.seed);
    // Frames away from the scene do not count; play on until enough did, within reason.
    for (int rounds = 0; figures_.frames.size() < size_t(frames) && rounds < 4; ++rounds)
      play::playRandomly(harness_, dice, float(size_t(frames) - figures_.frames.size()) / 60);
    harness_.setFrameObserver({});
    figures_.drawCalls = medianOf(drawCalls);
    figures_.maxDrawCalls =
        drawCalls.empty() ? 0 : *std::max_element(drawCalls.begin(), drawCalls.end());
    figures_.fewestDrawCalls = medianOf(fewest);
    figures_.quads = medianOf(quads);
    figures_.screens = medianOf(screens);
  }

 private:
  // A frame counts when it started and ended on the scene measured (any
  // scene that stayed for the launch entry): frames that change scenes are
  // set-up, measured apart.
  bool counts(engine::Scene* before, engine::Scene* now) const {
    return before == now && (!target_ || now == target_.get());
  }

  // The play left the scene: once the way out has finished, a fresh one.
  void returnIfLeft(engine::Scene* now) {
    if (!target_ || now == target_.get() || dynamic_cast<engine::TransitionScene*>(now)) return;
    engine::Scene* fresh = entry_.create();
    if (!fresh) return;
    target_ = fresh;
    director()->replaceScene(fresh);
  }

  play::Harness& harness_;
  HandWrittenBatch& hand_;
  const play::CatalogScene& entry_;
  // Held so no other scene can take its address while it is away.
  engine::RefPtr<engine::Scene> target_;
  SceneFigures& figures_;
  GeometryRecorder recorder_;
};

const std::string kMemoryFlag = "--memory-of=";
const std::string kThreaded = ",threaded";

// Resident memory and texture bytes from a cold start, in a process of its
// own: no baseline's copies count, and no earlier scene has left freed pages
// behind for this one's to reuse unseen. `threaded`: with the rasteriser's
// worker threads, a thread a core.
bool measureMemory(const play::CatalogScene& entry, int frames, bool threaded, size_t& peakKb,
                   size_t& textureKb) {
  const std::optional<std::string> printed = runThisProgram(
      kMemoryFlag + entry.name + "," + std::to_string(frames) + (threaded ? kThreaded : ""));
  return printed && std::sscanf(printed->c_str(), "%zu %zu", &peakKb, &textureKb) == 2;
}

}  // namespace

void keepTheHeapSteady() {
  constexpr int kBytes = 256 << 20;
  mallopt(M_TRIM_THRESHOLD, kBytes);
  // Fixed, as setting the other ends its adjustment; large blocks then come
  // from the heap too, as they would once it had adjusted.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

bool isMemoryRun(int argc, char** argv) {
  return argc == 2 && std::string(argv[1]).rfind(kMemoryFlag, 0) == 0;
}

int printMemoryOf(const std::string& argument) {
  std::string request = argument.substr(kMemoryFlag.size());
  const bool threaded =
      request.size() > kThreaded.size() &&
      request.compare(request.size() - kThreaded.size(), std::string::npos, kThreaded) == 0;
  if (threaded) request.resize(request.size() - kThreaded.size());
  // llvmpipe's worker threads each keep frames binned for them, as many as
  // were ever in flight and as large as the largest: the driver's queue, a
  // cost a GPU keeps in its command buffers, not in the game's memory. Read
  // when the context is made, so set before the harness makes one.
  if (threaded) {
    unsetenv("LP_NUM_THREADS");
  } else {
    setenv("LP_NUM_THREADS", "0", 1);
  }
  const size_t comma = request.rfind(',');
  if (comma == std::string::npos) return 2;
  const std::string name = request.substr(0, comma);
  const int frames = std::atoi(request.c_str() + comma + 1);
  const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
  const auto found =
      std::find_if(catalog.begin(), catalog.end(),
                   [&](const play::CatalogScene& scene) { return scene.name == name; });
  if (found == catalog.end() || frames <= 0) return 2;
  const play::CatalogScene& entry = *found;

  SceneFigures figures;
  play::Harness::Options options;
  options.seed = entry.seed;
  play::Harness harness(options);
  HandWrittenBatch unused;
  if (entry.create) {
    harness.boot();
    park(harness);
  }
  emptyTextureCaches();
  const size_t before = startMemoryMeasurement();
  const size_t texturesBefore = engine::Texture2D::liveBytes();
  engine::Scene* scene = nullptr;
  if (entry.create) {
    Cost setup;
    scene = enter(harness, entry, setup);
    if (!scene) return 3;
  } else {
    harness.boot();
  }
  PlayTimer(harness, unused, entry, scene, figures).playForMemory(frames, texturesBefore);
  const size_t peak = peakResidentKb();
  std::printf("%zu %zu\n", peak > before ? peak - before : 0, figures.textureKb);
  std::fflush(stdout);
  return 0;
}

SceneFigures measureScene(const play::CatalogScene& entry, int frames) {
  SceneFigures figures;
  figures.name = entry.name;
  {
    play::Harness::Options options;
    options.seed = entry.seed;
    play::Harness harness(options);
    // The baseline's own memory is there before the scene's is measured.
    HandWrittenBatch hand;
    hand.drawFrame({});
    SdlPeer& peer = SdlPeer::instance();
    peer.forgetTextures();

    engine::Scene* scene = nullptr;
    size_t before = 0;
    if (entry.create) {
      harness.boot();
      park(harness);
      emptyTextureCaches();
      before = startMemoryMeasurement();
      if (!enter(harness, entry, figures.coldSetup)) return figures;
      const size_t loads = engine::TextureCache::getLoadCount();
      scene = enter(harness, entry, figures.warmSetup);
      if (!scene) return figures;
      figures.warmMeasured = true;
      figures.warmLoads = engine::TextureCache::getLoadCount() - loads;
    } else {
      emptyTextureCaches();
      before = startMemoryMeasurement();
      figures.coldSetup = timeOnce([&] { harness.boot(); });
    }
    figures.built = true;
    PlayTimer(harness, hand, entry, scene, figures).play(frames);
    // What stays once the scene is gone: its textures in the cache, and any leak.
    peer.forgetTextures();
    park(harness);
    malloc_trim(0);
    figures.keptKb = residentKb() > before ? residentKb() - before : 0;
  }
  figures.launch = !entry.create;
  figures.memoryMeasured =
      measureMemory(entry, frames / 3, false, figures.peakKb, figures.textureKb);
  // The threaded figure has no target: the quick run, which checks that each
  // measurement works, leaves it out.
  size_t texturesThreaded = 0;
  figures.threadedMeasured = !quickRun() && measureMemory(entry, frames / 3, true,
                                                          figures.peakThreadedKb, texturesThreaded);
  return figures;
}

}  // namespace bench
