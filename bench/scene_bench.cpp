// Every scene of the game during seeded random play at 768 x 1024: each
// frame beside the hand-written batch of the quads it drew, beside SDL's own
// renderer drawing them and beside an empty frame, the scene's set-up with a
// cold and a warm texture cache, and the resident memory it takes against its
// textures' bytes. New scenes come in through the scene catalog.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/scene_catalog.h"
#include "engine/base/log.h"
#include "frame_sampler.h"
#include "scene_measure.h"
#include "sdl_peer.h"
#include "target_report.h"

namespace {

// A frame costs at most this many hand-written batches of its quads.
constexpr double kFrameVsHandBatch = 1.1;
// A frame costs no more than SDL's own renderer drawing the same quads.
constexpr double kFrameVsPeer = 1.0;
// Peak resident memory above the empty frame's, over the textures' bytes.
constexpr double kMemoryVsTextures = 1.5;
// No frame is more than this many median frames.
constexpr double kWorstVsMedian = 2;
// Set-up with a warm cache costs at most this many median frames.
constexpr double kWarmSetupInFrames = 3;
// No frame takes more draw calls than its texture and state changes force.
constexpr double kCallsVsFewest = 1;

std::vector<bench::SceneFigures>& measured() {
  static std::vector<bench::SceneFigures> all;
  return all;
}

double ratio(double value, double base) {
  return base > 0 ? value / base : 0;
}

// Peak memory over the textures' bytes; not a number (so a missed target)
// when it was not measured, or when textures were held and the peak never
// rose: then the figure says nothing.
double memoryRatio(bool measured, size_t peakKb, size_t textureKb) {
  if (!measured || (peakKb == 0 && textureKb > 0)) return std::nan("");
  return ratio(double(peakKb), double(textureKb));
}

double memoryRatio(const bench::SceneFigures& s) {
  return memoryRatio(s.memoryMeasured, s.peakKb, s.textureKb);
}

double threadedMemoryRatio(const bench::SceneFigures& s) {
  return memoryRatio(s.threadedMeasured, s.peakThreadedKb, s.textureKb);
}

void measure(benchmark::State& state, const play::CatalogScene& scene) {
  for (auto _ : state) {
    bench::SceneFigures figures = bench::measureScene(scene, bench::sampleCount(360));
    if (!figures.built) {
      state.SkipWithError("the scene could not be built");
      return;
    }
    const bench::FrameTimes& frames = figures.frames;
    bench::report(state, "median_ms", frames.cpu.median() * 1e3);
    bench::report(state, "worst_ms", frames.cpu.worst() * 1e3);
    bench::report(state, "draw_calls", figures.drawCalls);
    bench::report(state, "fewest_calls", figures.fewestDrawCalls);
    bench::report(state, "quads", figures.quads);
    bench::report(state, "vs_hand_batch",
                  ratio(frames.cpu.median(), figures.handBatch.cpu.median()));
    if (figures.peer.size())
      bench::report(state, "vs_peer", ratio(frames.cpu.median(), figures.peer.cpu.median()));
    bench::report(state, "cold_setup_ms", figures.coldSetup.cpu * 1e3);
    bench::report(state, "peak_MiB", double(figures.peakKb) / 1024);
    measured().push_back(std::move(figures));
  }
}

std::string warmSetup(const bench::SceneFigures& s) {
  if (!s.warmMeasured) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s", s.warmSetup.cpu * 1e3, s.warmLoads ? "*" : "");
  return text;
}

// A scene that empties the texture cache as it starts loads its pictures
// again each time: its second set-up is a cold one, and no warm target holds.
void printColdByDesign() {
  std::string names;
  for (const bench::SceneFigures& s : measured())
    if (s.warmMeasured && s.warmLoads) names += (names.empty() ? "" : ", ") + s.name;
  if (!names.empty())
    std::printf(
        "* warm set-up loads its pictures again (the scene empties the texture cache as "
        "it starts): %s\n",
        names.c_str());
}

void printFigures() {
  if (measured().empty()) return;
  std::printf(
      "\nScenes at 768 x 1024: processor ms per frame (wall ms beside), fill in whole screens per "
      "frame, the frame over its hand-written batch (ratio), over the same quads drawn from one "
      "texture (1 tex) and over SDL's own renderer drawing them (%s: peer ms, vs peer); memory "
      "in MiB above the empty frame: peak, the textures' bytes, their ratio, the ratio with the "
      "rasteriser's worker threads (thr), what stays\n",
      bench::SdlPeer::instance().description().c_str());
  std::printf(
      "%-18s %6s %7s %7s %6s %6s %6s %5s %7s %6s %6s %6s %7s %7s %7s %7s %8s %8s %6s %6s %6s "
      "%6s %6s\n",
      "scene", "frames", "median", "worst", "calls", "fewest", "quads", "fill", "hand", "empty",
      "ratio", "1 tex", "peer", "vs peer", "wall md", "wall wc", "cold set", "warm set", "peak",
      "tex", "mem", "thr", "kept");
  for (const bench::SceneFigures& s : measured()) {
    const bench::FrameTimes& f = s.frames;
    std::printf(
        "%-18s %6zu %7.2f %7.2f %6.0f %6.0f %6.0f %5.1f %7.2f %6.2f %6.2f %6.2f %7.2f %7.2f %7.2f "
        "%7.2f %8.1f %8s %6.1f %6.1f %6.2f %6.2f %6.1f\n",
        s.name.c_str(), f.size(), f.cpu.median() * 1e3, f.cpu.worst() * 1e3, s.drawCalls,
        s.fewestDrawCalls, s.quads, s.screens, s.handBatch.cpu.median() * 1e3,
        s.emptyFrame.cpu.median() * 1e3, ratio(f.cpu.median(), s.handBatch.cpu.median()),
        ratio(f.cpu.median(), s.oneTexture.cpu.median()), s.peer.cpu.median() * 1e3,
        ratio(f.cpu.median(), s.peer.cpu.median()), f.wall.median() * 1e3, f.wall.worst() * 1e3,
        s.coldSetup.cpu * 1e3, warmSetup(s).c_str(), double(s.peakKb) / 1024,
        double(s.textureKb) / 1024, memoryRatio(s), threadedMemoryRatio(s),
        double(s.keptKb) / 1024);
  }
  printColdByDesign();
}

void addTargets(bench::TargetReport& targets) {
  for (const bench::SceneFigures& s : measured()) {
    if (s.frames.size() == 0) continue;
    const double median = s.frames.cpu.median();
    targets.add(s.name, "frame / hand batch of its quads", ratio(median, s.handBatch.cpu.median()),
                kFrameVsHandBatch);
    if (s.peer.size())
      targets.add(s.name, "frame / SDL renderer, same quads", ratio(median, s.peer.cpu.median()),
                  kFrameVsPeer);
    // The launch's set-up is the engine's own start (its programs, fonts and
    // sound), which is in every scene's empty frame; its scenes have rows.
    if (!s.launch)
      targets.add(s.name, "peak memory / texture bytes", memoryRatio(s), kMemoryVsTextures);
    targets.add(s.name, "worst frame / median frame", ratio(s.frames.cpu.worst(), median),
                kWorstVsMedian);
    if (s.warmMeasured && !s.warmLoads)
      targets.add(s.name, "warm set-up / median frame", ratio(s.warmSetup.cpu, median),
                  kWarmSetupInFrames);
    targets.add(s.name, "draw calls / fewest (worst frame)", s.worstCallsVsFewest, kCallsVsFewest);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (bench::isMemoryRun(argc, argv)) {
    engine::log::setMinimumLevel(engine::log::Level::Error);
    return bench::printMemoryOf(argv[1]);
  }
  bench::keepTheHeapSteady();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Missing art and the like would drown the figures.
  engine::log::setMinimumLevel(engine::log::Level::Error);
  for (const play::CatalogScene& scene : play::sceneCatalog()) {
    benchmark::RegisterBenchmark(("BM_Scene/" + scene.name).c_str(),
                                 [scene](benchmark::State& state) { measure(state, scene); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  printFigures();
  bench::TargetReport targets;
  addTargets(targets);
  targets.print();
  benchmark::Shutdown();
  return 0;
}
