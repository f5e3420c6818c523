// The launcher's headless loop against the director's frames alone, on the
// same scene. With nothing asked of it the loop must cost nothing beside the
// frames it plays; recording (its header, a line per input and a checksum of
// the frame every second) is measured beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalog/scene_catalog.h"
#include "desktop/host_loop.h"
#include "desktop/session_recorder.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/render/gl_view.h"
#include "frame_sampler.h"
#include "play_harness.h"
#include "target_report.h"

namespace {

constexpr const char* kScene = "Main_Screen";
// Two seconds of play a block: a recording checksums once a second.
constexpr int kBlockFrames = 120;
// The loop with nothing on against the frames alone, per frame: the same
// within what two runs of the same frames differ by.
constexpr double kLoopOffLimit = 1.03;

bench::TargetReport& targets() {
  static bench::TargetReport report;
  return report;
}

engine::Director& director() {
  return *engine::Director::getInstance();
}

// The processor time of `frames` frames played by `play`, per frame.
double perFrame(int frames, const std::function<void()>& play) {
  const bench::Stopwatch watch;
  play();
  return watch.lap().cpu / frames;
}

void bareFrames(int frames) {
  for (int i = 0; i < frames; ++i) director().mainLoop(1.0f / 60);
}

void launcherLoop(desktop::RunPlan plan, int frames) {
  plan.frames = director().getTotalFrames() + static_cast<uint64_t>(frames);
  desktop::runHeadless(*dynamic_cast<engine::GLView*>(director().getView()), plan);
}

void BM_LauncherLoop(benchmark::State& state) {
  play::Harness harness;
  harness.boot();
  for (const play::CatalogScene& entry : play::sceneCatalog())
    if (entry.name == kScene) director().replaceScene(entry.create());
  harness.runFor(3);  // past its entrance
  const std::string recordPath =
      (std::filesystem::temp_directory_path() / "brindlemoor-launcher-bench.session").string();
  const int frames = bench::quickRun() ? 6 : kBlockFrames;
  const int rounds = bench::quickRun() ? 1 : 8;
  bareFrames(frames);  // the first frames after a scene change upload its pictures
  // Each round's figures against its own frames alone.
  bench::Samples bare, off, recording;
  for (auto _ : state) {
    // Side by side, round after round, so the machine's load falls on all three alike.
    for (int round = 0; round < rounds; ++round) {
      const double alone = perFrame(frames, [&] { bareFrames(frames); });
      bare.values.push_back(alone);
      off.values.push_back(perFrame(frames, [&] { launcherLoop({}, frames); }) / alone);
      desktop::SessionRecorder recorder;
      std::string why;
      if (!recorder.writeTo(recordPath, why)) {
        state.SkipWithError(("the session cannot be written: " + why).c_str());
        return;
      }
      desktop::Session head;
      head.scene = kScene;
      head.frameSize = director().getView()->getFrameSize();
      recorder.begin(head);
      desktop::RunPlan plan;
      plan.recording = &recorder;
      recording.values.push_back(perFrame(frames, [&] { launcherLoop(plan, frames); }) / alone);
    }
  }
  std::filesystem::remove(recordPath);
  bench::report(state, "frames_alone_ms", bare.median() * 1e3);
  bench::report(state, "loop_off_vs_alone", off.median());
  bench::report(state, "recording_vs_alone", recording.median());
  // The quick run's six-frame blocks are too short to weigh: it only shows the
  // loop works.
  if (!bench::quickRun())
    targets().add(kScene, "launcher loop off / frames alone", off.median(), kLoopOffLimit);
}
BENCHMARK(BM_LauncherLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Missing art and the like would drown the figures.
  engine::log::setMinimumLevel(engine::log::Level::Off);
  benchmark::RunSpecifiedBenchmarks();
  targets().print();
  benchmark::Shutdown();
  return 0;
}
