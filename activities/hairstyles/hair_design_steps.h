#pragma once

#include <initializer_list>

#include "activities/hairstyles/hair_design_data.h"

// Small helpers the design tables are written with.
namespace hairstyles {

inline HairStep stroke(const StrokeGuide& guide, bool praise = true) {
  HairStep step;
  step.kind = StepKind::Stroke;
  step.guide = guide;
  step.praise = praise;
  return step;
}

inline HairStep stroke(const StrokeGuide& guide, Vec2 stripScale, bool praise = true) {
  StrokeGuide scaled = guide;
  scaled.strip.scale = stripScale;
  return stroke(scaled, praise);
}

inline HairStep offerTool(int tool, bool praise = true) {
  HairStep step;
  step.kind = StepKind::Tool;
  step.tool = tool;
  step.praise = praise;
  return step;
}

inline HairStep finish(bool praise = true) {
  HairStep step;
  step.kind = StepKind::Finish;
  step.praise = praise;
  return step;
}

// Every step shows its own picture: step n sets picture n.
inline void showOwnPictures(HairDesignData& data) {
  for (size_t i = 0; i < data.steps.size(); ++i) data.steps[i].images = {static_cast<int>(i) + 1};
}

// The pictures step `n` sets instead ({} keeps the last one).
inline void setPictures(HairDesignData& data, int n, std::initializer_list<int> pictures) {
  data.steps[static_cast<size_t>(n - 1)].images = pictures;
}

}  // namespace hairstyles
