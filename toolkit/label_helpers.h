#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"

// A one-line text label at `position`, scaled (sx, sy), in `color`, with
// `tag`, added to `parent` at z 0. A missing font falls back as the engine's
// labels do. Null, with nothing added, without a parent.

// From a TrueType file ("ARLRDBD.TTF").
engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float fontSize,
                           const engine::Vec2& position, const engine::Color3B& color, int tag);
// From an installed font family ("Arial Rounded MT Bold").
engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontFamily, float fontSize,
                                 const engine::Vec2& position, const engine::Color3B& color,
                                 int tag);
