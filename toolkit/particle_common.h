#pragma once

#include <array>
#include <cstddef>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

// Thirteen round markers that pulse on targets, and reward bursts made afresh
// for each call (the clean-up level's first phase uses it). Marker positions
// are design-space points scaled by (sx, sy).
class ParticleCommon : public engine::Layer {
 public:
  static constexpr size_t kMarkerCount = 13;
  static constexpr const char* kMarkerFile = "Common_Indication_Round.png";

  // The create pattern: members zeroed, set-up run, autoreleased; null when
  // the set-up fails.
  static ParticleCommon* create();
  // A new scene holding one new layer.
  static engine::Scene* scene();

  ~ParticleCommon() override;
  bool init() override;

  // Marker 0 (1 to 12) at full opacity and 0.4 m at the scaled point; 0.5 s
  // later it pulses between 0.4 m and 0.6 m. Showing it again starts its one
  // pulse over.
  void Indication(float x, float y);
  void Indication1(const engine::Vec2& point);
  void Indication2(const engine::Vec2& point);
  void Indication3(const engine::Vec2& point);
  void Indication4(const engine::Vec2& point);
  void Indication5(const engine::Vec2& point);
  void Indication6(const engine::Vec2& point);
  void Indication7(const engine::Vec2& point);
  void Indication8(const engine::Vec2& point);
  void Indication9(const engine::Vec2& point);
  void Indication10(const engine::Vec2& point);
  void Indication11(const engine::Vec2& point);
  void Indication12(const engine::Vec2& point);

  // Marker 0 (1 to 12) transparent and parked; its pulse goes on off screen
  // until it is shown again.
  void IndicationHide();
  void IndicationHide1();
  void IndicationHide2();
  void IndicationHide3();
  void IndicationHide4();
  void IndicationHide5();
  void IndicationHide6();
  void IndicationHide7();
  void IndicationHide8();
  void IndicationHide9();
  void IndicationHide10();
  void IndicationHide11();
  void IndicationHide12();

  // An immediate burst with its sound. The phase burst first silences every
  // effect and sits at (512, 1024); the tool burst sits at the scaled point.
  // Each call adds one more system to the layer; none removes itself.
  void particleShow(bool phaseComplete, const engine::Vec2& point);
  // "Finish Particle.mp3" and a new phase burst at the scaled point.
  void LevelPerticle(const engine::Vec2& point);
  // A new decoration twinkle at the point, without sound.
  void selectionPerticle(const engine::Vec2& point);
  // Asks the engine to end the application.
  void menuCloseCallback(engine::Ref* sender);

  std::array<engine::Sprite*, kMarkerCount> indicationMarkers{};

 private:
  void showMarker(size_t index, const engine::Vec2& point);
  void hideMarker(size_t index);
  void addBurst(const char* file, const engine::Vec2& position, int zOrder);
};
