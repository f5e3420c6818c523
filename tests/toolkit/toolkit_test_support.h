#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"
#include "tests/engine/test_support.h"
#include "tests/support/recording_audio_backend.h"

namespace toolkit_testing {

using engine::AudioCall;

// A fresh director on the virtual clock, a running scene holding one layer
// (where scenes build), a recording audio back end and a seeded random source.
class ToolkitTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AudioEngine::resetInstance();
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    audio_ = recorder.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(recorder));
    engine::Random::shared().seed(20240611);
    scene_ = runScene();
    layer_ = engine::Layer::create();
    scene_->addChild(layer_);
  }

  void TearDown() override {
    EngineTest::TearDown();
    engine::AudioEngine::resetInstance();
  }

  // A window whose design size differs from 768 x 1024, so the design-space
  // factors are not 1.
  void setWindowSize(float width, float height) {
    engine::View* view = engine::View::create("toolkit tests", {width, height});
    view->setDesignResolutionSize({width, height}, engine::ResolutionPolicy::ExactFit);
    director().setView(view);
  }

  engine::Scene* scene() const { return scene_; }
  engine::Layer* layer() const { return layer_; }
  engine::RecordingAudioBackend& audio() const { return *audio_; }

  std::vector<AudioCall> plays() const { return audio_->callsOf(AudioCall::Kind::PlayEffect); }
  std::vector<std::string> playedFiles() const {
    std::vector<std::string> files;
    for (const AudioCall& call : plays()) files.push_back(call.file);
    return files;
  }
  std::vector<unsigned> stoppedIds() const {
    std::vector<unsigned> ids;
    for (const AudioCall& call : audio_->callsOf(AudioCall::Kind::StopEffect))
      ids.push_back(call.id);
    return ids;
  }

 private:
  engine::RecordingAudioBackend* audio_ = nullptr;
  engine::Scene* scene_ = nullptr;
  engine::Layer* layer_ = nullptr;
};

}  // namespace toolkit_testing
