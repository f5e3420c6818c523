#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"

// A particle system from a designer plist, placed at `position` (unscaled) and
// added to `parent` at `zOrder`. With `stopAtOnce` it emits nothing until the
// caller restarts it; with `autoRemove` it takes itself out of the tree once a
// burst it emitted has died out.
//
// The parent owns the system: the pointer stays good while the system is in
// the tree. A stopped system has emitted nothing, so even with `autoRemove` it
// stays (silent) until restarted; it goes only after a burst of its own. A
// missing or broken plist gives an empty, silent system. A null parent gives
// null (logged).
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file,
                                    const engine::Vec2& position, bool stopAtOnce, bool autoRemove,
                                    int zOrder);
