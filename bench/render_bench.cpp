// The renderer against the hand-written batch: an empty frame, and grids of
// sprites drawn through the scene graph, each measured beside the same number
// of quads drawn by hand in one call. Then particles: the heaviest file the
// game ships beside the worst one the particle caps let through.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/platform/plist.h"
#include "engine/render/gl_view.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame_sampler.h"
#include "hand_batch.h"

namespace {

engine::Scene* startScene() {
  engine::Director::resetInstance();
  auto* view = engine::HeadlessGLView::create("bench", {768, 1024});
  view->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ExactFit);
  engine::Director::getInstance()->setView(view);
  auto* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  return scene;
}

void frame() {
  engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void BM_EmptyFrame(benchmark::State& state) {
  startScene();
  bench::HandWrittenBatch hand;
  for (auto _ : state) {
    const bench::FrameTimes ours = bench::sampleFrames(bench::sampleCount(200), frame);
    const bench::FrameTimes baseline =
        bench::sampleFrames(bench::sampleCount(200), [&] { hand.draw(0); });
    bench::report(state, "median_ms", ours.cpu.median() * 1e3);
    bench::report(state, "clear_only_ms", baseline.cpu.median() * 1e3);
  }
  engine::Director::resetInstance();
}
BENCHMARK(BM_EmptyFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SpriteGrid(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  engine::Scene* scene = startScene();
  for (size_t i = 0; i < count; ++i) {
    auto* sprite = engine::Sprite::create("bench_tile.png");
    sprite->setPosition(float(i % 12) * 64 + 32, float(i / 12 % 16) * 64 + 32);
    scene->addChild(sprite);
  }
  frame();
  bench::HandWrittenBatch hand;
  for (auto _ : state) {
    const bench::FrameTimes ours = bench::sampleFrames(bench::sampleCount(200), frame);
    const bench::FrameTimes baseline =
        bench::sampleFrames(bench::sampleCount(200), [&] { hand.draw(count); });
    auto* view = static_cast<engine::GLView*>(engine::Director::getInstance()->getView());
    bench::report(state, "median_ms", ours.cpu.median() * 1e3);
    bench::report(state, "worst_ms", ours.cpu.worst() * 1e3);
    bench::report(state, "draw_calls", view->drawCallsLastFrame());
    bench::report(state, "quads", view->quadsLastFrame());
    bench::report(state, "vs_hand_batch", ours.cpu.median() / baseline.cpu.median());
    bench::report(state, "worst_vs_median", ours.cpu.worst() / ours.cpu.median());
  }
  engine::Director::resetInstance();
}
BENCHMARK(BM_SpriteGrid)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's largest emitter (560 particles), made endless so every sampled
// frame draws a full system.
engine::ValueMap heaviestShippedEmitter() {
  std::optional<engine::ValueMap> emitter =
      engine::readPlistDictionary("PhaseCompleteParticle.plist");
  if (!emitter) return {};
  (*emitter)["duration"] = -1.0;
  return *emitter;
}

struct ParticleFrame {
  double medianMs = 0;
  size_t quads = 0;  // drawn in the last frame
};

// Frames with one endless system from `emitter` in the scene.
ParticleFrame particleFrame(const engine::ValueMap& emitter) {
  engine::Scene* scene = startScene();
  auto* system = engine::ParticleSystem::createWithDictionary(emitter, "bench.plist");
  system->setPosition(384, 512);
  scene->addChild(system);
  for (int warm = 0; warm < 60; ++warm) frame();
  ParticleFrame measured;
  measured.medianMs = bench::sampleFrames(bench::sampleCount(200), frame).cpu.median() * 1e3;
  measured.quads =
      static_cast<engine::GLView*>(engine::Director::getInstance()->getView())->quadsLastFrame();
  engine::Director::resetInstance();
  return measured;
}

void BM_ParticleWorstCase(benchmark::State& state) {
  const engine::ValueMap shipped = heaviestShippedEmitter();
  // As many particles as a file may ask for (the cap keeps 2000), first each
  // born with next to no life, so most of the pool dies and is reborn on
  // every frame; then each living a second, so the whole pool is drawn.
  engine::ValueMap reborn = shipped;
  reborn["maxParticles"] = 1000000;
  reborn["particleLifespan"] = 0.0;
  reborn["particleLifespanVariance"] = 0.02;
  engine::ValueMap full = reborn;
  full["particleLifespan"] = 1.0;
  full["particleLifespanVariance"] = 0.0;
  for (auto _ : state) {
    const ParticleFrame normal = particleFrame(shipped);
    bench::report(state, "shipped_ms", normal.medianMs);
    bench::report(state, "shipped_quads", double(normal.quads));
    for (const auto& [name, emitter] : {std::pair{"reborn", &reborn}, {"full", &full}}) {
      const ParticleFrame hostile = particleFrame(*emitter);
      const std::string prefix = std::string(name) + "_";
      bench::report(state, (prefix + "ms").c_str(), hostile.medianMs);
      bench::report(state, (prefix + "quads").c_str(), double(hostile.quads));
      bench::report(state, (prefix + "vs_shipped").c_str(), hostile.medianMs / normal.medianMs);
    }
  }
}
BENCHMARK(BM_ParticleWorstCase)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
