#pragma once

#include "engine/scene/node.h"

// A full-screen "Loading_Bgipad.png" overlay with "Loading_Loading.png"
// spinning in its middle, on top of `parent`; removed again by its tag.
inline constexpr int kLoadingOverlayTag = 9876;
inline constexpr int kLoadingOverlayZOrder = 100000;

void AddLoadingScreen(engine::Node* parent);
void RemoveLoadingScreen(engine::Node* parent);
