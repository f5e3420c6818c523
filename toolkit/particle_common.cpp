/*
 * A layer with a fixed set of pulsing markers and with particle bursts made on demand. The markers
 * are created once in init, transparent and parked far off screen, and showing or hiding one just
 * moves it and changes its opacity and actions. The numbered methods are thin wrappers that pass a
 * fixed index to one shared pair. Bursts share a helper that adds a new system, while the callers
 * choose sound, position and z order.
 */
#include "toolkit/particle_common.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/scene/particle_system.h"
#include "toolkit/design_space.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_with_layer.h"
#include "toolkit/sound_helpers.h"

namespace {

using engine::Vec2;

constexpr int kMarkerZOrder = 1000;
// A round takes 0.4 s, so the pulse lasts 800,000 s, a little over nine days.
constexpr unsigned kPulseRounds = 2000000;
// Lets the pulse be stopped by itself, leaving other actions on the marker alone.
constexpr int kMarkerPulseTag = 5557;

Vec2 scaled(const Vec2& point) {
  return {designScaleX() * point.x, designScaleY() * point.y};
}

Vec2 parking() {
  return scaled({50000, 1000});
}

// One mean factor serves both axes, so the marker stays round where the x and y scales differ.
float markerScale(double factor) {
  return static_cast<float>(double(designScaleMean()) * factor);
}

}  // namespace

ParticleCommon* ParticleCommon::create() {
  return engine::createInitialized<ParticleCommon>();
}

engine::Scene* ParticleCommon::scene() {
  return sceneWithLayer<ParticleCommon>();
}

ParticleCommon::~ParticleCommon() = default;

bool ParticleCommon::init() {
  if (!Layer::init()) return false;
  // A reference to the pointer, so that the assignment fills the array itself.
  for (engine::Sprite*& marker : indicationMarkers) {
    marker = engine::Sprite::create(kMarkerFile);
    marker->setScale(markerScale(0.4));
    marker->setPosition(parking());
    marker->setOpacity(0);
    addChild(marker, kMarkerZOrder);
  }
  return true;
}

// The index is not checked and must be below kMarkerCount. Entries are null until init has run,
// and such a call does nothing.
void ParticleCommon::showMarker(size_t index, const Vec2& point) {
  engine::Sprite* marker = indicationMarkers[index];
  if (!marker) return;
  marker->setOpacity(255);
  marker->setPosition(scaled(point));
  // Shown again, the marker starts over as it first showed: one pulse, never
  // one more for every call.
  marker->stopActionByTag(kMarkerPulseTag);
  // A pulse stopped midway leaves the marker anywhere between the two sizes, so the start size is
  // set again.
  marker->setScale(markerScale(0.4));
  // In the first round the marker is already at 0.4, so the first leg shows nothing: growth begins
  // 0.7 s after the call. Later rounds shrink from 0.6 first.
  auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.2, markerScale(0.4)),
                                         engine::ScaleTo::create(0.2, markerScale(0.6)));
  engine::Action* wait = engine::Sequence::create(engine::DelayTime::create(0.5),
                                                  engine::Repeat::create(pulse, kPulseRounds));
  // The tag belongs on the outer sequence, since that is the action the marker runs and the one
  // the stop above looks for.
  wait->setTag(kMarkerPulseTag);
  marker->runAction(wait);
}

void ParticleCommon::hideMarker(size_t index) {
  engine::Sprite* marker = indicationMarkers[index];
  if (!marker) return;
  marker->setOpacity(0);
  marker->setPosition(parking());
}

// clang-format off
void ParticleCommon::Indication(float x, float y) { showMarker(0, {x, y}); }
void ParticleCommon::Indication1(const Vec2& point) { showMarker(1, point); }
void ParticleCommon::Indication2(const Vec2& point) { showMarker(2, point); }
void ParticleCommon::Indication3(const Vec2& point) { showMarker(3, point); }
void ParticleCommon::Indication4(const Vec2& point) { showMarker(4, point); }
void ParticleCommon::Indication5(const Vec2& point) { showMarker(5, point); }
void ParticleCommon::Indication6(const Vec2& point) { showMarker(6, point); }
void ParticleCommon::Indication7(const Vec2& point) { showMarker(7, point); }
void ParticleCommon::Indication8(const Vec2& point) { showMarker(8, point); }
void ParticleCommon::Indication9(const Vec2& point) { showMarker(9, point); }
void ParticleCommon::Indication10(const Vec2& point) { showMarker(10, point); }
void ParticleCommon::Indication11(const Vec2& point) { showMarker(11, point); }
void ParticleCommon::Indication12(const Vec2& point) { showMarker(12, point); }

void ParticleCommon::IndicationHide() { hideMarker(0); }
void ParticleCommon::IndicationHide1() { hideMarker(1); }
void ParticleCommon::IndicationHide2() { hideMarker(2); }
void ParticleCommon::IndicationHide3() { hideMarker(3); }
void ParticleCommon::IndicationHide4() { hideMarker(4); }
void ParticleCommon::IndicationHide5() { hideMarker(5); }
void ParticleCommon::IndicationHide6() { hideMarker(6); }
void ParticleCommon::IndicationHide7() { hideMarker(7); }
void ParticleCommon::IndicationHide8() { hideMarker(8); }
void ParticleCommon::IndicationHide9() { hideMarker(9); }
void ParticleCommon::IndicationHide10() { hideMarker(10); }
void ParticleCommon::IndicationHide11() { hideMarker(11); }
void ParticleCommon::IndicationHide12() { hideMarker(12); }
// clang-format on

void ParticleCommon::addBurst(const char* file, const Vec2& position, int zOrder) {
  // The position is used as given; a caller with a design-space point scales it beforehand.
  engine::ParticleSystem* system = engine::ParticleSystem::create(file);
  system->setScale(designScaleX(), designScaleY());
  system->setPosition(position);
  addChild(system, zOrder);
  system->resetSystem();
}

void ParticleCommon::particleShow(bool phaseComplete, const Vec2& point) {
  if (phaseComplete) {
    // Must precede the phase sound, which would otherwise be cut off too.
    engine::AudioEngine::getInstance()->stopAllEffects();
    playEffectOnce(ParticleSetup::kPhaseSound);
    addBurst(ParticleSetup::kPhaseParticleFile, {512, 1024}, 9990);
  } else {
    playEffectOnce(ParticleSetup::kToolSound);
    addBurst(ParticleSetup::kToolParticleFile, scaled(point), 10000);
  }
}

// Same sound and particle file as the phase branch of particleShow, but other effects play on and
// the burst goes where the caller asks.
void ParticleCommon::LevelPerticle(const Vec2& point) {
  playEffectOnce(ParticleSetup::kPhaseSound);
  addBurst(ParticleSetup::kPhaseParticleFile, scaled(point), 10000);
}

void ParticleCommon::selectionPerticle(const Vec2& point) {
  // The point is not scaled here, so it has to be in the layer's own coordinates already.
  addBurst("Room_Decoration_Particle.plist", point, 10000);
}

void ParticleCommon::menuCloseCallback(engine::Ref* /*sender*/) {
  engine::Director::getInstance()->end();
}
