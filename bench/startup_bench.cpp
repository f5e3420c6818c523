// Start-up: from starting the process to the first drawn frame of the home
// screen and of each level, each run a process of its own (so an empty
// texture cache), beside the same program started to do nothing at all.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "catalog/scene_catalog.h"
#include "child_process.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/scene.h"
#include "frame_sampler.h"
#include "play_harness.h"

namespace {

// The started process's one argument: the scene to draw first ("" for none).
const std::string kChildFlag = "--first-frame-of=";

int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// In the started process: boots the game, asks for the scene and prints the
// moment its first frame is drawn; with no scene, the moment it got here.
int drawFirstFrame(const std::string& name) {
  if (name.empty()) {
    std::printf("%lld\n", static_cast<long long>(monotonicNs()));
    return 0;
  }
  engine::log::setMinimumLevel(engine::log::Level::Error);
  play::CatalogScene entry;
  for (const play::CatalogScene& scene : play::sceneCatalog())
    if (scene.name == name) entry = scene;
  if (!entry.create) return 2;
  play::Harness harness;
  harness.boot();
  engine::Scene* scene = entry.create();
  if (!scene) return 3;
  engine::Director::getInstance()->replaceScene(scene);
  harness.step();
  engine::GLRenderer::getInstance().flush();
  glFinish();
  std::printf("%lld\n", static_cast<long long>(monotonicNs()));
  std::fflush(stdout);
  return 0;
}

// Starts this program to draw `name` first; seconds from the start to the
// moment it reports, or a negative number when it failed.
double startToFirstFrame(const std::string& name) {
  const int64_t started = monotonicNs();
  const std::optional<std::string> reported = bench::runThisProgram(kChildFlag + name);
  if (!reported || reported->empty()) return -1;
  return double(std::strtoll(reported->c_str(), nullptr, 10) - started) * 1e-9;
}

struct StartFigures {
  std::string name;
  double seconds = 0;  // median
};

std::vector<StartFigures>& measured() {
  static std::vector<StartFigures> all;
  return all;
}

void measure(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    bench::Samples runs;
    for (int run = 0; run < (bench::quickRun() ? 1 : 5); ++run) {
      const double seconds = startToFirstFrame(name);
      if (seconds < 0) {
        state.SkipWithError("the started program failed");
        return;
      }
      runs.values.push_back(seconds);
    }
    bench::report(state, "start_ms", runs.median() * 1e3);
    measured().push_back({name.empty() ? "(empty program)" : name, runs.median()});
  }
}

// The home screen, the level selection and the levels.
bool measuredAtStart(const std::string& name) {
  return name == "Main_Screen" || name.rfind("Level", 0) == 0;
}

void print() {
  if (measured().empty()) return;
  double empty = 0;
  for (const StartFigures& figures : measured())
    if (figures.name == "(empty program)") empty = figures.seconds;
  std::printf(
      "\nStart-up: wall ms from starting the process to its first drawn frame (each a process of "
      "its own, so an empty texture cache; the files are in the system's cache), the empty "
      "program beside\n%-20s %9s %9s\n",
      "first frame of", "start ms", "empty ms");
  for (const StartFigures& figures : measured())
    std::printf("%-20s %9.1f %9.1f\n", figures.name.c_str(), figures.seconds * 1e3, empty * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]).rfind(kChildFlag, 0) == 0)
    return drawFirstFrame(std::string(argv[1]).substr(kChildFlag.size()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<std::string> names{""};
  for (const play::CatalogScene& scene : play::sceneCatalog())
    if (scene.create && measuredAtStart(scene.name)) names.push_back(scene.name);
  // The quick run checks that it works: the empty program and the home screen.
  if (bench::quickRun()) names.resize(2);
  for (const std::string& name : names)
    benchmark::RegisterBenchmark(("BM_Start/" + (name.empty() ? "EmptyProgram" : name)).c_str(),
                                 [name](benchmark::State& state) { measure(state, name); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  print();
  benchmark::Shutdown();
  return 0;
}
