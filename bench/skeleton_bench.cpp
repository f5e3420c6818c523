// Reading large skeleton files: the time per bone must not grow with the
// number of bones (lookups by name are hashed, never scans).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/skeleton/skeleton_data.h"
#include "frame_sampler.h"
#include "target_report.h"
#include "tests/skeleton/many_bones_support.h"

namespace {

// Ten times the bones may cost at most this much more per bone.
constexpr double kPerBoneGrowth = 2.0;
// A read whose cost is linear in the bones gives about the same figure at both sizes, a ratio near
// 1; a scan of all bones for each bone would push it towards 10, well past kPerBoneGrowth.
constexpr int kSmallRig = 2000;
constexpr int kLargeRig = 20000;

// Takes the median of five reads (one in the quick run) in processor seconds, divided by the bone
// count. The JSON text is built once, before the clock starts, so generating it is not measured.
double secondsPerBone(int bones) {
  const std::string json = engine::testing::manyBonesJson(bones);
  bench::Samples samples;
  for (int run = 0; run < (bench::quickRun() ? 1 : 5); ++run) {
    samples.values.push_back(bench::timeOnce([&] {
                               engine::RefPtr<engine::SkeletonData> data =
                                   engine::SkeletonData::createWithJson(json, nullptr, 1,
                                                                        "rig.json");
                               benchmark::DoNotOptimize(data.get());
                             }).cpu /
                             bones);
    // Emptied between reads and outside the timed call, so what one read left in the pool neither
    // piles up nor counts as reading time.
    engine::AutoreleasePool::instance().drain();
  }
  return samples.median();
}

void BM_ReadRig(benchmark::State& state) {
  bench::TargetReport targets;
  for (auto _ : state) {
    const double small = secondsPerBone(kSmallRig);
    const double large = secondsPerBone(kLargeRig);
    state.counters["us_per_bone_small"] = small * 1e6;
    state.counters["us_per_bone_large"] = large * 1e6;
    std::printf("skeleton read: %.2f us per bone at %d bones, %.2f us at %d\n", small * 1e6,
                kSmallRig, large * 1e6, kLargeRig);
    // For example, 3 us per bone small and 4.5 us large gives 1.5, within the limit of 2.0.
    targets.add("skeleton read", "per bone, 10x the bones / 1x", large / small, kPerBoneGrowth);
  }
  targets.print();
}
BENCHMARK(BM_ReadRig)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::log::setMinimumLevel(engine::log::Level::Error);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
