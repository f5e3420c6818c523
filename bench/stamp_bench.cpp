// Stroke stamping: a long drag that stamps sprites into a full-screen render
// texture move by move, as the hair colouring's eraser and a trail of
// sprites do, against the same stamps drawn in one batch by hand, and in one
// call through the renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "activities/hair_care/hair_paint.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "frame_sampler.h"
#include "hand_batch.h"
#include "play_harness.h"
#include "target_report.h"

namespace {

// Stamping move by move costs at most this many batched draws of its stamps.
constexpr double kStampingVsBatch = 1.1;

bench::TargetReport& targets() {
  static bench::TargetReport report;
  return report;
}

// Loops over the whole cover, up to 20 points a move: a long, quick stroke.
std::vector<engine::Vec2> dragPath(int moves) {
  std::vector<engine::Vec2> path;
  for (int i = 0; i <= moves; ++i)
    path.push_back(
        {384 + 320 * std::sin(float(i) * 0.05f), 512 + 420 * std::sin(float(i) * 0.031f)});
  return path;
}

// The stamps of every move of the drag, in the order the game draws them.
std::vector<std::vector<engine::Vec2>> stampsOf(const std::vector<engine::Vec2>& path) {
  std::vector<std::vector<engine::Vec2>> moves;
  for (size_t i = 1; i < path.size(); ++i)
    moves.push_back(hair_day::eraseStampPoints(path[i], path[i - 1]));
  return moves;
}

// The stamp's quad at each point, exactly as the renderer places it.
std::vector<engine::Quad> quadsOf(const engine::Sprite& stamp,
                                  const std::vector<std::vector<engine::Vec2>>& moves) {
  engine::RefPtr<engine::Sprite> copy = engine::Sprite::createWithTexture(stamp.getTexture());
  copy->setRotation(stamp.getRotation());
  const engine::Size size = copy->getContentSize();
  const engine::Color4B white{255, 255, 255, 255};
  std::vector<engine::Quad> quads;
  for (const auto& points : moves) {
    for (const engine::Vec2& point : points) {
      copy->setPosition(point);
      const engine::AffineTransform place = copy->getNodeToParentTransform();
      quads.push_back({{place.apply({0, 0}), white, 0, 1},
                       {place.apply({size.width, 0}), white, 1, 1},
                       {place.apply({0, size.height}), white, 0, 0},
                       {place.apply({size.width, size.height}), white, 1, 0}});
    }
  }
  return quads;
}

void BM_Stroke(benchmark::State& state) {
  const bool erase = state.range(0) == 1;
  const char* subject = erase ? "erase stroke" : "sprite trail";
  play::Harness harness;
  engine::RefPtr<engine::RenderTexture> cover = engine::RenderTexture::create(768, 1024);
  engine::RefPtr<engine::Sprite> stamp = engine::Sprite::create("HD_Brush_0.png");
  if (!cover || !stamp) {
    state.SkipWithError("no GL context");
    return;
  }
  stamp->setRotation(-40);
  stamp->setBlendFunc(erase ? hair_day::kEraseBlend : engine::BlendFunc::premultiplied());
  const auto moves = stampsOf(dragPath(bench::sampleCount(240)));
  const std::vector<engine::Quad> quads = quadsOf(*stamp, moves);
  // The same quads cut by move, for a hand-written draw call per move.
  std::vector<std::vector<engine::Quad>> quadsByMove;
  for (size_t done = 0; const auto& points : moves) {
    quadsByMove.emplace_back(quads.begin() + long(done),
                             quads.begin() + long(done + points.size()));
    done += points.size();
  }
  std::vector<engine::Vec2> allStamps;
  for (const auto& points : moves) allStamps.insert(allStamps.end(), points.begin(), points.end());
  bench::HandWrittenBatch hand;
  const int repeats = bench::quickRun() ? 1 : 31;

  for (auto _ : state) {
    cover->clear(1, 1, 1, 1);
    hand.clear(1, 1, 1, 1);
    // Interleaved, so each sees the machine as the others do.
    bench::FrameTimes byMove, inOneCall, byHand, byHandByMove;
    for (int i = 0; i < repeats; ++i) {
      byMove.add(bench::timeOnce([&] {
        for (const auto& points : moves) hair_day::stampInto(cover.get(), *stamp, points);
      }));
      inOneCall.add(bench::timeOnce([&] { hair_day::stampInto(cover.get(), *stamp, allStamps); }));
      byHand.add(bench::timeOnce(
          [&] { hand.drawQuads(quads, stamp->getTexture()->getName(), stamp->getBlendFunc()); }));
      byHandByMove.add(bench::timeOnce([&] {
        for (const auto& move : quadsByMove)
          hand.drawQuads(move, stamp->getTexture()->getName(), stamp->getBlendFunc());
      }));
    }
    const double stamps = double(quads.size());
    const double ratio = byMove.cpu.median() / byHand.cpu.median();
    bench::report(state, "stamps", stamps);
    bench::report(state, "moves", double(moves.size()));
    bench::report(state, "us_per_stamp", byMove.cpu.median() / stamps * 1e6);
    bench::report(state, "batched_us_per_stamp", byHand.cpu.median() / stamps * 1e6);
    bench::report(state, "one_call_us_per_stamp", inOneCall.cpu.median() / stamps * 1e6);
    bench::report(state, "by_hand_by_move_us_per_stamp", byHandByMove.cpu.median() / stamps * 1e6);
    bench::report(state, "vs_batched", ratio);
    std::printf(
        "%s: %zu moves, %.0f stamps; processor us per stamp: %.3f move by move, %.3f in one "
        "call, %.3f in one hand-written batch, %.3f by hand move by move\n",
        subject, moves.size(), stamps, byMove.cpu.median() / stamps * 1e6,
        inOneCall.cpu.median() / stamps * 1e6, byHand.cpu.median() / stamps * 1e6,
        byHandByMove.cpu.median() / stamps * 1e6);
    targets().add(subject, "stamping / batched draw", ratio, kStampingVsBatch);
  }
}
BENCHMARK(BM_Stroke)->ArgName("erase")->Arg(1)->Arg(0)->Iterations(1)->Unit(
    benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::log::setMinimumLevel(engine::log::Level::Error);
  benchmark::RunSpecifiedBenchmarks();
  targets().print();
  benchmark::Shutdown();
  return 0;
}
