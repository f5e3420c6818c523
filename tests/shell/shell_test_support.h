#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/transition_scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/jni/static_call.h"
#include "engine/render/texture_cache.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/launch_layout.h"
#include "shell/level_routes.h"

namespace shell_test {

// Where a screen puts one of its nodes: the position in its parent and the z order.
struct NodePlace {
  const char* what;
  const engine::Node* node;
  engine::Vec2 at;
  int z;
};

inline void expectPlaces(std::initializer_list<NodePlace> places) {
  for (const NodePlace& p : places) {
    EXPECT_EQ(p.node->getPosition(), p.at) << p.what;
    EXPECT_EQ(p.node->getLocalZOrder(), p.z) << p.what;
  }
}

// One request the game made of the host: the method, and for the analytics
// calls the text ("sendScreen Brindlemoor : Main_Screen").
inline std::string describeHostCall(const engine::jni::StaticCall& call) {
  std::string text = call.method;
  for (const engine::jni::Argument& argument : call.arguments) {
    if (const auto* s = std::get_if<std::string>(&argument.value)) text += " " + *s;
  }
  return text;
}

// A fresh game after launch: the launch values of the globals, the level
// routes of the shell only, a play harness (virtual 1/60 s frames, recorded
// sounds and links) and every host call recorded.
class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(bool render = false) : harness_(play::Harness::Options{1, render}) {}

  void SetUp() override {
    resetGameGlobals();
    shell::setLaunchLayout();
    shell::resetLevelRoutes();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::jni::setCallObserver([this](const engine::jni::StaticCall& call) {
      hostCalls_.push_back(describeHostCall(call));
    });
  }

  void TearDown() override {
    engine::jni::setCallObserver(nullptr);
    shell::resetLevelRoutes();
    resetGameGlobals();
  }

  play::Harness& game() { return harness_; }
  engine::Director& director() { return *engine::Director::getInstance(); }
  bool dispatching() { return director().getEventDispatcher()->isEnabled(); }

  // Runs `scene` (as the first scene, or in place of the running one, at
  // once) and lets it enter.
  void start(engine::Scene* scene) {
    if (director().getRunningScene()) {
      director().replaceScene(scene);
    } else {
      director().runWithScene(scene);
    }
    harness_.step();
  }

  const std::vector<std::string>& hostCalls() const { return hostCalls_; }
  size_t hostCallCount(const std::string& call) const {
    return static_cast<size_t>(std::count(hostCalls_.begin(), hostCalls_.end(), call));
  }
  std::vector<std::string> screenViews() const {
    std::vector<std::string> views;
    for (const std::string& call : hostCalls_) {
      if (call.starts_with("sendScreen ")) views.push_back(call.substr(11));
    }
    return views;
  }
  void clearRecords() {
    hostCalls_.clear();
    harness_.clearRecords();
  }

  // The running screen (the scene's layer of that class), once no transition plays.
  template <typename Screen>
  Screen* screen() {
    return harness_.find<Screen>();
  }

  // The transition playing now, if any.
  engine::TransitionScene* transition() {
    return dynamic_cast<engine::TransitionScene*>(director().getRunningScene());
  }
  // The screen a playing transition brings in.
  template <typename Screen>
  Screen* incoming() {
    engine::TransitionScene* playing = transition();
    if (!playing || !playing->getInScene()) return nullptr;
    for (engine::Node* child : playing->getInScene()->getChildren()) {
      if (auto* found = dynamic_cast<Screen*>(child)) return found;
    }
    return nullptr;
  }
  // Seconds of frames until `done` holds, or -1 within `maxSeconds`.
  float secondsUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60 + 0.5f);
    for (int frame = 1; frame <= frames; ++frame) {
      harness_.step();
      if (done()) return static_cast<float>(frame) / 60;
    }
    return -1;
  }
  // Plays out a running transition.
  void finishTransition() {
    harness_.runUntil([this] { return transition() == nullptr; }, 5);
    harness_.step();
  }
  // The effects started over the next `seconds`, each with the time it
  // started at (seconds from now, to the frame).
  struct TimedSound {
    float at;
    std::string file;
  };
  std::vector<TimedSound> soundsOver(float seconds) {
    std::vector<TimedSound> sounds;
    size_t seen = harness_.effectsPlayed().size();
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int frame = 1; frame <= frames; ++frame) {
      harness_.step();
      const std::vector<std::string> played = harness_.effectsPlayed();
      for (; seen < played.size(); ++seen) {
        sounds.push_back({static_cast<float>(frame) / 60, played[seen]});
      }
    }
    return sounds;
  }
  // A tap on a node, wherever it sits (the tall layout's squash included).
  void tap(const engine::Node* node) { harness_.tapNode(node); }

 private:
  play::Harness harness_;
  std::vector<std::string> hostCalls_;
};

}  // namespace shell_test
