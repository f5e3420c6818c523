#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// Quick feedback effects, each run as one action on the node.

// One press pulse of a button, tagged PulseActionTag: 0.2 s to
// (1.1 sx, 1.1 sy x BtnScaleY), then 0.2 s to (sx, sy x BtnScaleY). It always
// ends at that absolute scale, whatever the scale was; two quick calls overlap
// and end alike. The node counts as running an action for the 0.4 s.
void ScaleInOutEffectOnce(engine::Node* node);

// An endless attention pulse, tagged PulseActionTag: 0.5 s to 1.1 m, 0.5 s
// back to m. Each call adds one more pulse; only stopping the node's actions
// ends them.
void ScaleInOutEffect(engine::Node* node);

// Unless the node already runs a PulseActionTag action: after `delay`, an
// endless 0.5 s scale up by a tenth on both axes and back.
void ScaleInOutEffect(engine::Node* node, float delay);

// A tint to grey (150, 150, 150) in 0.1 s, then back to white in 0.1 s.
void Tint_effect(engine::Node* node);

// An eased glide to `position` after `delay`, tagged GlideHomeActionTag.
void MoveToPositionEffect(engine::Node* node, const engine::Vec2& position, float delay);
// The same glide, named for a tool going back to its panel icon.
void ToolBackToPositionEffect(engine::Node* node, const engine::Vec2& position, float delay);
