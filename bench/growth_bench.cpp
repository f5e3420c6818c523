// Costs that must grow no faster than their work: particles in one system,
// sprites in one scene, skeleton bones read and posed, touch listeners a touch
// passes, nodes with listeners torn down, and scheduled callbacks with running
// actions. Each is printed per
// unit at growing amounts of work; the figure at the most work may be at most
// 1.5 times that at the least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/move.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_view.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "frame_sampler.h"
#include "growth_curve.h"
#include "target_report.h"
#include "tests/skeleton/many_bones_support.h"

namespace {

// The cost per unit at the most work over that at the least.
constexpr double kGrowthLimit = 1.5;
constexpr float kFrame = 1.0f / 60;

engine::Director* director() {
  return engine::Director::getInstance();
}

engine::Scene* startScene() {
  engine::Director::resetInstance();
  auto* view = engine::HeadlessGLView::create("bench", {768, 1024});
  view->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ExactFit);
  director()->setView(view);
  auto* scene = engine::Scene::create();
  director()->runWithScene(scene);
  director()->mainLoop(kFrame);
  return scene;
}

void frame() {
  director()->mainLoop(kFrame);
}

double medianFrame(int frames) {
  return bench::sampleFrames(bench::sampleCount(frames), frame).cpu.median();
}

// A small white square: what it costs to fill hardly counts beside the rest.
engine::Texture2D* dot() {
  const std::vector<uint8_t> white(4 * 4 * 4, 255);
  return engine::Texture2D::createWithRGBA(white.data(), 4, 4, true);
}

// Uniform over the screen, the same every run.
class Spread {
 public:
  engine::Vec2 next() {
    state_ = state_ * 1664525u + 1013904223u;
    const float x = float(state_ >> 16 & 0xffff) / 65536 * 768;
    state_ = state_ * 1664525u + 1013904223u;
    const float y = float(state_ >> 16 & 0xffff) / 65536 * 1024;
    return {x, y};
  }

 private:
  uint32_t state_ = 7;
};

// A frame of one particle system holding `count` live particles, above an empty frame.
double particleFrames(int count) {
  engine::Scene* scene = startScene();
  const double empty = medianFrame(60);
  engine::ParticleConfig config;
  config.maxParticles = count;
  config.emissionRate = float(count) * 60;  // all of them in the first frame
  config.life = 1000;
  config.startSize = 2;
  config.positionVar = {384, 512};
  config.gravity.speed = 10;
  config.angleVar = 180;
  config.startColor = {1, 1, 1, 1};
  config.endColor = {1, 1, 1, 1};
  config.blend = engine::BlendFunc::premultiplied();
  auto* system = engine::ParticleSystem::createWithConfig(config);
  system->setTexture(dot());
  system->setPosition(384, 512);
  scene->addChild(system);
  for (int i = 0; i < 10 && system->getParticleCount() < size_t(count); ++i) frame();
  const double full = medianFrame(60);
  engine::Director::resetInstance();
  engine::AutoreleasePool::instance().drain();
  return full - empty;
}

// A frame of `count` small sprites in one scene, above an empty frame.
double spriteFrames(int count) {
  engine::Scene* scene = startScene();
  const double empty = medianFrame(60);
  engine::Texture2D* texture = dot();
  Spread spread;
  for (int i = 0; i < count; ++i) {
    auto* sprite = engine::Sprite::createWithTexture(texture);
    const engine::Vec2 at = spread.next();
    sprite->setPosition(at.x, at.y);
    scene->addChild(sprite);
  }
  frame();
  const double full = medianFrame(60);
  engine::Director::resetInstance();
  engine::AutoreleasePool::instance().drain();
  return full - empty;
}

// Reading a rig of `count` bones in a chain and posing it through a second of its animation.
double skeletonReadAndPose(int count) {
  const std::string json = engine::testing::manyBonesJson(count);
  const double seconds = bench::timeOnce([&] {
                           engine::RefPtr<engine::SkeletonData> data =
                               engine::SkeletonData::createWithJson(json, nullptr, 1, "rig.json");
                           auto* rig = engine::SkeletonAnimation::createWithData(data.get());
                           rig->setAnimation(0, "turn", true);
                           for (int i = 0; i < 60; ++i) rig->update(kFrame);
                           benchmark::DoNotOptimize(rig);
                         }).cpu;
  engine::AutoreleasePool::instance().drain();
  return seconds;
}

// `count` nodes in `scene`, each with a touch listener of its own that takes
// every touch and follows it.
void addListeningNodes(engine::Scene* scene, int count) {
  engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
  for (int i = 0; i < count; ++i) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  }
}

