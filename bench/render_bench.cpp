// The renderer against the hand-written batch: an empty frame, and grids of
// sprites drawn through the scene graph, each measured beside the same number
// of quads drawn by hand in one call.
#include <benchmark/benchmark.h>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/render/gl_view.h"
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

}  // namespace

BENCHMARK_MAIN();
