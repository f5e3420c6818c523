#pragma once

// Plays the traced hairstyles the way a player does: touches given in the
// scene layer's own space (the tall layout's squash is applied on the way to
// the screen), guides read from the live nodes, one frame per touch event.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/hairstyles/hair_design_scene.h"
#include "activities/hairstyles/hair_designs.h"
#include "activities/hairstyles/hair_selection.h"
#include "activities/level_routes.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"

namespace hairstyle_test {

using engine::Vec2;
using hairstyles::HairDesignScene;

// The finger runs 5 right of and 15 below the line its stamps should draw.
inline constexpr Vec2 kFingerOffset{5, -15};
inline constexpr float kFingerStep = 3;
inline constexpr float kDragLift = 100;

// Where the finger goes to trace the guide on show.
struct Guide {
  Vec2 start, middle, end;
};

class HairstyleTest : public ::testing::Test {
 public:
  explicit HairstyleTest(bool render = false) : h(play::Harness::Options{1, render}) {
    // The tall layout every launch switches on.
    shell::setLaunchLayout();
    installLevelRoutes();
  }

  void start(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    h.step();
  }
  // A design scene on its own, input open.
  HairDesignScene* startDesign(int design) {
    start(hairstyles::createDesignScene(design));
    h.runFor(1.05f);
    return design_ = h.find<HairDesignScene>();
  }
  HairDesignScene* design() { return design_ = h.find<HairDesignScene>(); }
  const hairstyles::TraceState& st() { return design()->state(); }

  // Touches in the running layer's space.
  Vec2 screen(const engine::Node* layer, Vec2 point) const {
    return play::Harness::worldPointIn(layer, point);
  }
  void press(Vec2 p) { h.press(screen(design_, p)); }
  void move(Vec2 p) { h.moveTo(screen(design_, p)); }
  void release() { h.release(); }
  // Moves in small steps from `from` to `to` (not pressing `from` again).
  void glide(Vec2 from, Vec2 to) {
    const float length = from.distance(to);
    const int moves = std::max(1, static_cast<int>(length / kFingerStep));
    for (int i = 1; i <= moves; ++i) move(from + (to - from) * (float(i) / moves));
  }

  Guide guide() {
    return {design()->startDot()->getPosition() + kFingerOffset,
            design()->middleDot()->getPosition() + kFingerOffset,
            design()->endDot()->getPosition() + kFingerOffset};
  }

  // One stroke along the live guide: down on the start dot, through the
  // middle dot to the end dot, lifted. Stops at the end dot when `whole`,
  // at the middle dot otherwise.
  void traceGuide(bool whole = true) {
    const Guide g = guide();
    press(g.start);
    glide(g.start, g.middle);
    if (whole) glide(g.middle, g.end);
    release();
  }
  // The tool on the plate carried until it reaches `target` (a point, or the
  // middle of a target sprite), lifted.
  void dropTool(int tool, Vec2 target) {
    const Vec2 from = design()->tool(tool)->getPosition();
    press(from);
    glide(from, target - Vec2(0, kDragLift));
    release();
  }

  // The tool lying on the plate now; -1 for none.
  int offeredTool() {
    const auto& tools = design()->data().tools;
    for (size_t i = 0; i < tools.size(); ++i)
      if (design()->tool(static_cast<int>(i))->getPosition() == tools[i].plateSpot)
        return static_cast<int>(i);
    return -1;
  }
  // Where `tool` must go at `step`: its target point, or its target sprite.
  Vec2 targetOf(int tool, int step) {
    for (const hairstyles::ToolUse& use : design()->data().uses) {
      if (use.tool != tool || (use.counterIs != 0 && use.counterIs != step)) continue;
      return use.targetSprite >= 0 ? design()->target(use.targetSprite)->getPosition()
                                   : use.targetPoint;
    }
    ADD_FAILURE() << "no use of tool " << tool << " at step " << step;
    return {};
  }
  // Plays the steps up to (not into) step `last` as the player would.
  void playUpTo(int last) {
    while (st().stepCounter < last) {
      const int step = st().stepCounter;
      if (design()->data().step(step)->kind == hairstyles::StepKind::Stroke) {
        traceGuide();
        h.runFor(0.95f);
      } else {
        h.runFor(0.35f);
        const int tool = offeredTool();
        ASSERT_GE(tool, 0) << "no tool on the plate at step " << step;
        dropTool(tool, targetOf(tool, step));
        h.step(2);
      }
      ASSERT_GT(st().stepCounter, step) << "stuck at step " << step;
    }
  }

  std::string hairPicture() { return pictureOf(design()->hair()); }
  static std::string pictureOf(const engine::Sprite* sprite) {
    const std::string& path = sprite->getTexture()->getPath();
    return path.substr(path.find_last_of('/') + 1);
  }
  // The idle reminders heard so far.
  int reminders() const {
    return count("Hey she is waiting, where are you_.mp3") +
           count("Hey, she is getting late,hurry up. where are you_.mp3") +
           count("Hey, we are not done yet ,where are you_.mp3");
  }
  int count(const std::string& file) const {
    const auto played = h.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }

  play::Harness h;
  HairDesignScene* design_ = nullptr;
};

}  // namespace hairstyle_test