// One touch (down, a move, up) passing `count` listeners, each on a node of
// its own; every listener takes the touch and lets it go on.
double touchCost(int count) {
  addListeningNodes(startScene(), count);
  engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
  frame();
  // Enough touches that the fewest listeners still take a time well above the clock's noise.
  const int touchCount = std::max(50, 20000 / std::max(count, 1));
  const double seconds = bench::timeOnce([&] {
                           for (int i = 0; i < touchCount; ++i) {
                             engine::Touch touch(1, {384, 512});
                             const std::vector<engine::Touch*> touches{&touch};
                             dispatcher->dispatchTouches(engine::TouchPhase::Began, touches);
                             touch.moveTo({390, 520});
                             dispatcher->dispatchTouches(engine::TouchPhase::Moved, touches);
                             dispatcher->dispatchTouches(engine::TouchPhase::Ended, touches);
                           }
                         }).cpu /
                         touchCount;
  engine::Director::resetInstance();
  engine::AutoreleasePool::instance().drain();
  return seconds;
}

// `count` nodes in a scene, each heard by a touch listener of its own, taken
// out of the scene and destroyed at once, as a scene's children go when it ends.
double listenerTeardown(int count) {
  engine::Scene* scene = startScene();
  addListeningNodes(scene, count);
  // Only the scene holds the nodes, so taking them out destroys them.
  engine::AutoreleasePool::instance().drain();
  const double seconds = bench::timeOnce([&] { scene->removeAllChildren(); }).cpu;
  engine::Director::resetInstance();
  engine::AutoreleasePool::instance().drain();
  return seconds;
}

// `count` nodes each with a callback every frame and a half-second move: set
// up, run until the moves end, unscheduled and taken out of the scene. Only
// the scheduler runs (no drawing).
double callbacksAndActions(int count) {
  engine::Scene* scene = startScene();
  engine::Scheduler* scheduler = director()->getScheduler();
  std::vector<engine::Node*> nodes;
  nodes.reserve(size_t(count));
  const double seconds = bench::timeOnce([&] {
                           int calls = 0;
                           for (int i = 0; i < count; ++i) {
                             auto* node = engine::Node::create();
                             scene->addChild(node);
                             node->schedule([&calls](float) { ++calls; }, "tick");
                             node->runAction(engine::MoveBy::create(0.5, {10, 0}));
                             nodes.push_back(node);
                           }
                           for (int i = 0; i < 31; ++i) scheduler->update(kFrame);
                           for (engine::Node* node : nodes) node->unschedule("tick");
                           // As a scene goes: all its children at once.
                           scene->removeAllChildren();
                           benchmark::DoNotOptimize(calls);
                         }).cpu;
  engine::Director::resetInstance();
  engine::AutoreleasePool::instance().drain();
  return seconds;
}

// Above the same touch reaching no listener.
double touchThroughListeners(int count) {
  return touchCost(count) - touchCost(0);
}

std::vector<bench::GrowthCurve> curves() {
  return {
      {"particles", "particle", {100, 1000, 10000}, particleFrames},
      {"sprites", "sprite", {100, 1000, 10000, 20000}, spriteFrames},
      {"skeleton_bones", "bone", {10, 100, 1000, 10000}, skeletonReadAndPose},
      {"touch_listeners", "listener", {10, 100, 1000, 5000}, touchThroughListeners},
      {"listener_teardown", "node", {100, 1000, 10000}, listenerTeardown},
      {"callbacks_and_actions", "node", {100, 1000, 10000, 20000}, callbacksAndActions},
  };
}

std::vector<bench::MeasuredCurve>& measured() {
  static std::vector<bench::MeasuredCurve> all;
  return all;
}

void measure(benchmark::State& state, bench::GrowthCurve curve) {
  // The quick run checks that each works, on the two least amounts.
  if (bench::quickRun()) curve.counts.resize(2);
  for (auto _ : state) {
    bench::MeasuredCurve result{curve.name, curve.unit, curve.measure(bench::quickRun() ? 1 : 5)};
    bench::report(state, "growth", result.growth());
    measured().push_back(std::move(result));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::log::setMinimumLevel(engine::log::Level::Error);
  for (const bench::GrowthCurve& curve : curves())
    benchmark::RegisterBenchmark(("BM_Growth/" + curve.name).c_str(),
                                 [curve](benchmark::State& state) { measure(state, curve); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nGrowth: processor microseconds per unit of work at each amount of it\n");
  bench::TargetReport targets;
  for (const bench::MeasuredCurve& curve : measured()) {
    curve.print();
    targets.add(curve.name, "per " + curve.unit + ", most work / least", curve.growth(),
                kGrowthLimit);
  }
  targets.print();
  benchmark::Shutdown();
  return 0;
}
