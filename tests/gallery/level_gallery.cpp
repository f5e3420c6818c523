// Photographs each level at work, along its play-through script: at its
// start, after each stage and at its end, and lays the shots out as one
// contact sheet, a row a level, each shot captioned with its moment
// (scripts/gallery runs it).
//
//   level_gallery OUT_DIR [WIDTHxHEIGHT]   (default 384x512)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/contact_sheet.h"
#include "level_scripts.h"
#include "script_runner.h"

namespace {

// Long enough for the level's opening (its intro lock, a panel coming in).
constexpr float kOpeningSeconds = 3;
// The popup comes a few seconds after the last step's praise.
constexpr int kEndFrames = 10 * 60;
constexpr float kPopupSeconds = 1.5f;

engine::Size frameSizeOf(const char* text) {
  int width = 0, height = 0;
  if (std::sscanf(text, "%dx%d", &width, &height) != 2 || width < 16 || height < 16) return {};
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: level_gallery OUT_DIR [WIDTHxHEIGHT]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const engine::Size frame = argc == 3 ? frameSizeOf(argv[2]) : engine::Size{384, 512};
  if (frame.width <= 0) {
    std::fprintf(stderr, "level_gallery: the frame size takes WIDTHxHEIGHT, not %s\n", argv[2]);
    return 2;
  }
  std::filesystem::create_directories(out);
  std::vector<desktop::MomentShot> shots;
  for (const play::PlayScript& script : play::levelScripts()) {
    play::Harness::Options options = play::harnessFor(script);
    options.render = true;
    options.frameSize = frame;
    play::Harness harness(options);
    play::startOn(harness, script);
    int number = 0;
    auto shoot = [&](const std::string& moment) {
      char name[32];
      std::snprintf(name, sizeof name, "-%04d.png", ++number);
      const std::string path = (out / (script.scene + name)).string();
      if (harness.saveScreenshot(path)) shots.push_back({path, moment});
    };
    harness.runFor(kOpeningSeconds);
    shoot("start");
    for (const play::Stage& stage : script.stages) {
      play::playStage(harness, script, stage.name);
      shoot(stage.name);
    }
    for (int frames = 0; frames < kEndFrames && !script.finished(harness); ++frames) harness.step();
    const bool finished = script.finished(harness);
    harness.runFor(kPopupSeconds);
    shoot(finished ? "the end" : "the end not reached");
    std::printf("level_gallery: %s, %d shots\n", script.scene.c_str(), number);
  }
  std::string error;
  const std::string sheet = (out / "levels-sheet.png").string();
  if (!desktop::writeContactSheet(shots, sheet, 1, error)) {
    std::fprintf(stderr, "level_gallery: the sheet was not written: %s\n", error.c_str());
    return 1;
  }
  std::printf("level_gallery: %zu shots along the levels' scripts: %s\n", shots.size(),
              sheet.c_str());
  return 0;
}
